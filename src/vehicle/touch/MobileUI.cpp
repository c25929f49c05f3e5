/*
 * Shows one touch scheme at a time and passes button clicks to the car's input or to the
 * GameController. OnCreate prepares the schemes, then Start loads the settings and wires the
 * buttons. From then on the settings are read again whenever they are applied or the screen is
 * switched on.
 */
#include "vehicle/touch/MobileUI.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/Parameters.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/player/GameController.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/touch/ControlSchemes.h"

namespace Vantor {

using namespace engine;
using KorvelStudios::ControlsParameters;
using PlayerSettings = KorvelStudios::Settings::GameSettings;

void MobileUI::OnCreate() {
    // Every scheme is wired, including those about to be hidden, so that SelectControl only has to
    // switch objects on and off. UserInput must be set by now, since the connections keep their
    // own copy of it.
    for (const auto& scheme : AllControls) scheme->Init(UserInput);
}

void MobileUI::OnEnable() {
    // Before Start has run there is nothing to reload, as Start does the first load. Later on this
    // catches settings that were applied while the screen was off and disconnected.
    if (initialized_) LoadSettings();
    PlayerSettings::OnApplySettings.Connect(this, &MobileUI::LoadSettings);
}

void MobileUI::OnDisable() {
    PlayerSettings::OnApplySettings.Disconnect(this);
}

void MobileUI::Start() {
    initialized_ = true;
    LoadSettings();
    // Has to come before the exit button is set up, which asks this controller whether leaving the
    // car is allowed.
    if (!PlayerController) PlayerController = object().GetInParent<Vantor::PlayerController>();
    WireButtons();
    if (ExitFromCar) ExitFromCar->object().SetActive(PlayerController && PlayerController->CanExitFromCar);
}

void MobileUI::WireButtons() {
    const auto toInput = [this](const ButtonRef& button, void (CarControllerInput::*command)()) {
        // Only the button is checked here. UserInput is looked up at the click, so it must still
        // be set then.
        if (button) button->onClick.Connect(this, [this, command] { (*UserInput.*command)(); });
    };
    toInput(NextGearBtn, &CarControllerInput::NextGear);
    toInput(PrevGearBtn, &CarControllerInput::PrevGear);
    toInput(SwitchLightsBtn, &CarControllerInput::SwitchLights);
    toInput(SwitchLeftTurnSignalBtn, &CarControllerInput::SwitchLeftTurnSignal);
    toInput(SwitchRightTurnSignalBtn, &CarControllerInput::SwitchRightTurnSignal);
    toInput(SwitchAlarmBtn, &CarControllerInput::SwitchAlarm);
    toInput(ConnectTrailerBtn, &CarControllerInput::ConnectTrailer);
    toInput(ResetCarBtn, &CarControllerInput::ResetCar);
    toInput(ChangeViewBtn, &CarControllerInput::ChangeView);
    toInput(RestoreCarBtn, &CarControllerInput::RestoreCar);
    toInput(HornBtn, &CarControllerInput::Horn);
    toInput(OpenTrunkBtn, &CarControllerInput::OpenTrunk);

    const auto toGame = [this](const ButtonRef& button, void (GameController::*command)()) {
        if (!button) return;
        button->onClick.Connect(this, [command] {
            // Checked at each click and not when wiring, so the GameController may appear after
            // this screen does.
            if (GameController::Instance) (*GameController::Instance.*command)();
        });
    };
    toGame(RestartSceneBtn, &GameController::RestartScene);
    toGame(SetNextCarBtn, &GameController::SetNextCar);
}

void MobileUI::LoadSettings() {
    selectedIndex_ = ControlsParameters::control_scheme;
    SelectControl(selectedIndex_);
    if (manualGearPanel) manualGearPanel->SetActive(ControlsParameters::manual_transmission);
}

// An index outside the list hides all the schemes. Choosing the scheme that is already the only
// one showing leaves the steering alone.
void MobileUI::SelectControl(int index) {
    for (int i = 0; i < int(AllControls.size()); ++i) {
        SceneObject& scheme = AllControls[std::size_t(i)]->object();
        // The wheel and the tilt steer all the time, and would leave their last reading behind.
        if (i != index && scheme.ActiveSelf()) UserInput->SetSteer(0.f);
        scheme.SetActive(i == index);
        if (i == index && CurrentControlText) CurrentControlText->SetText(scheme.Name());
    }
}

void MobileUI::OnSelectNextControl() {
    // The upper bound is the last index, so stepping on from the last scheme comes back to the
    // first.
    selectedIndex_ = MathExtentions::Repeat(selectedIndex_ + 1, 0, int(AllControls.size()) - 1);
    Preferences::SetInt("MobileControlsIndex", selectedIndex_);
    SelectControl(selectedIndex_);
}

void MobileUI::ExitCar() {
    if (PlayerController) PlayerController->ExitFromCar();
}

void MobileUI::EnterLocation() {
    UserInput->SetEnterLocation(true);
}

}  // namespace Vantor
