#pragma once

#include "engine/core/SceneObject.h"

namespace engine {
class Rigidbody;
}
namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {

class VehicleData;

/// The parts of one car, looked up once. A record whose car was destroyed reads as empty: test it before use.
struct VehicleComponents {
    engine::Vec3 lastSafePosition = engine::kZero;
    engine::Quat lastSafeRotation = engine::kIdentity;
    engine::Vec3 position = engine::kZero;  ///< as of the last fill or refresh
    engine::Ref<VehicleData> vehicleData;
    engine::Ref<Vantor::VehicleController> controller;
    engine::Ref<engine::Rigidbody> rigidbody;
    bool IsUpsideDown = false;

    explicit operator bool() const { return bool(controller); }
    engine::Ref<engine::SceneObject> gameObject() const;
    engine::Ref<engine::Transform> transform() const;

    /// No object empties the record.
    void SetVehicle(engine::Ref<engine::SceneObject> obj);
    /// Off its wheels and tilted by more than 60 degrees. Sets and returns IsUpsideDown.
    bool CheckVehicleUpsideDown();
};

}  // namespace KorvelStudios
