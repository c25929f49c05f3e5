#include "engine/core/Scene.h"
#include "engine/render/WorldText.h"
#include "pilot/Pilot.h"
#include "player_vehicles/customs/VehicleCustomsManager.h"
#include "player_vehicles/customs/VehicleWheelsManager.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/wash/CarWash.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles::Customs;

namespace pilot {
namespace {

/// What the player's car shows of its customs: the one in the world, else the one on the workshop's stand.
VehicleCustomsManager& Customs() {
    Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    Ref<VehicleCustomsManager> customs = car ? car->Get<VehicleCustomsManager>() : nullptr;
    if (!customs) {
        const auto all = Scenes::FindAll<VehicleCustomsManager>();
        if (!all.empty()) customs = all.front();
    }
    if (!customs) Fail("there is no player's car here");
    return *customs;
}

const Reading rim("car.rim", [] { return Json(Customs().wheels.vehicleWheels->currentWheel); });
const Reading rimSize("car.rim-size", [] { return Json(Customs().wheels.vehicleWheels->currentSize); });
const Reading plate("car.plate", [] {
    const auto& plates = Customs().plate.rearPlates;
    return Json(plates.empty() || !plates.front() ? std::string() : plates.front()->text);
});
const Reading frontPlate("car.front-plate", [] {
    const auto& plates = Customs().plate.frontPlates;
    return Json(!plates.empty() && plates.front() && plates.front()->object().ActiveInHierarchy());
});
const Reading box("car.speaker-box", [] {
    const auto& boxes = Customs().AudioSystem.somObjects;
    for (int i = 0; i < std::ssize(boxes); ++i)
        if (boxes[i].gameObject->ActiveSelf()) return Json(i);
    return Json(-1);
});
const Reading rideHeight("car.ride-height", [] { return Json(Customs().suspensions.frontWheels.target_height_value); });

const Reading washer("washer.state", [] {
    const auto bays = Scenes::FindAll<CarWashLocation>(Inactive::Include);
    if (bays.empty() || !bays.front()->carWashAnimation) Fail("this scene has no car wash");
    return Json(int(bays.front()->carWashAnimation->washerState));
});

const Step seedDust("seed-dust SHARE", [](const Line& line) {
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    const Ref<VehicleDirtSystem> dirt = car ? car->Get<VehicleDirtSystem>() : nullptr;
    if (!dirt) Fail("the player has no car that gathers dust");
    dirt->SetDirtLevel(line.Number(0));
    dirt->SaveData();
});

}  // namespace
}  // namespace pilot
