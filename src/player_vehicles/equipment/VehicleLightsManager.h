#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "player_vehicles/components/TargetMeshRenderer.h"
#include "player_vehicles/equipment/Cadence.h"
#include "vehicle/lights/CarLightType.h"

namespace Vantor {
class CarController;
}

namespace KorvelStudios {

class VehicleDashboard;
class VehicleHeadLight;

/// Fades the lamps of a car's body in and out, and switches with them the headlight, the dashboard's icons and the glow
/// of the cabin.
class VehicleLightsManager : public engine::Component {
public:
    /// Intensities, 0..1; `low_head` reaches 2 on high beam.
    struct light_floats {
        float brake = 0, tail = 0, reverse = 0, low_head = 0, head = 0, milha = 0, drl = 0, blink_left = 0,
              blink_right = 0, alarm = 0;
    };

    std::vector<Vehicles::TargetMeshRenderer> bodyLightMeshrenderers;
    engine::MaterialPtr bodyLightMaterial;
    engine::MaterialPtr bodyLightMaterialInstanced;      ///< this car's copy, from its first frame on
    std::vector<engine::MaterialPtr> InteriorMaterials;  ///< shared with every car that uses them
    float TurnsSwitchHalfRepeatTime = 0.5f;              ///< seconds

    light_floats input_light_Values;  ///< where the channels are going
    light_floats light_Values;        ///< where they are
    int head_index = 0;               ///< 0 off, 1 low beam, 2 high beam
    Vantor::TurnsStates CurrentTurnsState = Vantor::TurnsStates::Off;
    engine::Signal<Vantor::CarLightType, bool> OnSetActiveLight;

    void SetCar(engine::Ref<Vantor::CarController> car);
    bool MainLightsIsOn() const { return head_index > 0; }

    /// Off, low beam, high beam, off.
    void SwitchMainLights();
    /// Asking for the signal that is blinking switches it off.
    void TurnsEnable(Vantor::TurnsStates state);
    void TurnsDisable();
    void SetActiveMainLights(bool value);
    void SetActiveBrake(bool value);
    void SetActiveReverse(bool value);
    void OnChangeGear(int gear) { SetActiveReverse(gear < 0); }
    void SetLights(Vantor::CarLightType type, bool value);
    void SwithOffAllLights();

    /// One step of the fade.
    void UpdateValues();
    void RefreshInteriorMaterials();

    /// These fill `bodyLightMeshrenderers`, for whoever builds the vehicle.
    void FindMeshRenderers();
    void RefreshCacheMeshRenderers(const std::vector<engine::Ref<engine::MeshRenderer>>& mrs);

private:
    void Start() override;
    void Update() override;
    void UploadValues();
    void ShowSignal(Vantor::TurnsStates lit);
    void ReportSignal(Vantor::TurnsStates state, bool on);
    engine::Routine Blink(Vantor::TurnsStates state);

    engine::Ref<Vantor::CarController> car_;
    engine::Ref<VehicleDashboard> dashboard_;
    engine::Ref<VehicleHeadLight> vehicleHeadLight_;
    engine::RoutineHandle blinking_;
    Cadence upload_{0.08f};
    bool inBrake_ = false;
};

}  // namespace KorvelStudios
