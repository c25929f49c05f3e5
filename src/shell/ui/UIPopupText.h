#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// Makes the text on its object swell, and fade in and out again.
class UIPopupText : public engine::Component {
public:
    void ShowPopupText(std::string_view text);
    void Disable();

private:
    engine::Ref<engine::ui::Text> StoppedText();

    engine::Ref<engine::ui::Text> cache_text;
};

}  // namespace KorvelStudios
