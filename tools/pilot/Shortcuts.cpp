#include "pilot/Shortcuts.h"

#include "characters/PlayerOnFoot.h"
#include "engine/core/Time.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "places/checkpoints/CheckpointJob.h"
#include "player_vehicles/fuel/FuelStationLocation.h"
#include "player_vehicles/fuel/FuelSystem.h"
#include "player_vehicles/player_car/PlayerCarManager.h"

using namespace engine;
using namespace KorvelStudios;

namespace pilot {
namespace {

void ArriveAt(Pose pose) {
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerOwnVehicle, pose.position + kUp * 0.15f,
                                         pose.rotation);
}

void StandByTheCar() {
    const Pose car = PlayerCarManager::playerOwnVehicle.transform()->WorldPose();
    PlayerOnFoot::Teleport(car.position + car.rotation * kLeft * 2.f, kIdentity);
}

void AdvanceRide(TaxiJobManager& taxi, Random& random) {
    if (taxi.state == JobState::None) {
        taxi.CREATE_TAXI_JOB_ROUTE();
        if (!taxi.avaliableJobs.empty() && random.Chance(0.5f)) taxi.RequestStartTaxiJob(taxi.avaliableJobs.back());
        return;
    }
    for (const auto& stop : {taxi.currentJob->PASSENGER_checkpoint, taxi.currentJob->DESTINY_checkpoint})
        if (stop->isEnabled) return ArriveAt(stop->transform().WorldPose());
}

}  // namespace

void TakeShortcut(Random& random) {
    const Ref<TaxiJobManager> taxi = TaxiJobManager::Instance();
    if (!taxi || !PlayerCarManager::playerOwnVehicle || Time::Scale() == 0.f) return;
    if (!PlayerCarManager::IsPlayerInVehicle()) return StandByTheCar();

    const float draw = random.Value();
    if (draw < 0.8f) {
        AdvanceRide(*taxi, random);
    } else if (draw < 0.9f) {
        const Pose pump = FuelStationLocation::mainFuelLocation->transform().WorldPose();
        ArriveAt({pump.position + kDown, pump.rotation});
    } else {
        PlayerCarManager::playerOwnVehicle.gameObject()->Get<FuelSystem>()->SetFuelPercentage(0.f);
    }
}

}  // namespace pilot
