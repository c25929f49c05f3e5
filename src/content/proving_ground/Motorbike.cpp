/*
 * Builds a motorbike with its rider out of generated meshes and wires the parts to the bike
 * components. The template hands out BuildMotorbike, which fills one root object: physics and
 * reference points on the root, drawn parts under BikeBody, and the two wheels directly under the
 * root. Control then passes through the front end, the rear end, the wheels and the wheelie
 * curves, in that order, because AddWheel hangs the wheel views on the forks that the two earlier
 * steps store in the controller. The constants at the top are shared positions in bike space, with
 * y = 0 on the ground and +z ahead.
 */
#include "content/chassis/Chassis.h"
#include "content/driving/VehicleKit.h"
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Props.h"
#include "content/proving_ground/TestVehicles.h"
#include "engine/render/MeshRenderer.h"
#include "shell/Layers.h"
#include "vehicle/bike/BikeController.h"
#include "vehicle/bike/BikeWheel.h"
#include "vehicle/bike/BikeWheelie.h"
#include "vehicle/gadgets/DashboardInsideCar.h"
#include "vehicle/gadgets/LookAtTransform.h"
#include "vehicle/lights/CarLighting.h"

namespace content::proving_ground {

using namespace engine;
using namespace art;
using namespace Palette;
using namespace Vantor;

namespace {

constexpr float kWheelRadius = 0.31f;
// Both axles sit one wheel radius above y = 0, so the tyres just touch the ground. The wheelbase
// is 0.72 + 0.7 = 1.42.
constexpr Vec3 kFrontAxle{0, kWheelRadius, 0.72f}, kRearAxle{0, kWheelRadius, -0.7f};
constexpr Vec3 kSteeringHead{0, 0.95f, 0.435f}, kSwingPivot{0, 0.42f, -0.16f}, kDamperMount{0, 0.72f, -0.22f};
constexpr Vec3 kExhaustTip{0.19f, 0.5f, -0.82f}, kGrip{0.31f, 1.05f, 0.34f};
constexpr float kRake = 24.f, kWheelieAngle = -32.f, kRiderReach = 0.3f;
constexpr Color kLivery = Color::Hex(0x12a37f);

/// A rounded body along z through (z, middle height, half width, half height) stations.
void Pod(MeshBuilder& mesh, std::initializer_list<Vec4> stations) {
    constexpr int kSides = 12;
    std::vector<MeshBuilder::Points> rings;
    for (const Vec4& station : stations) {
        MeshBuilder::Points& ring = rings.emplace_back();
        for (int i = 0; i < kSides; ++i) {
            // The minus sign sets the direction round the ring and, with stations listed from low
            // z to high, the winding of the skin. Reversing just one of the two would turn the
            // faces inwards.
            const float angle = -2 * kPi * float(i) / kSides;
            // A station {0.18, 0.87, 0.19, 0.14} gives a ring at z = 0.18 that is 0.38 wide and
            // spans heights 0.73 to 1.01.
            ring.emplace_back(station.z * std::cos(angle), station.y + station.w * std::sin(angle), station.x);
        }
    }
    mesh.Loft(rings, {.caps = true});
}

// Sets colour and surface together, so that a new colour doesn't keep the shine of the part drawn
// before it. Both hold until the next call.
void Use(MeshBuilder& mesh, Color color, Vec4 surface) {
    mesh.pen.color = color, mesh.pen.extras = surface;
}

void DrawMachine(MeshBuilder& mesh) {
    Use(mesh, kLivery, kLacquer);
    Pod(mesh, {{-0.14f, 0.8f, 0.08f, 0.06f},
               {-0.02f, 0.85f, 0.15f, 0.12f},
               {0.18f, 0.87f, 0.19f, 0.14f},
               {0.34f, 0.87f, 0.14f, 0.1f},
               {0.4f, 0.87f, 0.05f, 0.05f}});
    Pod(mesh, {{-0.95f, 0.92f, 0.05f, 0.025f},
               {-0.72f, 0.86f, 0.12f, 0.065f},
               {-0.45f, 0.76f, 0.14f, 0.08f},
               {-0.12f, 0.7f, 0.12f, 0.08f}});
    Use(mesh, kRubber, kMatte);
    Pod(mesh, {{-0.78f, 0.93f, 0.06f, 0.015f},
               {-0.56f, 0.87f, 0.12f, 0.04f},
               {-0.36f, 0.82f, 0.15f, 0.045f},
               {-0.08f, 0.82f, 0.08f, 0.04f}});

    Use(mesh, kGraphite, kChrome);
    mesh.RoundedBox({0, 0.37f, 0.06f}, {0.34f, 0.3f, 0.48f}, 0.08f);
    mesh.Box({0, 0.58f, 0.37f}, {0.3f, 0.26f, 0.04f});
    // Six fins 0.018 thick at a pitch of 0.035, which leaves gaps of 0.017. Each also moves 0.01
    // forward, so the stack leans with the cylinder.
    for (int fin = 0; fin < 6; ++fin)
        mesh.Box({0, 0.54f + 0.035f * float(fin), 0.15f + 0.01f * float(fin)}, {0.3f, 0.018f, 0.24f});
    Use(mesh, kRed, kLacquer);
    // Both tubes start at x = 0 below the steering head, so the mirrored halves meet there.
    mesh.Mirrored([&] {
        mesh.Tube(
            {kSteeringHead + kDown * 0.08f, {0.16f, 0.72f, 0.15f}, {0.16f, 0.62f, -0.12f}, {0.15f, 0.34f, -0.19f}},
            0.022f);
        mesh.Tube({kSteeringHead + kDown * 0.16f, {0.17f, 0.5f, 0.26f}, {0.16f, 0.62f, -0.12f}, {0.1f, 0.78f, -0.65f}},
                  0.016f);
    });
    Use(mesh, kSteel, kChrome);
    // One radius for each of the seven points; the step from 0.028 to 0.055 swells the pipe into
    // the silencer. It is drawn outside Mirrored, so it stays on the +x side, and it ends at the
    // point where BuildMotorbike places the exhaust effect.
    mesh.Tube({{0.05f, 0.58f, 0.28f},
               {0.08f, 0.42f, 0.37f},
               {0.12f, 0.21f, 0.28f},
               {0.17f, 0.21f, -0.2f},
               {0.19f, 0.33f, -0.42f},
               {0.19f, 0.36f, -0.48f},
               kExhaustTip},
              {0.022f, 0.022f, 0.022f, 0.025f, 0.028f, 0.055f, 0.06f}, 8, true);
}

// Adds to the same builder as DrawMachine, so bike and rider become one mesh on one renderer. The
// hands are placed at kGrip, which AddFrontEnd also uses to bend the bar, so moving that constant
// moves both.
void DrawRider(MeshBuilder& mesh) {
    constexpr Color kLeathers = Color::Hex(0x23262d), kDenim = Color::Hex(0x33496b);
    constexpr Vec3 kHip{0.1f, 0.93f, -0.3f}, kKnee{0.23f, 0.78f, 0.1f}, kAnkle{0.22f, 0.43f, -0.17f};
    constexpr Vec3 kShoulder{0.19f, 1.35f, -0.05f}, kElbow{0.31f, 1.15f, 0.09f}, kHead{0, 1.55f, 0.04f};
    Use(mesh, kDenim, kMatte);
    mesh.Ellipsoid({0, 0.95f, -0.32f}, {0.19f, 0.13f, 0.16f});
    mesh.Mirrored([&] {
        mesh.Tube({kHip, kKnee}, {0.095f, 0.068f}, 8);
        mesh.Sphere(kKnee, 0.07f, 8, 6);
        mesh.Tube({kKnee, kAnkle}, {0.066f, 0.05f}, 8);
    });
    Use(mesh, kLeathers, {0.3f, 0, 0, 0});
    {
        // Tilts the torso 32 degrees forward and flattens it front to back. Its top, 0.62 up the
        // tilted axis, lands near (0, 1.50, 0.02), just under kHead. The block ends the tilt
        // before the arms are drawn in bike space.
        const auto leaning = mesh.Push({0, 0.97f, -0.31f}, Euler(32, 0, 0), {1, 1, 0.7f});
        mesh.Lathe({{0.17f, 0}, {0.165f, 0.12f}, {0.21f, 0.36f}, {0.19f, 0.48f}, {0.06f, 0.55f}, {0.06f, 0.62f}});
    }
    mesh.Mirrored([&] {
        mesh.Sphere(kShoulder, 0.075f, 8, 6);
        mesh.Tube({kShoulder, kElbow, kGrip}, {0.062f, 0.052f, 0.038f}, 8);
        mesh.Sphere(kGrip, 0.05f, 8, 6);
        mesh.RoundedBox(kAnkle + Vec3(0, -0.04f, 0.05f), {0.1f, 0.12f, 0.27f}, 0.045f);
    });
    Use(mesh, kChalk, kLacquer);
    mesh.Ellipsoid(kHead, {0.125f, 0.14f, 0.15f}, 14, 10);
    Use(mesh, kRubber, kChrome);
    mesh.Ellipsoid(kHead + Vec3(0, 0.005f, 0.04f), {0.122f, 0.085f, 0.125f}, 14, 8);
}

/// A dial that faces -z, and its needle.
Transform& AddDial(SceneObject& dashboard, float x) {
    MeshBuilder mesh;
    SceneObject& dial = dashboard.AddChild("Dial", {x, 0, 0});
    {
        // Turns the cylinders' axis from y to z: the casing reaches back to z = 0.05 and the white
        // face stands 0.002 out towards -z.
        const auto facing = mesh.Push(kZero, Euler(90, 0, 0));
        Use(mesh, kGraphite, kLacquer);
        mesh.Cylinder(kZero, 0.055f, 0.05f, 16);
        Use(mesh, kChalk, kMatte);
        mesh.Cylinder(kDown * 0.002f, 0.047f, 0.002f, 16);
    }
    Show(dial, mesh);
    // The needle's origin is its pivot. At z = -0.005 and 0.002 thick, it clears the face.
    SceneObject& needle = dial.AddChild("Needle", kBack * 0.005f);
    Use(mesh, kRed, kMatte);
    // Reaches from 0.005 above the pivot to 0.041 below, so an unturned needle points straight
    // down. The angles in AddDashboard count from there.
    mesh.Box(kDown * 0.018f, {0.005f, 0.046f, 0.002f});
    Show(needle, mesh);
    return needle.transform();
}

void AddDashboard(SceneObject& bars) {
    // The bars lean back 24 degrees and the panel tips 65 the other way, so the dials end up
    // facing the rider, tilted up by 41 degrees.
    SceneObject& panel = bars.AddChild("Dashboard", {0, 0.1f, 0.1f}, Euler(65, 0, 0));
    auto& dashboard = panel.Add<DashboardInsideCar>();
    dashboard.SpeedArrow = AddDial(panel, -0.06f);
    dashboard.RPMArrow = AddDial(panel, 0.06f);
    dashboard.MaxSpeed = 55.f;
    // Measured from a needle hanging down, -45 is the lower left and -315 the lower right, a sweep
    // of 270 degrees with -180 straight up.
    dashboard.MinSpeedAngle = dashboard.MinRPMAngle = -45.f;
    dashboard.MaxSpeedAngle = dashboard.MaxRPMAngle = -315.f;
}

void AddFrontEnd(BikeController& bike, SceneObject& body) {
    const float forkLength = Distance(kSteeringHead, kFrontAxle);
    SceneObject& bars = body.AddChild("Handlebar", kSteeringHead, Euler(-kRake, 0, 0));
    // The fork's origin falls on the front axle, about 0.70 down the raked axis, so the mudguard
    // can be drawn around zero.
    SceneObject& fork = bars.AddChild("FrontFork", kDown * forkLength);
    // Undoes the rake to express the grip in the handlebar's own space; without it the bar would
    // miss the rider's hands.
    const Vec3 grip = Euler(kRake, 0, 0) * (kGrip - kSteeringHead);
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        Use(mesh, kYellow, kChrome);
        mesh.Cylinder({0.09f, -0.42f, 0}, 0.027f, 0.44f, 8);
        Use(mesh, kGraphite, kLacquer);
        mesh.Tube({{0, 0.05f, 0}, {0.13f, 0.06f, 0}, grip + kLeft * 0.08f, grip + kRight * 0.06f}, 0.015f, 6, true);
        mesh.Tube({grip + kLeft * 0.1f, grip + Vec3(-0.02f, 0.17f, 0)}, 0.006f, 4);
        mesh.Ellipsoid(grip + Vec3(0.02f, 0.19f, 0), {0.06f, 0.035f, 0.015f}, 8, 4);
    });
    Use(mesh, kLivery, kLacquer);
    mesh.RoundedBox({0, -0.07f, 0.07f}, {0.23f, 0.24f, 0.15f}, 0.06f);
    Show(bars.AddChild("Yoke"), mesh);
    AddLamp(bars, {0, -0.1f, 0.14f}, {0.15f, 0.12f, 0.05f}, CarLightType::Main, Color::Hex(0xfff6e0));
    AddDashboard(bars);

