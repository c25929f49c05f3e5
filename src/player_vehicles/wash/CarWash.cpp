/*
 * Runs a visit to the car wash, from driving into the bay to driving out. CarWashLocation fades,
 * parks the car and hands over to CarWashManager, which pauses the game, sets the price and runs
 * the wash. CarWashAnimation moves the washer around the car meanwhile. The visit's state is
 * static in the manager, with currentCarWash pointing back at the bay, and its Exit saves before
 * the bay lets the car go. CarWash is a separate trigger that washes a passing vehicle at once,
 * without a visit.
 */
#include "player_vehicles/wash/CarWash.h"

#include "art/people/People.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "places/Hooks.h"
#include "places/triggers/DetectTrigger.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/wash/CarWashUI.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"
#include "shell/Hooks.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/flow/SequenceEvent.h"
#include "shell/profile/GameMain.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/player/PlayerController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

void RefreshScreen() {
    if (CarWashUI::instance) CarWashUI::instance->UpdateUI();
}

Ref<Transform> Descendant(const SceneObject& root, std::string_view name) {
    // Inactive objects are searched too, since the hose and the cloth are switched off in some
    // poses.
    for (const Ref<Transform>& transform : root.GetAllInChildren<Transform>(Inactive::Include))
        if (transform->object().Name() == name) return transform;
    return nullptr;
}

}  // namespace

// The washer

void CarWashAnimation::Initialize() {
    initialized_ = true;
    animatorWasher = npcWasher->GetInChildren<Animator>(Inactive::Include);
    // The game stands still during a wash; the washer does not.
    if (animatorWasher) animatorWasher->clock = Animator::Clock::Real;
    if (const auto holder = Descendant(*npcWasher, "mangueira_pano"))
        mangueira = Descendant(holder->object(), "mangueira");
    if (const auto jet = npcWasher->GetInChildren<ParticleSystem>(Inactive::Include)) mangueiraParticle = jet->object();
    // Without a child named "pano", the first mesh under the hand serves as the cloth.
    if (rightHand) {
        pano = Descendant(rightHand->object(), "pano");
        if (!pano)
            if (const auto mesh = rightHand->object().GetInChildren<MeshRenderer>(Inactive::Include))
                pano = mesh->transform();
    }
}

void CarWashAnimation::UpdateNpc() {
    if (!VehicleController || !npcWasher) return;
    const Transform& car = VehicleController->transform();
    const Vec3 p = car.Position(), right = car.Right(), forward = car.Forward();
    const float yaw = car.EulerAngles().y;
    // The whole car's, from all that it is drawn with.
    Bounds bounds;
    for (const Ref<MeshRenderer>& part : VehicleController->GetAllInChildren<MeshRenderer>()) {
        const Bounds drawn = part->WorldBounds();
        // An empty box has no extent to add, so it is left out of the car's.
        if (drawn.Empty()) continue;
        bounds.min = glm::min(bounds.min, drawn.min);
        bounds.max = glm::max(bounds.max, drawn.max);
    }
    const Vec3 size = bounds.Size(), centre = bounds.Center() - p;
    Vec3 at;
    float facing = yaw;
    const char* state = art::People::kHosing;
    switch (washerState) {
        case NpcWasherState::Lavando:
            // Half the car's width plus a gap: for a car 2 units wide he stands 3.15 to the left
            // of its position, turned 90 degrees from its heading to face it.
            at = p - right * (size.x / 2.f + 2.15f);
            facing = yaw + 90.f;
            break;
        case NpcWasherState::PassandoPano:
            at = p - forward * 0.2f + right * (size.x / 2.f + 0.32f);
            facing = yaw - 90.f;
            state = art::People::kWiping;
            break;
        case NpcWasherState::PassandoPanoBaixo:
            // The bounds' centre is added as it is, not turned with the car.
            at = Vec3(p.x + centre.x, p.y, p.z + centre.z) - right * 0.2f + forward * (size.z / 2.f + 0.45f);
            facing = yaw - 180.f;
            state = art::People::kWipingLow;
            break;
    }
    npcWasher->transform().SetPose(at, Euler(0.f, facing, 0.f));
    if (animatorWasher) animatorWasher->Play(state);
    // Hose and cloth exclude each other: the hose and its jet show while he is hosing, the cloth
    // in both wiping poses.
    const bool wiping = washerState != NpcWasherState::Lavando;
    if (pano) pano->object().SetActive(wiping);
    if (mangueira) mangueira->object().SetActive(!wiping);
    if (mangueiraParticle) mangueiraParticle->SetActive(!wiping);
}

