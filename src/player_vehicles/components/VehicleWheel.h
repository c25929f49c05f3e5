#pragma once

#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class WheelCollider;
}
namespace Vantor {
class Wheel;
}

namespace KorvelStudios::Vehicles {

namespace Customs {
class VehicleWheelsManager;
}

/// The models of one wheel: rim, tyre and brake. It sits beside the wheel's Vantor::Wheel.
class VehicleWheel : public engine::Component {
public:
    bool FixMeshRotation = true;  ///< turns a spawned rim round on the left side
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::MeshRenderer> defaultWheel, defaultTire, defaultbrake;
    engine::Ref<engine::MeshRenderer> currentWheelObj;    ///< the spawned rim, if any
    engine::Ref<engine::MeshRenderer> wheelMeshRenderer;  ///< the rim in use
    engine::Ref<Customs::VehicleWheelsManager> wheelsManager;
    engine::Ref<Vantor::Wheel> Vantor_Wheel;

    engine::WheelCollider& wheelCollider();

    void SpawnWheel(const engine::Template& rim);
    /// Shows or hides the factory rim. Showing it removes a spawned one.
    void SetDefaultWheel(bool value);
    static void ApplyMaterialToMesh(engine::MeshRenderer& meshRenderer, const engine::MaterialPtr& defaultMaterial,
                                    const engine::MaterialPtr& newMaterial);
    void SetWheelPropertyBlock(const engine::PropertyBlock& propertyBlock);
    /// Turns the meshes of a left wheel round. For whoever builds the vehicle.
    void FixMeshRotations();

private:
    void OnCreate() override;
    void Start() override;
    void UseInstancedMaterial(engine::MeshRenderer& renderer) const;
    void RemoveSpawnedRim();

    engine::Ref<engine::WheelCollider> wheelCollider_;
};

}  // namespace KorvelStudios::Vehicles
