#pragma once

#include "engine/ui/Forward.h"
#include "vehicle/player/InitializePlayer.h"

namespace KorvelStudios {

class VehicleDoors;

/// The buttons for getting out, righting the car and opening the trunk. Each shows only while it would work.
class VehicleUI : public Vantor::InitializePlayer {
public:
    static inline engine::Ref<VehicleUI> Instance;

    engine::Ref<engine::SceneObject> exitCarButton, upsideDownVehicle, trunkDoor;

    bool Initialize(engine::Ref<Vantor::VehicleController> vehicle) override;
    void Hide() { SetShown(false); }
    void UnHide() { SetShown(true); }
    static void Fade(bool value, float duration);

    void ExitVehicle();
    void ResetVehiclePosition();
    void ToggleTrunk();

private:
    void OnCreate() override;
    void Update() override;
    void SetShown(bool shown);
    engine::ui::CanvasGroup& cg();

    engine::Ref<VehicleDoors> vehicleDoors;
};

}  // namespace KorvelStudios
