/*
 * Holds the player's car and fades the interface out while a cutscene runs. TriggerCutscene stores
 * the cutscene in a static slot and holds the player at once; StartCutscene follows after the
 * lead-in, and OnFinishCutscene releases the player.
 */
#include "jobs_world/world/CutsceneManager.h"

#include "engine/core/Log.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/menu/GameUI.h"
#include "vehicle/player/PlayerController.h"

namespace KorvelStudios::Game::Cutscenes {

using namespace engine;

namespace {

constexpr float kLeadIn = 1.f, kAutoLength = 3.f;  // real seconds

void HoldPlayer(bool held) {
    if (const auto controller = PlayerCarManager::Vantor_PlayerController()) controller->ForceStopCar(held);
    GameUI::FadeUI(!held);
}

/// Through a copy, as the callback may trigger the next cutscene.
void Call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void CutsceneManager::OnCreate() {
    if (!Instance) Instance = this;
}

void CutsceneManager::TriggerCutscene(CutsceneLogic cutscene) {
    if (!Instance) return;
    currentCutscene = std::move(cutscene);
    HoldPlayer(true);
    Log::Info("Cutscene acionada");
    SequenceEvent::CallDelay(
        Instance, [] { Instance->StartCutscene(); }, kLeadIn);
}

void CutsceneManager::StartCutscene() {
    Call(currentCutscene.OnStart);
    Log::Info("Cutscene iniciada");
    // Without autoFinish nothing here ends the cutscene: the player stays held until
    // OnFinishCutscene is called.
    if (currentCutscene.autoFinish)
        SequenceEvent::CallDelay(
            this, [this] { OnFinishCutscene(); }, kAutoLength);
}

void CutsceneManager::OnFinishCutscene() {
    Log::Info("saiu da cutscene");
    // Released before OnFinish runs, so that a cutscene triggered from that callback keeps its own
    // hold on the player.
    HoldPlayer(false);
    OnExitCutScene();
}

void CutsceneManager::OnExitCutScene() {
    Call(currentCutscene.OnFinish);
    Log::Info("Cutscene finalizada");
}

}  // namespace KorvelStudios::Game::Cutscenes
