/*
 * Gives scripts the steps that put the player's car somewhere, prepare its speed, fuel, bonus and
 * taxi work, and check what a ride paid. The steps and readings look the car and the ride up anew
 * through Car() and Ride() at each use, so nothing is kept between them. Both end in Fail when
 * there is nothing to return, so a ride must have been accepted before its spots, collisions or
 * metres are used. The placing steps work out a Pose and leave the move itself to Place.
 */
#include <fmt/ranges.h>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "pilot/Pilot.h"
#include "pilot/Widgets.h"
#include "places/checkpoints/CheckpointJob.h"
#include "places/locations/VehicleCustomsLocation.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/wash/CarWash.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "vehicle/body/CarController.h"
#include "vehicle/jobs/VehicleJob.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;
using Vantor::CarController, Vantor::PlayerController;

namespace pilot {

// Defined in DeliverySteps.cpp outside the unnamed namespace, so it is declared outside this
// file's one too; inside, it would name another function, local to this file, and the link would
// fail.
Pose DeliverySpot(std::string_view spot);

namespace {

/// The one being driven, else the one that the world follows.
CarController& Car() {
    // A missing PlayerController and one without a car both fall through to the targeted vehicle,
    // so the steps also work while nobody drives.
    Ref<CarController> car = PlayerController::Instance ? PlayerController::Instance->Car() : nullptr;
    if (!car) car = PlayerCarManager::player_targetVehicle.controller.As<CarController>();
    if (!car) Fail("the player has no car here");
    return *car;
}

FuelSystem& Tank() {
    return *Car().object().Get<FuelSystem>();
}

// expect-fare reads the ride through here after it has ended, so that step has to run while the
// manager still holds the job.
TaxiJob& Ride() {
    const auto manager = TaxiJobManager::Instance();
    if (!manager || !manager->currentJob) Fail("no ride was accepted");
    return *manager->currentJob;
}

// SetVehiclePosition takes a record and not a controller, so one is filled for this call alone.
// The car goes 0.15 above the pose, and two frames run before the next step can look at it.
void Place(Pose pose) {
    VehicleComponents car;
    car.SetVehicle(Car().object());
    PlayerCarManager::SetVehiclePosition(car, pose.position + kUp * 0.15f, pose.rotation);
    RunFrames(2);
}

/// Checks the receipt and the profile of a new player after a first ride, against the tariff worked out anew.
const Step expectFare("expect-fare TIMES", [](const Line& line) {
    constexpr int kStartingMoney = 800, kStartingXp = 100;
    const auto times = [](int amount, float factor) { return RoundToInt(float(amount) * factor); };
    // Each stage is rounded before the next, since one product rounded at the end could differ by
    // one. 2000 metres give 350, and two collisions take a fifth off, leaving 280. That makes 336
    // in money, and in experience 84, then 101.
    const int fare = times(RoundToInt(0.175f * Ride().RouteInfo.TOTAL_DISTANCE),
                           1.f - float(Ride().GameplayInfo.PLAYER_COLLISIONS) / 10.f);
    const int money = times(fare, 1.2f), xp = times(times(fare, 0.3f), 1.2f), payouts = int(line.Number(0));
    // A payout of zero fails whatever the receipt shows, so ten collisions, which bring the factor
    // down to 0, cannot pass.
    if (money <= 0 || !IsTextVisible(fmt::format("+ $ {}", money))) Fail("the receipt does not show {}", money);

    // Each level above the first has added its own money, once, whatever TIMES is. With 336 and
    // 101 per payout, TIMES 2 at level 1 expects 1472 in money and 302 in experience.
    const int levelMoney = (LevelManager::currentLevel() - 1) * LevelManager::kMoneyPerLevel;
    const std::pair expected(kStartingMoney + payouts * money + levelMoney, kStartingXp + payouts * xp);
    const std::pair actual(GameDataHandle::Money(), GameDataHandle::XP());
    // Compared as pairs so that one failure shows both amounts; fmt/ranges.h is what lets fmt
    // print a pair.
    if (actual != expected) Fail("money and experience are {}, against {}", actual, expected);
});

// Set-up steps

const Step placeCar("place-car X Y Z [HEADING]", [](const Line& line) {
    Place({{line.Number(0), line.Number(1), line.Number(2)}, Euler(0.f, line.Number(3, 0.f), 0.f)});
});

Pose WorkshopEntrance() {
    const auto entrances = Scenes::FindAll<VehicleCustomsLocation>();
    if (entrances.empty()) Fail("this scene has no workshop");
    // In the ring, facing the door.
    const Pose door = entrances.front()->transform().WorldPose();
    // One unit below the location's origin, with a half turn about its own up axis, so the car
    // looks against the location's forward direction.
    return {door.position + kDown, door.rotation * Euler(0.f, 180.f, 0.f)};
}

Pose WashBay() {
    const auto bays = Scenes::FindAll<CarWashLocation>();
    if (bays.empty()) Fail("this scene has no car wash");
    return bays.front()->transform().WorldPose();
}

/// At a spot that differs from run to run or with the town's plan, or so many metres short of it.
const Step placeCarAt("place-car-at pump|pick-up|destination|collect|stop|workshop|wash [BACK]", [](const Line& line) {
    const std::string& spot = line.Text(0);
    // The collect and stop spots need an accepted delivery, pick-up and destination an accepted
    // ride; the workshop and the wash need only their location in the scene.
    const bool delivery = spot == "collect" || spot == "stop", place = spot == "workshop" || spot == "wash";
    if (spot != "pump" && spot != "pick-up" && spot != "destination" && !delivery && !place)
        Fail("there is no such spot");
    Pose pose;
    if (place) {
        pose = spot == "wash" ? WashBay() : WorkshopEntrance();
    } else {
        pose = delivery         ? DeliverySpot(spot)
               : spot == "pump" ? FuelStationLocation::mainFuelLocation->transform().WorldPose()
                                : (spot == "pick-up" ? Ride().PASSENGER_checkpoint : Ride().DESTINY_checkpoint)
                                      ->transform()
                                      .WorldPose();
        // The pump's pose is only lowered by one, while a checkpoint's is moved two to its own
        // right. Workshop and wash poses skip this, as their helpers return them ready.
        pose.position += spot == "pump" ? kDown : pose.rotation * kRight * 2.f;
    }
    // Measured along the final rotation, so BACK 10 leaves the car ten metres behind the spot and
    // still heading for it; at the workshop that is after the half turn.
    pose.position += pose.rotation * kBack * line.Number(1, 0.f);
    Place(pose);
});

const Step seedOffers("seed-offers COUNT", [](const Line& line) {
    for (int i = 0; i < int(line.Number(0)); ++i) TaxiJobManager::Instance()->CREATE_TAXI_JOB_ROUTE();
});

// Overwrites the count that expect-fare reads, and does not add to it: 3 leaves seven tenths of
// the fare.
const Step seedCrashes("seed-crashes COUNT",
                       [](const Line& line) { Ride().GameplayInfo.PLAYER_COLLISIONS = int(line.Number(0)); });

// Replaces whatever bonus the car had. WithBonuses in DeliverySteps.cpp reads the same field but
// does not accept the Taxi type, so this adds nothing to a delivery's pay.
const Step seedBonus("seed-bonus SHARE", [](const Line& line) {
    Car().object().Get<VehicleJob>()->vehicleBonus = {VehicleJob::VehicleBonusType::Taxi, line.Number(0)};
});

// From km/h to metres per second, so 72 sets 20. The whole velocity is replaced, including any
// sideways or falling part.
const Step launchCar("launch-car KMH", [](const Line& line) {
    Car().RB().SetVelocity(Car().transform().Forward() * (line.Number(0) / 3.6f));
});

const Step seedFuel("seed-fuel SHARE", [](const Line& line) { Tank().SetFuelPercentage(line.Number(0)); });

// Turned back into km/h, the unit that launch-car takes.
const Reading speed("car.speed", [] { return Car().CurrentSpeed() * 3.6f; });
const Reading x("car.x", [] { return Car().transform().Position().x; });
const Reading y("car.y", [] { return Car().transform().Position().y; });
const Reading z("car.z", [] { return Car().transform().Position().z; });
const Reading gear("car.gear", [] { return Car().CurrentGear(); });
const Reading engineOn("car.engine", [] { return Car().EngineIsOn(); });
const Reading held("car.held", [] { return Car().BlockControl; });
const Reading fuel("car.fuel", [] { return Tank().fuelPercentage(); });

const Reading working("job.running", [] { return JobsManager::IsWorking(); });
const Reading offers("taxi.offers", [] { return int(TaxiJobManager::Offers().size()); });
const Reading metres("taxi.metres", [] { return Ride().RouteInfo.TOTAL_DISTANCE; });
const Reading collisions("taxi.collisions", [] { return Ride().GameplayInfo.PLAYER_COLLISIONS; });

}  // namespace
}  // namespace pilot
