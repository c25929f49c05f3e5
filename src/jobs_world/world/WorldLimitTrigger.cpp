/*
 * Brings back a player who enters the trigger. Entering starts a routine that waits until the game
 * is neither paused nor frozen, then moves the player inside a fade transition. The underWorld
 * flag picks between dropping the vehicle onto the ground and stepping back towards the origin.
 */
#include "jobs_world/world/WorldLimitTrigger.h"

#include "characters/PlayerOnFoot.h"
#include "engine/physics/Physics.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/Layers.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

/// Some way back towards the origin, and facing it.
Pose SteppedBack(Vec3 position) {
    constexpr float kStep = 15.f, kLift = 0.5f;
    // Height is left out of the direction: from (300, 5, 400) it is (-0.6, 0, -0.8), which leads
    // to (291, 5.5, 388).
    const Vec3 inward = Normalized(Flat(-position));
    return {position + inward * kStep + kUp * kLift, LookRotation(inward)};
}

Ref<Vantor::VehicleController> TargetVehicle() {
    return PlayerCarManager::player_targetVehicle.controller;
}

void PutInVehicleAt(const Pose& pose) {
    PlayerCarManager::EnterVehicle(*TargetVehicle());
    PlayerCarManager::SetVehiclePosition(PlayerCarManager::player_targetVehicle, pose.position, pose.rotation);
}

}  // namespace

void WorldLimitTrigger::OnEnterTrigger(DetectTrigger&) {
    playerInsideTrigger = true;
    // Entering again replaces a routine that is still waiting, so two cannot move the player.
    StopAllRoutines();
    Run(Reposition());
}

void WorldLimitTrigger::OnExitTrigger(DetectTrigger&) {
    playerInsideTrigger = false;
    StopAllRoutines();
}

Routine WorldLimitTrigger::Reposition() {
    while (PauseGameManager::isGamePaused() || PauseGameManager::IsFreezed) co_await NextFrame();
    if (!playerInsideTrigger) co_return;
    SequenceEvent::DoFadeTransition(this, [this] {
        if (underWorld)
            CheckVehicleUnderWorld();
        else if (PlayerCarManager::IsPlayerInVehicle())
            RepositionPlayerVehicle();
        else
            RepositionPlayer();
    });
}

bool WorldLimitTrigger::CheckGroundOnPosition(Vec3 position, Vec3& OutPosition) {
    constexpr float kFromHeight = 200.f, kDepth = 500.f;
    // The ray runs from y = 200 down to -300 whatever the given height, so it finds ground above a
    // fallen car, and a bridge deck before the terrain under it.
    const auto hit = Physics::Raycast({position.x, kFromHeight, position.z}, kDown, kDepth,
                                      MaskOf(Layers::kTerrain, Layers::kBridge));
    OutPosition = hit ? hit->point : kZero;
    return hit.has_value();
}

void WorldLimitTrigger::CheckVehicleUnderWorld() {
    // Being on foot is not checked: such a player is put into the target vehicle too. If no ground
    // is found, the vehicle goes to the origin with its old rotation.
    if (!TargetVehicle()) return;
    Pose pose = TargetVehicle()->transform().WorldPose();
    // Level, however deep the car has fallen.
    if (const Vec3 lost = pose.position; CheckGroundOnPosition(lost, pose.position))
        pose.rotation = LookRotation(Flat(-lost));
    PutInVehicleAt(pose);
}

void WorldLimitTrigger::RepositionPlayerVehicle() {
    if (TargetVehicle()) PutInVehicleAt(SteppedBack(TargetVehicle()->transform().Position()));
}

void WorldLimitTrigger::RepositionPlayer() {
    const std::optional<Vec3> position = PlayerOnFoot::Position();
    if (!position) return;
    const Pose pose = SteppedBack(*position);
    PlayerOnFoot::Teleport(pose.position, pose.rotation);
}

}  // namespace KorvelStudios
