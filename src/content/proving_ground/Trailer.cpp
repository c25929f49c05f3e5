/*
 * Builds a two-wheeled trailer as an object template: a wooden box on a painted frame, a prop leg,
 * a coupler at the front and lamps across the tail. BuildTrailer creates the rigid body and the
 * TrailerController first, then passes that controller to the Add helpers, which hang children on
 * its object and fill in its fields. The Draw helpers add shapes to one shared mesh, whose pen
 * keeps its colour and finish from one call to the next. The main dimensions are constants, so
 * mesh, collider, wheels and lamps move together when one of them changes.
 */
#include "content/chassis/Chassis.h"
#include "content/driving/VehicleKit.h"
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Props.h"
#include "content/proving_ground/TestVehicles.h"
#include "shell/Layers.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/lights/CarLighting.h"
#include "vehicle/trailer/TrailerController.h"

namespace content::proving_ground {

using namespace engine;
using namespace Palette;
using namespace Vantor;
namespace Layers = KorvelStudios::Layers;

namespace {

// The origin is on the ground under the middle of the box, with x to the side and z forward.
// kFloor and kRail are heights, so the sides are 0.98 - 0.48 = 0.5 tall.
constexpr float kHalfWidth = 0.68f, kHalfLength = 1.15f, kFloor = 0.48f, kRail = 0.98f;
constexpr float kWheelRadius = 0.28f, kHalfTrack = 0.82f, kAxle = -0.1f;
constexpr Vec3 kCoupler{0.f, 0.45f, 2.35f}, kLeg{0.16f, 0.f, 1.7f};
constexpr float kLegLift = 0.3f, kCouplerReach = 0.9f;

// Sets the pen's colour but not its finish before the planks, so it needs a mesh whose pen is
// still fresh. Called after DrawFrame, it would draw the wood in chrome.
void DrawBox(art::MeshBuilder& mesh) {
    constexpr int kPlanks = 3;
    constexpr Color kWood = Color::Hex(0xb9834d);
    constexpr float kPlank = (kRail - kFloor) / kPlanks;
    mesh.pen.color = kWood.Shaded(0.8f);
    mesh.Box({0, kFloor, 0}, {2 * kHalfWidth, 0.04f, 2 * kHalfLength});
    for (int i = 0; i < kPlanks; ++i) {
        // Each plank's share of the height is 0.5 / 3, about 0.167, which puts the centres at
        // about 0.563, 0.73 and 0.897. A board is drawn 0.02 shorter than its share, leaving a gap
        // to the next.
        const float y = kFloor + kPlank * (float(i) + 0.5f);
        mesh.pen.color = kWood.Shaded(i % 2 ? 0.9f : 1.f);
        mesh.Mirrored([&] { mesh.Box({kHalfWidth, y, 0}, {0.03f, kPlank - 0.02f, 2 * kHalfLength}); });
        for (const float end : {-kHalfLength, kHalfLength})
            mesh.Box({0, y, end}, {2 * kHalfWidth, kPlank - 0.02f, 0.03f});
    }
    mesh.pen.color = Color::Hex(0x2f7fb5), mesh.pen.extras = kLacquer;
    for (const Vec3 drum : {Vec3(-0.3f, kFloor, 0.72f), Vec3(0.31f, kFloor, 0.55f)})
        mesh.Tube({drum, drum + kUp * 0.1f, drum + kUp * 0.6f, drum + kUp * 0.72f}, {0.24f, 0.28f, 0.28f, 0.22f}, 14,
                  true);
}

void DrawFrame(art::MeshBuilder& mesh) {
    mesh.pen.color = kNavy, mesh.pen.extras = kLacquer;
    mesh.Box({0, kFloor - 0.06f, 0}, {2 * kHalfWidth + 0.08f, 0.09f, 2 * kHalfLength + 0.08f});
    mesh.Box({0, kFloor - 0.09f, -kHalfLength - 0.04f}, {2 * kHalfTrack, 0.14f, 0.04f});
    mesh.Mirrored([&] {
        for (const float z : {-kHalfLength, -0.5f, 0.4f, kHalfLength})
            mesh.Box({kHalfWidth + 0.02f, (kFloor + kRail) / 2, z}, {0.06f, kRail - kFloor + 0.05f, 0.06f});
        // Mirrored draws this beam on both sides. Each starts 0.53 from the middle at the front of
        // the box and ends on the centre line, 0.25 behind the coupler, so the pair forms an A.
        mesh.Beam({kHalfWidth - 0.15f, kFloor - 0.06f, kHalfLength}, kCoupler + Vec3(0, -0.02f, -0.25f), 0.07f);

        // The mudguard's outline has z as its first coordinate and height as its second. The
        // quarter turn lays that outline along the trailer, and the extrusion then runs sideways
        // from 0.68 to 0.94, over the wheel.
        const auto alongZ = mesh.Push(kZero, Euler(0, -90, 0));
        mesh.Extrude(Mudguard({kAxle, kWheelRadius}, kWheelRadius + 0.09f, -80.f, 80.f), kHalfWidth,
                     kHalfTrack + 0.12f);
    });
    mesh.pen.color = kSteel, mesh.pen.extras = kChrome;
    mesh.RoundedBox(kCoupler + kBack * 0.12f, {0.1f, 0.09f, 0.36f}, 0.035f);
    mesh.Beam({-kHalfTrack, kWheelRadius, kAxle}, {kHalfTrack, kWheelRadius, kAxle}, 0.06f);
}

void AddLeg(TrailerController& trailer) {
    SceneObject& leg = trailer.object().AddChild("Support", kLeg);
    art::MeshBuilder mesh;
    mesh.pen.color = kSteel, mesh.pen.extras = kChrome;
    mesh.Cylinder(kZero, 0.09f, 0.02f);
    mesh.Tube({kZero, kUp * 0.7f, {0, 0.72f, -0.12f}}, 0.022f, 8, true);
    Show(leg, mesh);
    // Reaches from the foot up to 0.4, so the upper part of the 0.7 tube has no collider.
    leg.Add<BoxCollider>(Vec3(0.16f, 0.4f, 0.16f), kUp * 0.2f);
    trailer.TrailerSupportObject = leg;
    trailer.DisconnectedSupportPosition = kLeg;
    // Hitched, the foot hangs 0.3 above the ground; unhitched, it stands at height 0.
    trailer.ConnectedSupportPosition = kLeg + kUp * kLegLift;
}

void AddCoupler(TrailerController& trailer) {
    SceneObject& coupler = trailer.object().AddChild("Coupler", kCoupler);
    coupler.SetLayer(Layers::kTrailerCoupler);
    // A trigger, so it detects what comes within 0.9 of the coupler without pushing it away.
    coupler.Add<SphereCollider>(kCouplerReach).SetTrigger(true);
    trailer.TrailerConnectorPosition = coupler.transform();
    // Slack on every axis, so that a car parked a little off the line is drawn in rather than snatched.
    trailer.JointConfig.XMotion = trailer.JointConfig.ZMotion = JointMotion::Limited;
    trailer.JointConfig.HighAngularXLimit = 70.f;
    trailer.JointConfig.LowAngularXLimit = -70.f;
}

void AddSide(TrailerController& trailer, float side) {
    const Handling& handling = Plan().trailer;
    Wheel& wheel = trailer.object()
                       .AddChild(side < 0 ? "WheelL" : "WheelR", {side * kHalfTrack, kWheelRadius, kAxle})
                       .Add<Wheel>();
    // Half the trailer's mass each, because two wheels carry it; another number of wheels needs
    // another divisor.
    FitWheel(wheel, kWheelRadius, handling.mass / 2, handling, handling.rear);
    art::MeshBuilder mesh;
    DrawWheel(mesh, kWheelRadius, 0.17f, 0.17f, kChalk);
    Show(wheel.WheelView->object(), mesh);
    trailer.Wheels.emplace_back(wheel);

    const auto lamp = [&](float x, CarLightType type, Color color) {
        // Centred at z = -1.15 - 0.07 = -1.22, a lamp sinks 0.01 into the tail bar, whose rear
        // face is at -1.21, and stands 0.03 out of it.
        AddLamp(trailer.object(), {side * x, kFloor - 0.09f, -kHalfLength - 0.07f}, {0.11f, 0.1f, 0.04f}, type, color);
    };
    lamp(0.74f, side < 0 ? CarLightType::TurnLeft : CarLightType::TurnRight, Color::Hex(0xffa01e));
    lamp(0.62f, CarLightType::Brake, kRed);
    lamp(0.5f, CarLightType::Main, kRed);
    lamp(0.38f, CarLightType::Reverse, kChalk);
}

void BuildTrailer(SceneObject& root) {
    root.SetLayer(Layers::kVehicle);
    root.Add<Rigidbody>(
        Rigidbody::Settings{.mass = Plan().trailer.mass, .drag = Plan().trailer.drag, .angularDrag = 0.5f});
    AddHullBox(root, {{-kHalfTrack, kFloor - 0.15f, -kHalfLength}, {kHalfTrack, kRail, kHalfLength}});
    auto& trailer = root.Add<TrailerController>();
    trailer.VehicleName = "Reboque";
    // A little ahead of the axle: weight on the hitch is what keeps a trailer from snaking.
    trailer.COM = root.AddChild("COM", {0, Plan().trailer.centerOfMassHeight, kAxle + 0.25f}).transform();

    art::MeshBuilder mesh;
    DrawBox(mesh);
    DrawFrame(mesh);
    Show(root.AddChild("Body"), mesh);
    AddLeg(trailer);
    AddCoupler(trailer);
    // The side multiplies each x in AddSide, so -1 gives the left half and 1 the right. The left
    // wheel goes into the controller's Wheels before the right one.
    for (const float side : {-1.f, 1.f}) AddSide(trailer, side);
    root.Add<CarLighting>();
    AddVehicleSound(trailer);
    AddVehicleEffects(trailer);
    AddVehicleDamage(trailer);
}

}  // namespace

Template TrailerTemplate() {
    return {"Trailer", BuildTrailer};
}

}  // namespace content::proving_ground