    {
        // Turns the outline's x axis to +z, so the arc follows the wheel and the extrusion runs
        // across it. The angles count from the raked fork: -35 to 65 becomes 59 degrees behind the
        // vertical to 41 ahead of it.
        const auto alongZ = mesh.Push(kZero, Euler(0, -90, 0));
        mesh.Extrude(Mudguard({0, 0}, kWheelRadius + 0.025f, -35.f, 65.f), -0.07f, 0.07f);
    }
    Use(mesh, kSteel, kChrome);
    // In handlebar space these run from -0.73 to -0.27, and the upper tubes end at -0.42. The
    // overlap of 0.15 is what the fork can extend before a gap shows.
    mesh.Mirrored([&] { mesh.Cylinder({0.09f, -0.03f, 0}, 0.02f, 0.46f, 8); });
    Show(fork.AddChild("Sliders"), mesh);
    bike.Handlebar = bars.transform();
    bike.FrontFork = fork.transform();
}

void AddRearEnd(BikeController& bike, SceneObject& body) {
    SceneObject& arm = body.AddChild("RearFork", kSwingPivot);
    MeshBuilder mesh;
    Use(mesh, kSteel, kChrome);
    // The far end is worked out in the arm's space and passes the axle by 0.04.
    mesh.Mirrored([&] { mesh.Beam({0.12f, 0, 0}, kRearAxle - kSwingPivot + Vec3(0.12f, 0, -0.04f), 0.055f); });
    Show(arm.AddChild("Arm"), mesh);
    bike.RearFork = arm.transform();

    SceneObject& damper = body.AddChild("Damper", kDamperMount);
    Use(mesh, kYellow, kLacquer);
    mesh.Tube({kZero, kForward * 0.33f}, 0.035f, 8);
    Show(damper, mesh);
    // The target is a child of the arm, so it moves when the arm swings. At rest it is about 0.345
    // from the damper's mount, a little more than the tube's length of 0.33.
    damper.Add<LookAtTransform>().TargetTransform = arm.AddChild("DamperMount", {0, -0.03f, -0.16f}).transform();

    AddLamp(body, {0, 0.915f, -0.95f}, {0.1f, 0.04f, 0.04f}, CarLightType::Brake, kRed);
    // Only the first pair names its type; the list takes its element type from it.
    for (const auto& [x, type] : {std::pair{-0.12f, CarLightType::TurnLeft}, {0.12f, CarLightType::TurnRight}})
        AddLamp(body, {x, 0.87f, -0.86f}, {0.08f, 0.03f, 0.04f}, type, Color::Hex(0xffa01e));
}

