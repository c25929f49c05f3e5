#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// A message that swells in the middle of the screen for a second. Its object needs a canvas group.
class UIMessage : public engine::Component {
public:
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::ui::CanvasGroup> cg;

    void ShowMessage(std::string_view content);
    void Fade(bool value);

private:
    void OnCreate() override;
};

}  // namespace KorvelStudios
