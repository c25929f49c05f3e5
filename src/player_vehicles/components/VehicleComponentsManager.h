#pragma once

#include <vector>

#include "player_vehicles/components/VehicleComponent.h"

namespace KorvelStudios::Vehicles::Components {

/// Initialises, switches and ticks the parts that are active on and below its object when the vehicle is created.
class VehicleComponentsManager : public engine::Component {
public:
    float framerate = 5.f;  ///< ticks a second

    void OnVehicleCollision(const engine::Collision& collision);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override { OnVehicleCollision(collision); }

    std::vector<engine::Ref<IVehicleComponet>> components_;
    std::vector<engine::Ref<IVehicleComponentDynamic>> dynamicComponents_;
    std::vector<engine::Ref<IVehicleDamageble>> damagebles_;
    float frameLapsed_ = 0.f;
    bool initialized_ = false;
};

}  // namespace KorvelStudios::Vehicles::Components
