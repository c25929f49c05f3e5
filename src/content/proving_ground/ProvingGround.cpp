#include "content/proving_ground/ProvingGround.h"

#include "content/driving/TestDriver.h"
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Racers.h"
#include "content/proving_ground/TestVehicles.h"
#include "content/shell/ShellScenes.h"
#include "content/sky/SkyBuilder.h"
#include "content/vehicles/VehicleDesign.h"
#include "content/vehicles/VehicleTemplate.h"
#include "engine/core/Scene.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/gadgets/AerodynamicForce.h"
#include "vehicle/gadgets/WheelColliderRays.h"
#include "vehicle/lights/CarLighting.h"

namespace content {

using namespace engine;
using namespace proving_ground;
using Vantor::CarController;

namespace {

constexpr float kBayWidth = 6.f;
/// The bay in the middle of the row; the player starts in it.
constexpr Vec3 kFirstBay{0.f, 0.f, -50.f};
constexpr float kDrawbarRoom = 4.8f;  ///< from the middle of a parked car to the middle of the trailer behind it

CarController& AddCar(std::string_view id, Pose pose) {
    const auto design = std::ranges::find(FleetDesigns(), id, &VehicleDesign::id);
    if (design == FleetDesigns().end()) throw std::runtime_error(fmt::format("the fleet has no \"{}\"", id));
    return *VehicleTemplate(*design).Instantiate(pose.position, pose.rotation).Get<CarController>();
}

/// In the order that "next car" goes through them.
void ParkVehicles() {
    const auto bay = [](int number) { return kFirstBay + kRight * (kBayWidth * float(number)); };
    AddCar("pitanga", {bay(0)});
    MotorbikeTemplate().Instantiate(bay(1), kIdentity);
    // The body has lamps of its own; this lighting is there to work the trailer's.
    AddCar("tatu", {bay(-1)}).object().Add<Vantor::CarLighting>();
    TrailerTemplate().Instantiate(bay(-1) + kBack * kDrawbarRoom, kIdentity);
    AddCar("carcara", {bay(2)}).object().AddChild("Wing", {0.f, 1.f, -1.8f}).Add<Vantor::AerodynamicForce>();
    for (const auto& wheel : AddCar("sertao", {bay(-2)}).Wheels) wheel->object().Add<Vantor::WheelColliderRays>();
}

void FillGrid() {
    SeatRacer(AddCar("mico", Plan().PoseAt(-1, 3.f)));
    SeatRacer(AddCar("jatoba", Plan().PoseAt(-3, -3.f)));
    CarController& drifter = AddCar("carcara", Plan().PoseAt(-6));
    SeatDrifter(drifter);
    SeatPursuer(AddCar("sertao", Plan().PoseAt(-11)), drifter);
}

void BuildGround() {
    AddGameplayBasics();
    AddSky(Plan().hour);
    SceneObject& root = SceneObject::Create("ProvingGround");
    AddLandscape(root);
    AddTestArea(root);
    AddPaddock(root);
    AddCircuit(root);
    ParkVehicles();
    FillGrid();
}

}  // namespace

void RegisterProvingGround() {
    Plan();
    Scenes::Register(kProvingGroundScene, [] {
        BuildGround();
        AddTestDriver({kFirstBay});
    });
    Scenes::Register(kProvingGroundOnFootScene, [] {
        BuildGround();
        AddTestWalker({kFirstBay + Vec3(2.5f, 0.f, -6.f)});
    });
}

}  // namespace content
