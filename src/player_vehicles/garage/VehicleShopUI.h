#pragma once

#include <functional>

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class VehicleInfoUI;
class VehicleShop;
struct VehicleTaskReward;

/// The shop's screen: buying, renting, the advert unlock and the task banners.
class VehicleShopUI : public UIPanel {
public:
    static inline engine::Ref<VehicleShopUI> instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> BuyButton, alugarButton, UnlockVehicleWithAdButton;
    engine::Ref<engine::SceneObject> browseButtons, details;  ///< the arrows, and all that describes a vehicle
    engine::Ref<engine::ui::Text> UnlockVehicleWith_AdCount;
    engine::Ref<engine::ui::Text> vehicleNameLabel, vehicleCountLabel, vehiclePriceLabel;
    engine::Ref<VehicleInfoUI> vehicleInfo;
    /// With the children "RecompensaExclusiva" (with "Claim" and "description"), "TransportandoVeiculo" (with
    /// "timer") and "RecompensaTransportada".
    engine::Ref<engine::SceneObject> banners;

    static VehicleShop* shop();

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void UpdateUI() override;

    void Next();
    void Prev();
    void Buy();
    void AlugarVeiculoComAnuncio();
    /// Three adverts, counted by the shop, give the model on show.
    void UnlockVehicleWithAd();
    void Claim_Recompensa();
    void WatchAd_Recompensa();
    void Close_RecompensaBanner();
    void BackToGarage();
    void Exit() {}
    void ShowMessageOnPurchased();

private:
    engine::Routine Refresh();
    void AlugarUI();
    void UnlockByAdUI();
    void RecompensaTarefa();
    /// Runs `step` at once on the desktop, and after a completed advert where there are adverts.
    void AfterAdvert(std::function<void()> step);
    const VehicleTaskReward* ShownTask() const;

    engine::Ref<engine::SceneObject> exclusive_, claim_, transport_, delivered_;
    engine::Ref<engine::ui::Text> description_, timer_;
};

}  // namespace KorvelStudios