// The fork for this end must already be stored in the controller, and WheelView must exist once
// FitWheel returns. The wheel itself is a child of the root, while its view goes to the fork.
void AddWheel(BikeController& bike, bool front) {
    const Handling& handling = Plan().bike;
    auto& wheel = bike.object().AddChild(front ? "WheelF" : "WheelR", front ? kFrontAxle : kRearAxle).Add<BikeWheel>();
    FitWheel(wheel, kWheelRadius, handling.mass / 2, handling, front ? handling.front : handling.rear);
    wheel.SteerPercent = front ? 1.f : 0.f;
    wheel.HandBrakeWheel = !front;
    wheel.WheelView->SetParent(front ? bike.FrontFork : bike.RearFork);
    MeshBuilder mesh;
    DrawWheel(mesh, kWheelRadius, front ? 0.12f : 0.17f, 0.22f, kGraphite);
    Show(wheel.WheelView->object(), mesh);
    bike.Wheels.emplace_back(wheel);
}

/// The offsets keep the rear axle where it is.
void AddWheelie(BikeController& bike, SceneObject& body) {
    std::vector<Vec2> lift, shift;
    // Steps of 0.25 are exact in binary, so the loop does reach 1 and takes five samples.
    for (float value = 0.f; value <= 1.f; value += 0.25f) {
        // At full angle the axle would go from (0.31, -0.7) in y and z to about (-0.11, -0.76), so
        // the offset is 0.42 up and 0.06 forward. The forward part is already 0.06 at half angle,
        // so two end points wouldn't be enough.
        const Vec3 offset = kRearAxle - Euler(kWheelieAngle * value, 0, 0) * kRearAxle;
        lift.emplace_back(value, offset.y);
        shift.emplace_back(value, offset.z);
    }
    auto& wheelie = bike.object().Add<BikeWheelie>();
    wheelie.BikeBody = body.transform();
    wheelie.bc = bike;
    wheelie.maxWheelieAngle = kWheelieAngle;
    wheelie.bodyOffsetY = Curve::Linear(lift);
    wheelie.bodyOffsetZ = Curve::Linear(shift);
}

