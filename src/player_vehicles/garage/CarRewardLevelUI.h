#pragma once

#include "engine/ui/Forward.h"
#include "player_vehicles/garage/CarRewardedLevelData.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// The screen of the free vehicles: how far the player is from the level, the adverts that bring it sooner, and the
/// claim button.
class CarRewardLevelUI : public engine::Component {
public:
    static constexpr float kRefreshSeconds = 0.16f;  ///< real time

    static inline engine::Ref<CarRewardLevelUI> instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::ui::Text> title, targetLevel, currentLevel, xpLabel;
    engine::Ref<engine::ui::Slider> PercentSlider;
    engine::Ref<engine::SceneObject> sliderIndic, rewardButton, nextButton, prevButton;
    engine::Ref<engine::SceneObject> adArea, adNoConnection, adWatch;
    engine::Ref<engine::ui::Text> adText, adCount;
    float framelapsed = 0.f;

    /// Null without a showroom.
    const CarRewardedLevelData::VehicleReward* vehicleData() const;
    int LevelForCar() const;
    int XpForCar() const;

    static void ShowRewardUI();
    static void ShowRewardUI_Vehicle(int vehicleIndex);
    void ShowVehicle(int index);
    void Open();
    void Close();

    void GetRewardCar();
    void WatchAd();
    void NextVehicle();
    void PreviousVehicle();
    void UpdateUI();

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace KorvelStudios
