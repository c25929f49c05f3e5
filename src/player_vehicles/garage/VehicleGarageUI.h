#pragma once

#include <optional>
#include <string>

#include "engine/ui/Forward.h"
#include "shell/ui/UIPanel.h"

namespace KorvelStudios {

class VehicleGarage;
class VehicleInfoUI;

/// The garage's screen, on the root UI so that it outlives the scene that opens it.
class VehicleGarageUI : public UIPanel {
public:
    static inline engine::Ref<VehicleGarageUI> instance;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> buyButton, selectButton, selectedIndic, unlockAd, alugar;
    engine::Ref<engine::SceneObject> aluguelTimer;
    engine::Ref<engine::ui::Text> aluguelTimerText;
    engine::Ref<engine::SceneObject> openVehicleStoreButton, openVehicleCustomsButton, sellVehicleButton;
    engine::Ref<engine::SceneObject> browseButtons;  ///< the arrows
    engine::Ref<engine::ui::Text> vehicleNameLabel, vehicleCountLabel;
    engine::Ref<VehicleInfoUI> vehicleInfo;
    engine::Ref<engine::SceneObject> banners;

    static VehicleGarage* garage();

    void OnPanelCreate() override;
    void Open() override;
    void Close() override;
    void UpdateUI() override;

    void Next();
    void Prev();
    void Select();
    void SellSelectedVehicle();
    void OpenVehicleStore();
    void OpenVehicleCustoms();
    void Exit();
    void ReloadGarage();
    void UpdateAluguelTimer();
    void DisableAllButtons();

    /// "00:12:05"; "00:00:00" once it has run out.
    static std::string FormatRemaining(double seconds);

private:
    engine::Routine Refresh();

    std::optional<engine::Tracked> toRental_;  ///< owns the subscription to rental changes while open
};

}  // namespace KorvelStudios
