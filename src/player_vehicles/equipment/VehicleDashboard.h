#pragma once

#include "engine/core/SceneObject.h"
#include "player_vehicles/equipment/Cadence.h"

namespace engine {
class WorldText;
}
namespace Vantor {
class CarController;
}

namespace KorvelStudios {

class FuelSystem;

/// The instruments in the cabin. Every needle, label and icon is optional.
class VehicleDashboard : public engine::Component {
public:
    struct Pointer {
        engine::Ref<engine::Transform> pointer;
        float minAngle = 0.f, maxAngle = 0.f;  ///< about the needle's z
        float maxValue = 0.f;

        void Show(float value) const { ShowFraction(maxValue == 0.f ? 0.f : value / maxValue); }
        void ShowFraction(float fraction) const;
    };
    struct DashboardIcons {
        engine::Ref<engine::SceneObject> leftBlink, rightBlink, simpleBlink, headlight, lowHeadlight, milha, handbrake,
            lowGas, onEngineActive;
    };

    Pointer speed, rpm, gas;  ///< km/h, revolutions a minute, share of the tank
    engine::Ref<engine::WorldText> speedText;
    DashboardIcons icons;

    static void ShowIcon(const engine::Ref<engine::SceneObject>& icon, bool shown);
    void ResetDashboard();

private:
    void Start() override;
    void Update() override;

    engine::Ref<Vantor::CarController> car_;
    engine::Ref<FuelSystem> fuelSystem_;
    Cadence needles_{0.05f}, text_{0.3f};
};

}  // namespace KorvelStudios
