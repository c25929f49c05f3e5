/*
 * Sets up a scene with a driver on a stool before a steering wheel, to look at the hands on the
 * rim without a car. Stool, column, wheel and driver are all placed from kCushion, so they move
 * together when it changes. ReadBench fills the IKDrivingTest from the hands section of
 * driver.json, apart from the rim's radius, which is a constant here, and the wheel's depth, which
 * comes from steering_wheels.json.
 */
#include "content/characters/SteeringBench.h"

#include "art/geometry/MeshBuilder.h"
#include "art/vehicles/VehicleMaterials.h"
#include "characters/driving/IKDrivingTest.h"
#include "content/characters/Driver.h"
#include "content/characters/PlayerSetup.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "content/vehicles/Cabin.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/data/DataFile.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// The top of the stool and the driver's origin; the wheel's hub comes out at (0, 0.93, 0.47).
constexpr Vec3 kCushion{0.f, 0.5f, 0.f};
/// Where a car of the fleet has its wheel, from the cushion under the driver's hips.
constexpr Vec3 kWheelFromCushion{0.f, 0.43f, 0.47f};
constexpr float kWheelTilt = 20.f, kRim = 0.175f;

MaterialPtr Plain() {
    return Assets::Shared<Material>("Bench", [] { return Material::Lit(); });
}

void BuildFloorAndStool() {
    art::MeshBuilder mesh;
    mesh.pen.color = Color::Hex(0xb9b2a4);
    mesh.Box({0.f, -0.05f, 0.f}, {12.f, 0.1f, 12.f});
    mesh.pen.color = Color::Hex(0x43464d);
    mesh.RoundedBox({0.f, kCushion.y * 0.5f, 0.05f}, {0.5f, kCushion.y, 0.5f}, 0.04f, 1);
    // The column runs on from the hub along the wheel's axis, and down to the floor.
    const Vec3 hub = kCushion + kWheelFromCushion, column = hub + Euler(kWheelTilt, 0.f, 0.f) * (kForward * 0.3f);
    // Runs from the floor at z = 0.85 straight up, bends to the column's lower end and finishes at
    // the hub. The stool ends at z = 0.3, well clear of it.
    mesh.Tube({{0.f, 0.f, column.z + 0.1f}, {0.f, column.y - 0.15f, column.z + 0.1f}, column, hub}, 0.035f, 8);
    SceneObject::Create("Bench").Add<MeshRenderer>(mesh.Build(), Plain());
}

void ReadBench(const DataNode& hands, IKDrivingTest& bench) {
    bench.raio = kRim;
    bench.raioRest = hands["restPositionRadius"].Float(0.f, 0.4f);
    bench.steerOffsetZ = DataFile::Load("vehicles/steering_wheels.json")["depth"].Float(-0.15f, 0.15f);
    bench.offsetMultiplierZ = hands["depthMultiplier"].Float(0.f, 0.5f);
    bench.offsetSpeedZ = hands["depthAdjustSpeed"].Positive();
    bench.offsetAngleLeanSpeed = hands["angleAdjustSpeed"].Positive();
    bench.speedOnOver = hands["overPositionSpeed"].Positive();
    hands.Read("rightHandRotation", bench.rhRot);
    hands.Read("leftHandRotation", bench.lhRot);
    hands.Read("rightHandRestRotation", bench.rhRotRest);
    hands.Read("leftHandRestRotation", bench.lhRotRest);
    hands.Read("rightHandOverRotation", bench.rhRotOver);
    hands.Read("leftHandOverRotation", bench.lhRotOver);
    hands.Read("overCurve", bench.rightHandOverValueCurve);
    // The file has one curve for both hands, and the same goes for the angle below. Each copy has
    // to follow its read, or the left hand would keep the curve it had before.
    bench.leftHandOverValueCurve = bench.rightHandOverValueCurve;
    hands.Read("angleCurve", bench.rightHandAngleCurve);
    bench.leftHandAngleCurve = bench.rightHandAngleCurve;
}

void SeatDriver() {
    SceneObject& frame = SceneObject::Create("WheelFrame");
    // The frame holds the place and the tilt, and the wheel is a child with no pose of its own, so
    // it can turn about its axis without disturbing the tilt.
    frame.transform().SetPose(kCushion + kWheelFromCushion, Euler(kWheelTilt, 0.f, 0.f));
    SceneObject& wheel = frame.AddChild("Wheel");
    wheel.Add<MeshRenderer>(SteeringWheelMesh(), art::VehicleMaterials::Shared().cabin);

    SceneObject& driver = DriverModel("man_casual").Instantiate(kCushion, kIdentity);
    auto& bench = driver.Add<IKDrivingTest>();
    bench.volanteParent = frame.transform();
    bench.volante = wheel.transform();
    // Found by path, so these names have to match the rig in the driver's template.
    bench.rightHand = driver.transform().Find("Rig/RightHandTarget");
    bench.leftHand = driver.transform().Find("Rig/LeftHandTarget");
    bench.animator = driver.Get<Animator>();
    ReadBench(DataFile::Load("characters/driver.json")["hands"], bench);
}

}  // namespace

void RegisterSteeringBench() {
    Scenes::Register("SteeringBench", [] {
        AddGameplayBasics();
        AddSky(10.f);
        BuildFloorAndStool();
        SeatDriver();
        SceneObject& camera = SceneObject::Create("Camera");
        // Stands ahead of the driver and to his right, looking back and down: 1.5 m along the view
        // lies about (0.2, 0.89, 0.43), right beside the hub.
        camera.transform().SetPose({1.1f, 1.45f, 1.5f}, Euler(22.f, -140.f, 0.f));
        AddOnFootCamera(camera, 45.f);
    });
}

}  // namespace content
