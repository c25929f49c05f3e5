/*
 * Makes vehicles damageable: gives wheels and engine their health, and turns panels into parts
 * that come loose and panes into breakable glass. Most of the tuning is read from DrivingData,
 * with a few shares and spring values kept here. Bumper and bonnet each prepare joints from
 * JointOf and hand them to Hinge, which sets up the collider and the detachable part alike for
 * both.
 */
#include "content/driving/DrivingData.h"
#include "content/driving/VehicleKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/GlassDO.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

/// A curved panel fills only this much of the box around it.
constexpr Vec3 kSolidShare{0.95f, 0.6f, 0.8f};

void SetHealth(DamageableObject& part, const DrivingData::Part& data) {
    // `worstBlow` is a share of the full health: 200 health and a share of 0.25 give a MaxDamage
    // of 50.
    part.Health = data.health;
    part.MaxDamage = data.health * data.worstBlow;
}

const Bounds& BoundsOf(SceneObject& panel) {
    // The panel must already carry a MeshRenderer with a mesh, since the collider, check points
    // and bumper joints are sized by it.
    return panel.Get<MeshRenderer>()->mesh->bounds;
}

PartJoint JointOf(const DrivingData::Panel& data) {
    return {
        .useLimits = true, .UseDetachSpeed = true, .maxDetachSpeed = data.blownOffAt, .DetachTime = data.blownOffIn};
}

void Hinge(SceneObject& panel, const DrivingData::Panel& data, std::vector<PartJoint> joints) {
    const Bounds& bounds = BoundsOf(panel);
    SceneObject& solid = panel.AddChild("LooseCollider");
    solid.SetLayer(KorvelStudios::Layers::kVehicleParts);
    // A panel of 2 by 0.5 by 0.5 gets a box of 1.9 by 0.3 by 0.4 about the same centre. It starts
    // disabled.
    solid.Add<BoxCollider>(bounds.Size() * kSolidShare, bounds.Center()).SetEnabled(false);

    auto& part = panel.Add<DetachableObject>();
    part.Mass = data.mass;
    part.LooseForce = data.health;
    part.BreakForce = data.hingeStrength;
    part.DisableCollidersBeetwenLoseAndDetach = true;
    const Vec3 toSide = kRight * bounds.Extents().x;
    part.DamageCheckPoints = {bounds.Center(), bounds.Center() + toSide, bounds.Center() - toSide};
    part.Joints = std::move(joints);
}

}  // namespace

VehicleDamageController& AddVehicleDamage(VehicleController& vehicle) {
    auto& damage = vehicle.object().Add<VehicleDamageController>();
    damage.DeformMesh = true;
    damage.settings = DrivingData::Get().damage;
    // Goes through the wheels as they stand now; one added later would get neither its health nor
    // its place on the ignore list.
    for (const auto& wheel : vehicle.Wheels) {
        SetHealth(*wheel, DrivingData::Get().wheel);
        damage.IgnoreFindInChildsMeshesAndColliders.emplace_back(wheel->transform());
    }
    return damage;
}

VehicleDamageController& AddCarDamage(CarController& car, Vec3 engineBay) {
    car.EngineDamageableObject = car.object().AddChild("Engine", engineBay).Add<DamageableObject>();
    SetHealth(*car.EngineDamageableObject, DrivingData::Get().motor);
    return AddVehicleDamage(car);
}

void HingeAsBumper(SceneObject& panel) {
    constexpr float kMountShare = 0.8f;
    const DrivingData::Panel& data = DrivingData::Get().bumper;
    const auto hangingFrom = [&](float side) {
        PartJoint joint = JointOf(data);
        // With a half width of 0.9 the anchors lie 0.72 to the right and left of the origin.
        // Having two joints lets the bumper hang by one when the other gives.
        joint.hingeAnchor = kRight * (side * kMountShare * BoundsOf(panel).Extents().x);
        joint.hingeAxis = kForward;
        joint.minLimit = -data.swing;
        joint.maxLimit = data.swing;
        return joint;
    };
    Hinge(panel, data, {hangingFrom(1.f), hangingFrom(-1.f)});
}

void HingeAsBonnet(SceneObject& panel) {
    // N·m a radian: enough to hold it ajar against its weight, and to lift it in the wind.
    constexpr float kCatchSpring = 80.f, kWindSpring = 500.f, kHingeDamper = 5.f;
    const DrivingData::Panel& data = DrivingData::Get().bonnet;
    PartJoint joint = JointOf(data);
    // The limit and both spring targets share one angle, so the spring pulls the bonnet the same
    // way at low and high speed and its force alone changes, from 80 to 500.
    joint.minLimit = joint.springTargetPosition = joint.springTargetPositionMaxSpeed = -data.swing;
    joint.useSpring = true;
    joint.springForce = kCatchSpring;
    joint.springForceMaxSpeed = kWindSpring;
    joint.springDamper = kHingeDamper;
    joint.carDirection = 1;
    Hinge(panel, data, {joint});
}

void MakeBreakable(SceneObject& pane) {
    auto& glass = pane.Add<GlassDO>();
    glass.Health = DrivingData::Get().glassHealth;
    glass.SoundShardsType = GlassShardsType::Medium;
    glass.ShardsParticles = AddGlassShards(pane, kZero);
}

}  // namespace content
