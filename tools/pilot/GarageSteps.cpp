#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "pilot/Pilot.h"
#include "player_vehicles/garage/CarRewardedLevelShowroom.h"
#include "player_vehicles/garage/ProfileRecords.h"
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "shell/network/TrustedTime.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

/// The company truck's task, which the energy job unlocks.
const VehicleTaskReward& TruckTask() {
    const auto catalogue = VehicleDatabase::instance();
    if (catalogue)
        for (const VehicleDatabase::VehicleItem& item : catalogue->vehicles)
            if (item.vehicleTaskReward) return *item.vehicleTaskReward;
    Fail("no vehicle of the catalogue has a task");
}

/// As if every rental of the garage had started so many minutes ago.
const Step seedRentalAge("seed-rental-age MINUTES", [](const Line& line) {
    const DateTime start = TrustedNow() - TimeSpan::FromMinutes(line.Number(0));
    int rented = 0;
    for (Json entry : VehicleDataManager::dataVehicles().Items())
        if (entry.Has("alg")) {
            entry.Set("algtm", ProfileRecords::TimeText(start));
            ++rented;
        }
    if (rented == 0) Fail("the garage has no rented vehicle");
    GameMain::Save();
});

/// Unlocks the truck as finishing its task does, that many seconds ago, or with no delivery time at all.
const Step seedTaskUnlock("seed-task-unlock SECONDS|untimed", [](const Line& line) {
    const VehicleTaskReward& task = TruckTask();
    if (line.Text(0) == "untimed") return task.UNLOCK_NOW();
    task.UNLOCK();
    const DateTime unlocked = TrustedNow() - TimeSpan::FromSeconds(line.Number(0));
    GameData::player["vehicle_tasks"][task.taskId].Set("unlocked_time", ProfileRecords::TimeText(unlocked));
    GameMain::Save();
});

/// Degrees about y of the car on the free cars' stand.
const Reading rewardHeading("reward.heading", []() -> Json {
    const auto showroom = CarRewardedLevelShowroom::instance;
    if (!showroom || !showroom->vehicleRB) return Json();
    const Vec3 ahead = showroom->vehicleRB->Rotation() * kForward;
    return Json(std::atan2(ahead.x, ahead.z) * 180.f / kPi);
});

const Reading carKey("car.key", []() -> Json {
    const auto controller = Vantor::PlayerController::Instance;
    const auto car = controller ? controller->Car() : nullptr;
    const auto data = car ? car->object().Get<VehicleData>() : nullptr;
    return data ? Json(data->key) : Json();
});

}  // namespace
}  // namespace pilot
