/*
 * Builds a drivable car without the game's garage, and puts it into a known state of motion.
 * AddBareCar assembles the chassis and body in a template, TakeTheWheel attaches the pedals that a
 * test moves, and Launch brings the car up to speed on the spot.
 */
#include "support/TestCar.h"

#include "content/vehicles/VehicleSettings.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"
#include "shell/Layers.h"
#include "vehicle/common/Settings.h"

namespace test {

using namespace engine;
using namespace Vantor;

content::Handling HandlingOf(std::string_view json) {
    return content::ReadHandling(DataFile::Parse(json, "test"));
}

CarController& AddBareCar(Pose pose, const std::function<void(CarController&)>& prepare,
                          const content::ChassisLayout& layout, const content::Handling& handling) {
    // The settings asset is shared, so it is registered just for the first car that finds it
    // absent.
    if (!Assets::Find<Vantor::Settings>("Settings")) content::RegisterVehicleSettings();
    const auto build = [&](SceneObject& root) {
        root.SetLayer(KorvelStudios::Layers::kVehicle);
        CarController& car = content::AddChassis(root, layout, handling);
        car.StartEngineInAwake = true;
        // Raised by half its height, so the underside of the box lies at the root's origin.
        SceneObject& body = root.AddChild("Body", kUp * (layout.height / 2));
        body.transform().SetLocalScale({layout.width, layout.height, layout.length});
        body.Add<MeshRenderer>(MeshTools::Cube(), Material::Lit());
        // Runs last, so it can change anything that the lines above have set up.
        if (prepare) prepare(car);
    };
    return *Template{"Car", build}.Instantiate(pose.position, pose.rotation).Get<CarController>();
}

Pedals& TakeTheWheel(CarController& car) {
    Pedals& pedals = car.object().Add<Pedals>();
    car.CarControl = pedals;
    car.IsPlayerVehicle = true;
    return pedals;
}

void Launch(CarController& car, float speed) {
    car.transform().SetPose(kZero, kIdentity);
    car.RB().SetAngularVelocity(kZero);
    car.SetCurrentGear(1);
    // Long enough for the wheels to spin up and the gearbox to find its gear.
    for (int step = 0; step < 150; ++step) {
        // Pinning x and z before every step lets the wheels roll at full speed while the car stays
        // within one step of the origin. The height is left to the suspension.
        car.RB().SetPosition(kUp * car.RB().Position().y);
        car.RB().SetVelocity(kForward * speed);
        Simulate(Time::kFixedStep);
    }
}

bool SimulateUntil(const std::function<bool()>& condition, float limitSeconds) {
    return PlayUntil(condition, limitSeconds, Time::kFixedStep);
}

}  // namespace test