void CarWashAnimation::PositionIdleNpc() {
    if (!initialized_) Initialize();
    washerState = NpcWasherState::Lavando;
    // UpdateNpc turns the jet on for this pose, so the jet has to be switched off after it, not
    // before.
    UpdateNpc();
    npcWasher->SetActive(true);
    if (mangueira) mangueira->object().SetActive(true);
    if (mangueiraParticle) mangueiraParticle->SetActive(false);
    if (pano) pano->object().SetActive(false);
}

void CarWashAnimation::StartNpcAnimation() {
    if (!initialized_) Initialize();
    npcWasher->SetActive(true);
    // Ends a cycle that is still running, or two would change the pose in turn.
    StopAllRoutines();
    Run(Tick());
}

void CarWashAnimation::StopNpcAnimation() {
    StopAllRoutines();
    if (npcWasher) npcWasher->SetActive(false);
}

Routine CarWashAnimation::Tick() {
    UpdateNpc();
    co_await RealSeconds(kPoseSeconds);
    for (;;) {
        // Near the end of the wash he keeps his pose, so no new turn begins that would be cut
        // short. Before that he goes from hosing to wiping the side, to wiping low, and back to
        // hosing.
        if (CarWashManager::percentWash < kLastTurn)
            washerState = washerState == NpcWasherState::Lavando        ? NpcWasherState::PassandoPano
                          : washerState == NpcWasherState::PassandoPano ? NpcWasherState::PassandoPanoBaixo
                                                                        : NpcWasherState::Lavando;
        UpdateNpc();
        co_await RealSeconds(kPoseSeconds);
    }
}

// The wash

void CarWashManager::Enter() {
    const Ref<SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
    vehicleDirtSystem = car ? car->Get<VehicleDirtSystem>() : nullptr;
    // No new dirt may settle during the visit; Exit allows it again.
    if (vehicleDirtSystem) vehicleDirtSystem->canDirt = false;
    Initialize();
    // The game stands still for the whole visit; the washer and the progress go on real time.
    PauseGameManager::SetPaused(true);
    ShellHooks::PauseMusic();
    // Must follow Initialize, which clears the flag.
    InsideCarWash = true;
}

void CarWashManager::Initialize() {
    percentWash = 0.f;
    // Kept for the whole visit: the price is worked out from it, and ExitUnpaid puts it back.
    dustBefore = vehicleDirtSystem ? vehicleDirtSystem->dirtPercent() : 0.f;
    carWashState = dustBefore < kCleanEnough ? CarWashState::IsClean : CarWashState::CanWash;
    // The price grows with the dirt and is cut to a whole number: at a dirt level of 0.5 it is
    // half of kFullPrice.
    WashPrice = int(dustBefore * float(kFullPrice));
    InsideCarWash = false;
}

void CarWashManager::StartWash() {
    carWashState = CarWashState::Washing;
    if (currentCarWash && currentCarWash->carWashAnimation) currentCarWash->carWashAnimation->StartNpcAnimation();
    RefreshScreen();
    const float dust = vehicleDirtSystem ? vehicleDirtSystem->dirtPercent() : 0.f;
    // The dirtier the car, the longer the wash. A very short one, or one without a bay to carry
    // the tween, is completed at once.
    const float seconds = dust * kFullSeconds;
    if (seconds < kShortestWash || !currentCarWash) return CompleteWash();
    // The tween is tied to the bay's transform, which is how CompleteWashInstantFree finds it to
    // stop it.
    Tween::Value(currentCarWash->transform(), 0.f, 1.f, seconds,
                 [dust](float progress) {
                     percentWash = progress;
                     // Fades from the level at the start, not from the current one, so the dirt
                     // falls evenly: from 0.8 it is 0.6 after a quarter of the wash.
                     if (vehicleDirtSystem) vehicleDirtSystem->SetDirtLevel(Lerp(dust, 0.f, progress));
                     RefreshScreen();
                 })
        .SetEase(Ease::Linear)
        .OnComplete(CompleteWash);
}

void CarWashManager::CompleteWash() {
    // Reached from the tween's end, from a wash too short to show, and from
    // CompleteWashInstantFree. It sets the final values itself, so it does not rely on the tween
    // having run.
    carWashState = CarWashState::Completed;
    percentWash = 1.f;
    if (vehicleDirtSystem) vehicleDirtSystem->SetDirtLevel(0.f);
    if (currentCarWash && currentCarWash->carWashAnimation) currentCarWash->carWashAnimation->StopNpcAnimation();
    RefreshScreen();
}

void CarWashManager::CompleteWashInstantFree() {
    WashPrice = 0;
    // The tween is stopped before completing, or its next step would set percentWash and the dirt
    // back to a halfway value.
    if (currentCarWash) Tween::KillAll(currentCarWash->transform());
    CompleteWash();
}

