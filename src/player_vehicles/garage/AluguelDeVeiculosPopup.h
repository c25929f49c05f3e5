#pragma once

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

/// Offers the ways out of a rental that has run out: return the car, extend for another advert, or buy it. It raises
/// ShellHooks::OnRentalUpdated once a choice is made.
class AluguelDeVeiculosPopup : public UIPanel {
public:
    static inline engine::Ref<AluguelDeVeiculosPopup> Instance;

    engine::Ref<engine::ui::CanvasGroup> cg, panel;
    engine::Ref<engine::ui::Text> vehicleBuyPriceText;
    /// Shown in place of the extend button where no rewarded advert can be shown.
    engine::Ref<engine::SceneObject> extendButton, noConnection;
    bool isShowing = false;

    void OnPanelCreate() override;

    /// Shows the popup when the selected vehicle is rented and its time is over.
    void CheckAluguel();
    void ShowPopup();
    void ClosePopup();
    void UpdateVehiclePriceText();

    void Devolver();
    void WatchAdProlongarAluguel();
    void BuyCar();
    void RemoveVehicleFromData();
    void OnWatchAdProlongarTempo();

private:
    /// A choice that is made on a car that is no longer rented only closes the popup.
    bool SelectedIsRented() const;
    void CloseAndAnnounce();
    void UpdateExtendOffer();
};

}  // namespace KorvelStudios