void BuildMotorbike(SceneObject& root) {
    const Handling& handling = Plan().bike;
    root.SetLayer(KorvelStudios::Layers::kVehicle);
    root.Add<Rigidbody>(Rigidbody::Settings{.mass = handling.mass, .drag = handling.drag, .angularDrag = 0.5f});
    AddHullBox(root, {{-0.2f, 0.35f, -0.98f}, {0.2f, 1.2f, 1.f}});

    auto& bike = root.Add<BikeController>();
    bike.VehicleName = "Moto";
    FitDrivetrain(bike, handling);
    bike.Bike.SpeedRollAngle = Plan().bikeLean;
    bike.Bike.RollAngualrLimit = Plan().bikeRollRate;
    const Vec3 center = kUp * handling.centerOfMassHeight;
    // These three points hang on the root, not on the body, so the wheelie's body movement leaves
    // them in place.
    bike.COM = root.AddChild("COM", center).transform();
    bike.FrontComPosition = root.AddChild("FrontCOM", center + kForward * kRiderReach).transform();
    bike.RearComPosition = root.AddChild("RearCOM", center + kBack * kRiderReach).transform();

    SceneObject& body = root.AddChild("BikeBody");
    MeshBuilder mesh;
    DrawMachine(mesh);
    DrawRider(mesh);
    bike.BaseViews = {Show(body.AddChild("Frame"), mesh)};
    bike.FirstPersonCameraPos = body.AddChild("Eye", {0, 1.45f, 0.2f}).transform();
    AddFrontEnd(bike, body);
    AddRearEnd(bike, body);
    AddWheel(bike, true);
    AddWheel(bike, false);
    AddWheelie(bike, body);

    root.Add<CarLighting>();
    AddCarSound(bike, "bike", EngineNote::Layered);
    AddCarEffects(bike, {kExhaustTip}, center);
}

}  // namespace

// Nothing is built here; BuildMotorbike runs when the template is instantiated.
Template MotorbikeTemplate() {
    return {"Motorbike", BuildMotorbike};
}

}  // namespace content::proving_ground