void CarWashManager::ExitUnpaid() {
    // The old dirt has to be back before Exit, which saves the level it finds.
    if (vehicleDirtSystem) vehicleDirtSystem->SetDirtLevel(dustBefore);
    Exit();
}

void CarWashManager::Exit() {
    if (vehicleDirtSystem) {
        // The dirt is stored before the game is saved, so that this save includes it.
        vehicleDirtSystem->SaveData();
        vehicleDirtSystem->canDirt = true;
    }
    GameMain::Save();
    InsideCarWash = false;
    if (currentCarWash) currentCarWash->Exit();
}

// The bay

bool CarWashLocation::CanEnter() const {
    // isPlayerEnter refuses a second entry while a visit is under way.
    return !PlacesHooks::IsWorking() && PlacesHooks::IsPlayerInVehicle() && !isPlayerEnter;
}

void CarWashLocation::OnEnterTrigger(DetectTrigger&) {
    LocationsManager::Arrive(*this);
}

void CarWashLocation::OnExitTrigger(DetectTrigger& detectTrigger) {
    LocationsManager::Leave(*this);
    Log::Info("Saiu do local de lavar o carro {}", detectTrigger.object().Name());
}

void CarWashLocation::Enter() {
    if (!CanEnter()) return;
    // Set before the fade begins, so that another call during the fade is turned away by CanEnter.
    isPlayerEnter = true;
    if (worldIcon) worldIcon->SetActive(false);
    // The washer needs the car before ParkInTheBay poses him; without one UpdateNpc does nothing.
    if (carWashAnimation) carWashAnimation->VehicleController = PlayerCarManager::player_targetVehicle.gameObject();
    // Bound to the bay: a scene left meanwhile drops what is left of it.
    SequenceEvent::DoFadeTransition(
        this, [this] { ParkInTheBay(); },
        [] {
            if (CarWashUI::instance) CarWashUI::instance->Open();
        });
}

void CarWashLocation::ParkInTheBay() {
    const VehicleComponents car = PlayerCarManager::player_targetVehicle;
    if (const Ref<SceneObject> object = car.gameObject()) {
        // Has no effect if the player already drives this car. Otherwise it allows him to get out,
        // which is why CanExitFromCar is cleared further down and not before.
        PlayerCarManager::EnterVehicle(*object);
        PlayerCarManager::SetVehiclePosition(car, vehiclePosition->Position(), vehiclePosition->Rotation());
        if (const auto controller = object->Get<Vantor::CarController>()) controller->StopEngine();
    }
    if (Vantor::PlayerController::Instance) Vantor::PlayerController::Instance->CanExitFromCar = false;
    if (washObjects) washObjects->SetActive(true);
    if (carWashAnimation) carWashAnimation->PositionIdleNpc();
    Tween::Delay(this, kCameraSwapDelay, [this] {
        // The manager reaches the washer and the way out through this pointer, so it is set before
        // the visit starts.
        CarWashManager::currentCarWash = this;
        CarWashManager::Enter();
        SwapCameras(true);
    });
}

void CarWashLocation::Exit() {
    isPlayerEnter = false;
    SequenceEvent::DoFadeTransition(
        this,
        [this] {
            // Undoes ParkInTheBay during the fade: getting out is allowed again, the props go and
            // the game runs on. The cameras change back after the same short delay as on the way
            // in.
            if (Vantor::PlayerController::Instance) Vantor::PlayerController::Instance->CanExitFromCar = true;
            if (washObjects) washObjects->SetActive(false);
            PauseGameManager::SetPaused(false);
            Tween::Delay(this, kCameraSwapDelay, [this] { SwapCameras(false); });
        },
        [this] {
            if (worldIcon) worldIcon->SetActive(true);
        });
}

void CarWashLocation::SwapCameras(bool toBay) {
    // The driving camera and the bay's take turns: one goes off as the other comes on.
    if (const auto rig = Vantor::CameraController::CurrentCameraController) rig->object().SetActive(!toBay);
    if (washCamera) washCamera->SetActive(toBay);
}

void CarWashLocation::OnDestroy() {
    // The visit ends with its bay.
    if (CarWashManager::currentCarWash == this || isPlayerEnter) CarWashManager::InsideCarWash = false;
}

void CarWash::OnEnterTrigger(DetectTrigger& detectTrigger) {
    // Triggers set off by something other than a vehicle are ignored, and a vehicle without a dirt
    // system passes unchanged.
    if (!detectTrigger.isVehicle || !detectTrigger.vehicleController) return;
    if (const auto dirt = detectTrigger.vehicleController->object().Get<VehicleDirtSystem>()) dirt->FastWash();
}

}  // namespace KorvelStudios
