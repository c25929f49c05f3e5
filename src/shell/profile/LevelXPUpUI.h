#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// A small experience bar that appears with the first gain and follows every later one.
class LevelXPUpUI : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> panel;
    engine::Ref<engine::ui::Slider> sliderLevel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowProgress();
};

}  // namespace KorvelStudios
