/*
 * Plays a job's fade around two callbacks: the car is braked and its pose read at once, the pose
 * is written back at black, and control returns at the end.
 */
#include "jobs_world/jobs/JobTransition.h"

#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;

namespace KorvelStudios {

void HoldPlayerCar(bool held) {
    if (Vantor::PlayerController::Instance) Vantor::PlayerController::Instance->ForceStopCar(held);
}

void PlayJobTransition(Owner owner, std::function<void()> OnBlackScreen, std::function<void()> OnResume,
                       TransitionCar remembered) {
    HoldPlayerCar(true);
    // Only DrivenOrOwnCar asks about being on foot; Driven uses the controlled vehicle either way.
    const bool onFoot = remembered == TransitionCar::DrivenOrOwnCar && !PlayerCarManager::IsPlayerInVehicle();
    const VehicleComponents car =
        onFoot ? PlayerCarManager::playerOwnVehicle : PlayerCarManager::playerControlledVehicle;
    const Pose pose = car ? car.transform()->WorldPose() : Pose{};

    const auto atBlack = [=] {
        PauseGameManager::SetPaused(true);
        PlayerCarManager::SetVehiclePosition(car, pose.position, pose.rotation);
        // Runs after the car is back in place, so a callback that moves the car elsewhere has the
        // last word.
        if (OnBlackScreen) OnBlackScreen();
    };
    const auto atEnd = [=] {
        PauseGameManager::SetPaused(false);
        HoldPlayerCar(false);
        if (OnResume) OnResume();
    };
    SequenceEvent::DoFadeTransition(owner, atBlack, atEnd);
}

}  // namespace KorvelStudios
