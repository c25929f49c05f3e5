/*
 * Swaps the rim model of one wheel and keeps its meshes on the material instance shared through
 * the wheels manager. A spawned rim takes over from the factory one as the rim in use until it is
 * removed, and at most one exists at a time. Spawning doesn't hide the factory rim;
 * SetDefaultWheel(false) does that.
 */
#include "player_vehicles/components/VehicleWheel.h"

#include "engine/physics/WheelCollider.h"
#include "player_vehicles/components/TargetMeshRenderer.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "vehicle/body/Wheel.h"

namespace KorvelStudios::Vehicles {

using namespace engine;

namespace {

/// A wheel nearer the centre line than this counts as a left one when a rim is spawned.
constexpr float kRightSideFrom = 0.1f;

}  // namespace

void VehicleWheel::OnCreate() {
    Vantor_Wheel = object().Get<Vantor::Wheel>();
}

// Puts the manager's instance in place of the default wheel material on the factory meshes and
// those under the hub. Both factory renderers, the hub and wheelsManager must be set by now.
void VehicleWheel::Start() {
    UseInstancedMaterial(*defaultWheel);
    UseInstancedMaterial(*defaultTire);
    for (const auto& renderer : Vantor_Wheel->WheelHub->object().GetAllInChildren<MeshRenderer>())
        UseInstancedMaterial(*renderer);
}

WheelCollider& VehicleWheel::wheelCollider() {
    // Looked up on first use, so callers need not wait for OnCreate. The object must have a
    // collider, as the result is dereferenced.
    if (!wheelCollider_) wheelCollider_ = object().Get<WheelCollider>();
    return *wheelCollider_;
}

void VehicleWheel::SpawnWheel(const Template& rim) {
    RemoveSpawnedRim();
    SceneObject& model = rim.Instantiate(spawnPoint);
    // With the wheels at x -0.8 and 0.8, only the first is turned, by 180 degrees about the
    // upright axis.
    const bool turned = FixMeshRotation && transform().LocalPosition().x < kRightSideFrom;
    model.transform().SetLocalPose(kZero, turned ? Euler(0, 180, 0) : kIdentity);
    // The renderer must sit on the model's own top object, because the next line dereferences it.
    wheelMeshRenderer = currentWheelObj = model.Get<MeshRenderer>();
    UseInstancedMaterial(*currentWheelObj);
}

void VehicleWheel::SetDefaultWheel(bool value) {
    // Hiding the factory rim leaves a spawned one in place.
    if (value) RemoveSpawnedRim();
    defaultWheel->object().SetActive(value);
}

void VehicleWheel::RemoveSpawnedRim() {
    if (currentWheelObj) Destroy(currentWheelObj->object());
    // Both references are reset so that neither keeps pointing at the destroyed rim.
    currentWheelObj = nullptr;
    wheelMeshRenderer = defaultWheel;
}

void VehicleWheel::ApplyMaterialToMesh(MeshRenderer& meshRenderer, const MaterialPtr& defaultMaterial,
                                       const MaterialPtr& newMaterial) {
    // Replaces every matching entry, and leaves the rest of the list as it is.
    for (MaterialPtr& material : meshRenderer.materials)
        if (SameMaterial(material, defaultMaterial)) material = newMaterial;
}

void VehicleWheel::UseInstancedMaterial(MeshRenderer& renderer) const {
    ApplyMaterialToMesh(renderer, wheelsManager->vehicleWheelMaterialDefault,
                        wheelsManager->vehicleWheelMaterial_Instanced());
}

void VehicleWheel::SetWheelPropertyBlock(const PropertyBlock& propertyBlock) {
    // Falls back to the factory rim while no rim in use has been recorded. Missing renderers are
    // skipped.
    for (const auto& renderer : {wheelMeshRenderer ? wheelMeshRenderer : defaultWheel, defaultTire, defaultbrake})
        if (renderer) renderer->overrides = propertyBlock;
}

void VehicleWheel::FixMeshRotations() {
    // Fetched here, not taken from Vantor_Wheel, which is empty until OnCreate has run.
    if (const auto wheel = object().Get<Vantor::Wheel>()) {
        for (const Ref<Transform>& part : {wheel->WheelHub, wheel->WheelView})
            if (part) part->SetLocalRotation(kIdentity);
    }
    // Set outright and not added, so running this twice gives the same pose. The limit is 0 here,
    // not the 0.1 used for spawned rims.
    const float roll = transform().LocalPosition().x < 0.f ? 180.f : 0.f;
    for (const auto& renderer : object().GetAllInChildren<MeshRenderer>()) {
        const bool frontBrake = renderer->object().Name().find("freio_dianteiro") != std::string::npos;
        // Front brake meshes lose their x and y angles; the others keep theirs and only have the
        // roll replaced.
        const Vec3 kept = frontBrake ? kZero : renderer->transform().LocalEulerAngles();
        renderer->transform().SetLocalEulerAngles({kept.x, kept.y, roll});
    }
}

}  // namespace KorvelStudios::Vehicles
