/*
 * Builds the physical car from a layout and its handling: a rigid body with three hull boxes, four
 * wheels, a centre of mass and a hitch. Positions are relative to the root, with y up from the
 * ground, +z to the front and -x to the left. AddChassis runs the steps in order, as the wheels
 * need the controller they join. FitWheel sets the brakes for a whole axle, and AddAxle then
 * halves them for its pair.
 */
#include "content/chassis/Chassis.h"

#include "engine/physics/Physics.h"
#include "shell/Layers.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"

namespace content {

using namespace engine;
using namespace Vantor;

namespace {

/// The hull starts this high whatever the bodywork does, so that it clears a kerb with the nose diving.
constexpr float kHullClearance = 0.27f;
constexpr float kCabinWidthShare = 0.8f;
/// Nose and tail are narrower and lower than the flanks. A crash dents around the corners that touch, and those of one
/// box around the whole body would stand in the air beside its rounded ends.
constexpr float kNoseWidthShare = 0.6f, kNoseHeightShare = 0.6f, kCornerCut = 0.28f;
constexpr float kHitchHeight = 0.45f, kHitchOverhang = 0.15f;
/// Of the inertia of a solid box the car's size. A car carries its mass nearer the middle, and turns in the keener for
/// it.
constexpr Vec3 kInertiaShare{0.9f, 0.8f, 1.f};

void AddBody(SceneObject& root, const ChassisLayout& layout, const Handling& handling) {
    const Vec3 size(layout.width, layout.height, layout.length), squared = size * size;
    // Box inertia is m / 12 times the sum of the other two sides squared. For 1200 kg and 1.8 x
    // 1.4 x 4.2 m that is 1960, 2088 and 520, before the shares are applied.
    const Vec3 solid =
        Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (handling.mass / 12.f);
    root.Add<Rigidbody>(Rigidbody::Settings{
        .mass = handling.mass, .drag = handling.drag, .angularDrag = 0.3f, .inertia = solid * kInertiaShare});

    const float side = layout.width / 2, end = layout.length / 2, cabinSide = side * kCabinWidthShare;
    // With the belt at 0.9 m the nose reaches 0.27 + 0.6 * 0.63 = 0.648 m.
    const float noseSide = side * kNoseWidthShare, noseTop = Lerp(kHullClearance, layout.beltHeight, kNoseHeightShare);
    AddHullBox(root, {{-side, kHullClearance, kCornerCut - end}, {side, layout.beltHeight, end - kCornerCut}});
    AddHullBox(root, {{-noseSide, kHullClearance, -end}, {noseSide, noseTop, end}});
    AddHullBox(root, {{-cabinSide, layout.beltHeight, layout.roofRear}, {cabinSide, layout.height, layout.roofFront}});
}

void AddAxle(CarController& car, const ChassisLayout& layout, const Handling& handling, bool front) {
    // The mass one wheel carries: 1200 kg with 0.55 in front gives 330 kg per front wheel.
    const float load = handling.mass * (front ? handling.frontWeight : 1.f - handling.frontWeight) / 2;
    const std::string name = front ? "WheelF" : "WheelR";
    const float z = front ? layout.frontAxle : layout.rearAxle;
    // Both wheels must exist before the loop, since each is given the other for the anti-roll bar.
    Wheel& left = car.object().AddChild(name + "L", {-layout.track / 2, layout.wheelRadius, z}).Add<Wheel>();
    Wheel& right = car.object().AddChild(name + "R", {layout.track / 2, layout.wheelRadius, z}).Add<Wheel>();
    for (Wheel* wheel : {&left, &right}) {
        FitWheel(*wheel, layout.wheelRadius, load, handling, front ? handling.front : handling.rear);
        wheel->MaxBrakeTorque /= 2;
        wheel->SteerPercent = front ? 1.f : 0.f;
        wheel->HandBrakeWheel = !front;
        wheel->AntiRollWheel = wheel == &left ? right : left;
        car.Wheels.emplace_back(wheel);
    }
}

}  // namespace

void AddHullBox(SceneObject& root, const Bounds& box) {
    static const auto paintwork = std::make_shared<const PhysicsMaterial>(PhysicsMaterial{"Paintwork", 0.2f, 0.12f});
    // The first box creates the hull object; later ones join it as further colliders.
    const Ref<Transform> existing = root.transform().Find("Hull");
    SceneObject& hull = existing ? existing->object() : root.AddChild("Hull");
    hull.Add<BoxCollider>(box.Size(), box.Center()).SetMaterial(paintwork);
}

void FitDrivetrain(CarController& car, const Handling& handling) {
    car.Engine = handling.engine;
    car.Gearbox = handling.gearbox;
    car.Steer = handling.steer;
}

void FitWheel(Wheel& wheel, float radius, float load, const Handling& handling, const Handling::Axle& axle) {
    WheelCollider& collider = wheel.object().Add<WheelCollider>();
    const float pulsation = 2.f * kPi * handling.rideFrequency;
    // Stiffness is m * w^2 and damping 2 * ratio * m * w, so the ride frequency holds whatever the
    // load. At 1.5 Hz w is 9.42, and 330 kg needs about 29,300 N/m.
    collider.suspensionSpring = {load * pulsation * pulsation, 2.f * handling.rideDamping * load * pulsation};
    collider.suspensionDistance = handling.travel;
    // Reads the target position, so the spring has to be assigned first.
    collider.center.y = handling.travel * collider.suspensionSpring.targetPosition;
    collider.radius = radius;
    collider.mass = handling.wheelMass;
    collider.wheelDampingRate = handling.wheelDamping;
    collider.rollingResistance = handling.rollingResistance;
    collider.standingResistance = handling.standingResistance;
    collider.forceAppPointDistance = handling.rollCenter;
    collider.forwardFriction = handling.forwardFriction;
    collider.sidewaysFriction = handling.sidewaysFriction;
    // Scales this wheel's own copy, so it must follow the assignment; forward grip stays as it
    // was.
    collider.sidewaysFriction.extremumValue *= axle.grip;
    collider.sidewaysFriction.asymptoteValue *= axle.grip;

    wheel.DriveWheel = axle.driven;
    // Braking is a share of the car's weight, turned into torque by the radius. Gravity points
    // down, hence the minus.
    wheel.MaxBrakeTorque = axle.braking * handling.mass * -Physics::kGravity.y * radius;
    wheel.BrakeSpeed = handling.brakeSpeed;
    wheel.AntiRollBar = axle.antiRoll;
    wheel.WheelView = wheel.object().AddChild("WheelView").transform();
    wheel.WheelHub = wheel.object().AddChild("WheelHub").transform();
}

CarController& AddChassis(SceneObject& root, const ChassisLayout& layout, const Handling& handling) {
    AddBody(root, layout, handling);
    CarController& car = root.Add<CarController>();
    FitDrivetrain(car, handling);
    // Weight shares and centre of mass must agree: axles at -1.3 and 1.3 with 0.55 in front put it
    // at z = 0.13.
    car.COM = root.AddChild("COM", {0.f, handling.centerOfMassHeight,
                                    Lerp(layout.rearAxle, layout.frontAxle, handling.frontWeight)})
                  .transform();
    car.TrailerConnectorPosition =
        root.AddChild("Hitch", {0.f, kHitchHeight, -layout.length / 2 - kHitchOverhang}).transform();
    car.TrailerConnectorMask = MaskOf(KorvelStudios::Layers::kTrailerCoupler);
    // Front first, which makes the order of Wheels front left, front right, rear left, rear right.
    AddAxle(car, layout, handling, true);
    AddAxle(car, layout, handling, false);
    return car;
}

}  // namespace content
