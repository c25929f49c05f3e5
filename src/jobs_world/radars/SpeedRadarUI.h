#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/Forward.h"

namespace KorvelStudios {

namespace Triggers {
class SpeedRadarTrigger;
}
class SpeedRadarMapUI;

/// The radar's photo on the HUD: the flash, the measured speed, the stars and the next tier; and the small indicator
/// that brings up the tiers of a radar crossed slowly. It lives in the root UI, across scenes.
class SpeedRadarUI : public engine::Component {
public:
    // Anchored heights of the indicator
    static constexpr float kIndicatorShown = 123.f, kIndicatorHidden = -123.f;

    static inline engine::Ref<SpeedRadarUI> instance;

    engine::Ref<engine::ui::CanvasGroup> canvasBoxRadar, speedPanel, speedsLevel, toGetNextLevel;
    engine::Ref<engine::ui::Text> recordText, currentSpeed, toGetNextLevel_Speed;
    engine::Ref<engine::ui::Image> i_easy, i_medium, i_hard, toGetNextLevelImage;
    engine::Ref<engine::ui::Image> WhiteShine;
    engine::Tween sequence_radar_animation;
    engine::Ref<Triggers::SpeedRadarTrigger> current_Radar;
    engine::Ref<engine::ui::RectTransform> radarIndicator;  ///< set by the screen's builder
    engine::Ref<SpeedRadarMapUI> speedRadarInfoPanel;

    void ShowRadarSlow(Triggers::SpeedRadarTrigger& speedRadar);
    void OnExitTrigger();
    /// The indicator's button.
    void ShowSpeedRadarInfo();
    void ShowOnRadarTrigger(int current_v_speed, const Triggers::SpeedRadarTrigger& speedRadar);
    /// A look at the photo with 123 km/h and all three stars.
    void PreviewUI();

private:
    void OnCreate() override;
    void Update() override;
    void SlideIndicator(float y);
    void Photograph(int speed, int easy, int medium, int hard, bool newRecord);

    bool indicatorUp_ = false;
};

}  // namespace KorvelStudios
