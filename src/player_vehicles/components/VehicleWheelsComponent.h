#pragma once

#include <vector>

#include "player_vehicles/components/VehicleComponent.h"

namespace engine {
class WheelCollider;
}

namespace KorvelStudios::Vehicles::Components {

/// Axles whose height and travel are set together, as by an air suspension.
class VehicleWheelsComponent : public VehicleComponent, public IVehicleComponet {
public:
    enum class WheelType { Front, Back };

    struct Wheel {
        engine::Ref<engine::WheelCollider> controller;
        engine::Ref<engine::Transform> wheelT;
        float pressure = 0.f, health = 0.f;

        engine::Transform& transform() const;
    };

    struct Axle {
        WheelType type = WheelType::Front;
        float suspValue = 0.f;
        Wheel leftWheel, rightWheel;
        /// Metres: x at value 0, y at value 1.
        struct {
            engine::Vec2 suspensionLimit, heightLimit;
        } suspension;

        void Initialize();
        void SetHeight(float height);
        float GetHeightValue() const { return suspValue; }
    };
    std::vector<Axle> axles;

    void Initialize() override;
    void SetSusp(float t, WheelType type);
    /// Of the first axle of that type; 0 without one.
    float GetSuspValue(WheelType type) const;
};

}  // namespace KorvelStudios::Vehicles::Components
