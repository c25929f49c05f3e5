#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

/// The popup that fills the level bar once for every level gained and counts up what they paid.
class LevelUpUI : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> panel;
    engine::Ref<engine::ui::Slider> sliderLevel;
    engine::Ref<engine::ui::Text> currentLevelText, nextLevelText, rewardMoney;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnXpUp(int amount);
    engine::Routine UpLevelAnim(int xpBeforeLevelUp);
    void ShowLevel(int level, float fill);
    void CountMoney(int from, int to);
};

}  // namespace KorvelStudios
