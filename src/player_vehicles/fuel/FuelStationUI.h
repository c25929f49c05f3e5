#pragma once

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// The pump: fills the tank on real time while the game stands still, and charges when the player leaves.
class FuelStationUI : public UIPanel {
public:
    static constexpr float kPricePerLitre = 5.f;

    static inline engine::Ref<FuelStationUI> instance;

    float fuelRate = 6.f;  ///< litres a second

    engine::Ref<engine::ui::RectTransform> enterFuelStationButton;  ///< outside the panel
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::ui::Slider> fuelSlider;
    engine::Ref<engine::ui::Text> countLabel, totalPrice;
    engine::Ref<engine::SceneObject> exitButton, startFuelling, fuellingIndic, stopFuelling, fuelCompleted;
    engine::Ref<engine::SceneObject> emergencyButton, adObjs, rewardedItem;

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;

    void SetEnabledEnterButton(bool shown);
    void EnterFuelStation();
    void TurnFuelling() { SetFuelling(!fuelling); }
    void StopFuelling() { SetFuelling(false); }
    /// Some fuel for nothing, for a player who is stranded and broke.
    void Emergency();
    void ShowAD();
    void Exit();

private:
    void Update() override;
    void Refresh();
    void Pump();
    void SetFuelling(bool value);

    engine::Ref<engine::ui::Text> exitButtonText;
    float conLiter = 0.f;  ///< added during this visit
    bool fuelling = false;
    bool rewardedAD = false;  ///< an advert paid for this visit
};

}  // namespace KorvelStudios
