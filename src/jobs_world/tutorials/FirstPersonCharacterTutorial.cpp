/*
 * Leads the player through the on-foot buttons, then to the car, then to the enter button, and
 * stores the progress under one key. Overlay taps and arrival at the car both lead to StepLogic,
 * which picks what to show from buttonsStep, goToVehicle.state and currentPart, while Update
 * watches the walk. Finish ends the tour and saves the static flag that the job tutorial waits
 * for.
 */
#include "jobs_world/tutorials/FirstPersonCharacterTutorial.h"

#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "jobs_world/tutorials/TutorialSave.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/flow/SequenceEvent.h"

using namespace engine;

namespace KorvelStudios {
namespace {

constexpr float kStartDelay = 1.f, kEnterButtonDelay = 0.3f;  // real seconds
constexpr float kMarkerAboveCar = 0.5f;                       // metres
constexpr std::string_view kWalkMessage = "Ande até o veículo";

}  // namespace

void FirstPersonCharacterTutorial::Start() {
    // Both flags are static and outlive the scene, so they are set anew here, isFinishedTutorial
    // by Load.
    isShowed = false;
    Load();
    if (isFinishedTutorial) return SetEnabled(false);
    OnStartTutorial();
}

void FirstPersonCharacterTutorial::OnStartTutorial() {
    isShowed = true;
    SequenceEvent::CallDelay(
        this,
        [this] {
            if (!TutorialUI::instance) return;
            TutorialUI::instance->Open();
            TutorialUI::onTap.Connect(this, &FirstPersonCharacterTutorial::OnTap);
            PlayerCarManager::OnEnterVehicle.Connect(this, &FirstPersonCharacterTutorial::OnEnterVehicle);
            Load();
            StepLogic();
        },
        kStartDelay);
}

void FirstPersonCharacterTutorial::OnDisable() {
    TutorialUI::onTap.Disconnect(this);
    PlayerCarManager::OnEnterVehicle.Disconnect(this);
    if (goToVehicle.vehicleIndicator) goToVehicle.vehicleIndicator->object().SetActive(false);
}

// goToVehicle.state is not stored. A tour broken off during the walk comes back with the buttons
// done and state 0, and so gives the walk message again.
void FirstPersonCharacterTutorial::Load() {
    const Json stored = TutorialSave::Read(kSaveKey);
    buttonsStep = TutorialSave::Counter(stored, "buttonsStep");
    currentPart = stored["currentPart"].AsText();
    isFinishedTutorial = stored["finished"].AsBool();
}

void FirstPersonCharacterTutorial::Save() const {
    Json stored = TutorialSave::Write(kSaveKey);
    stored.Set("buttonsStep", buttonsStep);
    stored.Set("currentPart", currentPart);
    stored.Set("finished", isFinishedTutorial);
    TutorialSave::Save();
}

// With three buttons, steps 0 to 2 each show one; the third tap makes buttonsStep 3 and starts the
// walk. The next tap closes the message, arrival shows the enter button, and the tap after that
// finishes.
void FirstPersonCharacterTutorial::StepLogic() {
    TutorialUI* overlay = TutorialUI::instance.Get();
    if (!overlay) return;
    Save();
    if (buttonsStep < std::ssize(interfaceButtons)) {
        overlay->ShowEntry(interfaceButtons[buttonsStep]);
    } else if (goToVehicle.state == 0) {
        goToVehicle.state = 1;
        goToVehicle.vehicleIndicator = overlay->vehicleMarker;
        overlay->Open();
        overlay->SetMessage(kWalkMessage);
        currentPart = kGoToVehicle;
    } else if (goToVehicle.state == 1) {
        // The state stays 1, so Update goes on placing the marker during the walk.
        overlay->Close();
    } else if (currentPart == kEnterVehicleButton) {
        overlay->ShowEntry(enterVehicleButton);
        // With the part cleared and the state at 2, the next tap falls through to Finish.
        currentPart.clear();
    } else {
        return Finish();
    }
    Save();
}

void FirstPersonCharacterTutorial::Finish() {
    if (TutorialUI::instance) TutorialUI::instance->Close();
    TutorialUI::onTap.Disconnect(this);
    PlayerCarManager::OnEnterVehicle.Disconnect(this);
    isFinishedTutorial = true;
    Save();
    SetEnabled(false);
}

void FirstPersonCharacterTutorial::OnTap() {
    ++buttonsStep;
    StepLogic();
}

void FirstPersonCharacterTutorial::OnEnterVehicle(engine::Ref<Vantor::VehicleController>) {
    // Getting in by key or pad, past the overlay, ends the tour: left open, the overlay would keep the game frozen
    // with the driver half-way into his seat.
    Finish();
}

// Projects a point half a metre above the car onto the screen and converts it to overlay
// coordinates. The camera is looked up once and then kept.
bool FirstPersonCharacterTutorial::PlaceMarker() {
    const Ref<Transform> car = PlayerCarManager::playerOwnVehicle.transform();
    if (!goToVehicle._camera) goToVehicle._camera = Camera::Main();
    const Ref<ui::RectTransform> marker = goToVehicle.vehicleIndicator;
    if (!car || !goToVehicle._camera || !marker || !TutorialUI::instance) return false;
    const Vec3 screen = goToVehicle._camera->WorldToScreenPoint(car->Position() + kUp * kMarkerAboveCar);
    // Behind the camera the point would show mirrored.
    marker->object().SetActive(screen.z > 0.f);
    marker->SetAnchors(ui::kCenter, ui::kCenter);
    marker->SetAnchoredPosition(TutorialUI::instance->OverlayPoint({screen.x, screen.y}));
    return true;
}

void FirstPersonCharacterTutorial::Update() {
    if (goToVehicle.state != 1) return;
    // Skipped while the scene has no car or no camera yet.
    if (!PlaceMarker()) return;
    const Ref<CharacterEnterExitVehicleManager> walker = CharacterEnterExitVehicleManager::Find();
    if (!walker || !walker->nearVehicle()) return;
    // Leaving state 1 before the delay stops Update at its first test, so the enter button is
    // queued only once.
    goToVehicle.state = 2;
    goToVehicle.vehicleIndicator->object().SetActive(false);
    currentPart = kEnterVehicleButton;
    // The on-foot controls show the enter button a moment after the car comes in reach.
    SequenceEvent::CallDelay(
        this,
        [this] {
            // The player may have got in during the 0.3 seconds. Finish has then run already, and
            // StepLogic would open the overlay again.
            if (!isFinishedTutorial) StepLogic();
        },
        kEnterButtonDelay);
}

}  // namespace KorvelStudios
