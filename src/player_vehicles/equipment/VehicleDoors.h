#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "player_vehicles/equipment/Cadence.h"

namespace Vantor {
class CarController;
class CarSFX;
}  // namespace Vantor

namespace KorvelStudios {

/// Opens and closes the trunk lid, and shuts it when the car drives off.
class VehicleDoors : public engine::Component {
public:
    /// An opening limit that holds while its object is active.
    struct LimitOn {
        float limitAngle = 90.f;
        engine::Ref<engine::SceneObject> Value;
    };

    engine::Ref<engine::Transform> trunk;  ///< optional; pivoted on its hinge
    float angleTrunk = 90.f;               ///< degrees about x; negative for a tailgate
    std::vector<LimitOn> limitOnGameobject;
    bool trunkOpen = false;

    /// The player's toggle, refused at speed and in reverse.
    void SetOpenTrunk();
    void SetOpenTrunk(bool value);
    float GetLimitedMax() const;

private:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    bool ReversingOrFasterThan(float speed) const;

    engine::Ref<Vantor::CarController> carController_;
    engine::Ref<Vantor::CarSFX> carSFX_;
    Cadence check_{0.1f};
};

}  // namespace KorvelStudios
