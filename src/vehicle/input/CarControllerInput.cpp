/*
 * Turns raw input into the values a car reads through ICarControl and into one-off commands for
 * the gearbox, lamps, horn and hooks. Initialize binds it to a vehicle; Update then eases the
 * steering, reads the look input and polls the sources. The keyboard or named bindings come first
 * and the gamepad after them, so the gamepad's values win in a frame where both are read.
 * isGamepad_ carries the choice of device from frame to frame. The polls and the public setters
 * write the same fields, so the last writer decides.
 */
#include "vehicle/input/CarControllerInput.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "shell/settings/Parameters.h"
#include "vehicle/Hooks.h"
#include "vehicle/ai/PositioningAIControl.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/common/Settings.h"
#include "vehicle/lights/CarLighting.h"
#include "vehicle/player/PlayerController.h"
#include "vehicle/sound/CarSFX.h"

namespace Vantor {

using namespace engine;
using KorvelStudios::ControlsParameters;

namespace {

constexpr float kLookStickThreshold = 0.01f;
constexpr float kTouchLookFactor = 2.f;
constexpr float kGamepadTrunkSpeedLimit = 15.f;  // m/s

// Outside the editor the platform alone decides. In the editor, a touch or a mouse press on a
// widget of the mobile layout suspends the desktop poll, which would otherwise overwrite what the
// widget sets through the setters.
bool ReadsDesktopSource() {
    if (!Device::IsEditor()) return !GameSettings::IsMobilePlatform();
    const bool pressingWidget = GameSettings::IsMobilePlatform() && Input::MouseHeld() &&
                                CarControllerInput::IsPointerOverUIObject(Input::MousePosition());
    return Input::TouchCount() == 0 && !pressingWidget;
}

}  // namespace

bool CarControllerInput::Initialize(Ref<VehicleController> vehicle) {
    InitializePlayer::Initialize(vehicle);
    if (const auto& car = Car()) {
        lighting_ = car->object().Get<CarLighting>();
        sound_ = car->object().GetInChildren<CarSFX>();
        // A car whose ICarControl component is a PositioningAIControl keeps its own control.
        if (!car->object().Get<ICarControl>().As<PositioningAIControl>()) car->CarControl = this;
        if (car->AutoStartEngine) car->StartEngine();
    }
    // Set outside the car branch, so a vehicle that is not a car is bound too; ResetCar and
    // RestoreCar need only Vehicle().
    instance = this;
    return IsInitialized();
}

void CarControllerInput::Uninitialize() {
    // Clears the link only while it still points here, so a control that has since taken over the
    // car stays in place.
    if (Car() && Car()->CarControl == this) Car()->CarControl = nullptr;
    instance = nullptr;
    enterLocation = false;
    lighting_ = nullptr;
    InitializePlayer::Uninitialize();
}

void CarControllerInput::OnEnable() {
    gamepadInputs.OpenMusicPlayer.enabled = gamepadInputs.NextMusic.enabled = gamepadInputs.PlayPauseMusic.enabled =
        gamepadInputs.PrevMusic.enabled = true;
}

void CarControllerInput::Update() {
    // The target is the one left by the last poll or setter, so what ReadSources reads below takes
    // effect in the next frame. At 10 per second, a frame of 0.02 s moves the steering by 0.2, and
    // centre to full lock takes 0.1 s.
    horizontal_ = MoveTowards(horizontal_, targetHorizontal_, HorizontalChangeSpeed * Time::Delta());
    ReadLook();
    ReadSources();
    // Written every frame, so a change of the setting reaches the gearbox while driving.
    if (Car()) Car()->Gearbox.AutomaticGearBox = !ControlsParameters::manual_transmission;
}

void CarControllerInput::ReadLook() {
    if (Time::Scale() == 0.f) {
        viewDelta_ = {};
        return;
    }
    const Vec2 lookPad = OnScreenInput::Axes("Pad X", "Pad Y");
    if (const Gamepad* pad = Input::CurrentGamepad(); isGamepad_ && pad) {
        manualCameraRotation_ = Length(pad->RightStick()) > kLookStickThreshold;
        // A resting stick leaves the old viewDelta_ in place; it does not count while
        // manualCameraRotation_ is false.
        if (!manualCameraRotation_) return;
        viewDelta_ = pad->RightStick();
    } else if (GameSettings::IsMobilePlatform() || Input::TouchCount() > 0) {
        manualCameraRotation_ = lookPad != Vec2(0.f);
        viewDelta_ = lookPad * kTouchLookFactor;
    } else if (RotateCameraWithMousePressed) {
        // The frame in which the mouse goes down is left out, so a drag turns the view from the
        // next frame on.
        manualCameraRotation_ = lookPad != Vec2(0.f) && !Input::MousePressed();
        viewDelta_ = manualCameraRotation_ ? lookPad : Vec2(0.f);
    } else {
        viewDelta_ = {Input::Axis(names.MouseX), Input::Axis(names.MouseY)};
    }
    viewDelta_ *= CameraController::isFirstPersonCamera ? ControlsParameters::fp_cam_veh_sensi
                                                        : ControlsParameters::tp_cam_veh_sensi;
}

void CarControllerInput::ReadSources() {
    const Gamepad* pad = Input::CurrentGamepad();
    if (pad && pad->sentInput) isGamepad_ = true;
    // Without the gamepad nothing would report its pedals as let go, and where the desktop poll
    // does not run they would stay pressed. Clearing isGamepad_ here also ensures that pad is not
    // null when ReadGamepad is called below.
    if (!pad && isGamepad_) {
        isGamepad_ = false;
        ReleaseControls();
    }
    if (ReadsDesktopSource()) {
        ReadDesktop();
        // A key press hands control back to the keyboard, in time to skip the gamepad poll of this
        // same frame.
        if (Input::AnyKeyPressed()) isGamepad_ = false;
    }
    if (isGamepad_) ReadGamepad(*pad);
}

void CarControllerInput::ReleaseControls() {
    targetHorizontal_ = acceleration_ = brakeReverse_ = 0.f;
    handBrake_ = false;
}

void CarControllerInput::ReadDesktop() {
    if (Input::KeyPressed(Key::H)) Horn();
    if (Input::KeyPressed(Key::U)) OpenTrunk();
    UseBindingsFromInputManager ? ReadNamedBindings() : ReadFixedKeys();
    if (Input::KeyPressed(Key::E)) enterLocation = true;
}

void CarControllerInput::ReadFixedKeys() {
    const float pedals = Input::Axis(keys.VerticalAxis);
    targetHorizontal_ = Input::Axis(keys.HorizontalAxis);
    // One axis serves both pedals: 0.6 gives 0.6 throttle and no brake, -0.6 gives no throttle and
    // 0.6 brake.
    acceleration_ = Clamp01(pedals);
    brakeReverse_ = Clamp01(-pedals);
    boost_ = Input::KeyHeld(keys.BoostKey);
    handBrake_ = Input::KeyHeld(keys.HandBrakeKey);
    pitch_ = Input::KeyHeld(keys.PichUpKey) ? 1.f : Input::KeyHeld(keys.PichDownKey) ? -1.f : 0.f;

    if (Input::KeyPressed(keys.NextGearKey)) NextGear();
    if (Input::KeyPressed(keys.PrevGearKey)) PrevGear();
    if (Input::KeyPressed(keys.SwitchLightsKey)) SwitchLights();
    if (Input::KeyPressed(keys.SwitchLeftTurnLightsKey)) SwitchLeftTurnSignal();
    if (Input::KeyPressed(keys.SwitchRightTurnLightsKey)) SwitchRightTurnSignal();
    if (Input::KeyPressed(keys.SwitchAlarmKey)) SwitchAlarm();
    if (Input::KeyPressed(keys.ConnectTrailerKey)) ConnectTrailer();
    if (Input::KeyPressed(keys.ChangeViewKey)) ChangeView();
    if (Input::KeyPressed(keys.EnterExitKey)) TryExitFromCar();
}

void CarControllerInput::ReadNamedBindings() {
    const Int2 dpad = ReadDpad();
    targetHorizontal_ = Input::Axis(names.SteerAxis);
    acceleration_ = Input::Axis(names.AccelerationAxis);
    brakeReverse_ = Input::Axis(names.BrakeReverseAxis);
    boost_ = Input::ButtonHeld(names.BoostButton);
    handBrake_ = Input::ButtonHeld(names.HandBrakeButton);
    pitch_ = Input::Axis(names.PitchAxis);

    if (Input::ButtonPressed(names.NextGearButton)) NextGear();
    if (Input::ButtonPressed(names.PrevGearButton)) PrevGear();
    if (Input::ButtonPressed(names.SwitchLightsButton)) SwitchLights();
    if (Input::ButtonPressed(names.SwitchLeftTurnLightsButton) || dpad.x < 0) SwitchLeftTurnSignal();
    if (Input::ButtonPressed(names.SwitchRightTurnLightsButton) || dpad.x > 0) SwitchRightTurnSignal();
    if (Input::ButtonPressed(names.SwitchAlarmButton) || dpad.y < 0) SwitchAlarm();
    if (Input::ButtonPressed(names.ConnectTrailerButton) || dpad.y > 0) ConnectTrailer();
    if (Input::ButtonPressed(names.ChangeViewButton)) ChangeView();
    if (Input::ButtonPressed(names.EnterExitButton)) TryExitFromCar();
}

Int2 CarControllerInput::ReadDpad() {
    // The cast cuts towards zero, so 0.9 reads as 0 and only a full deflection counts. A direction
    // is reported only if the previous reading was 0: readings of 0, 1, 1 give 0, 1, 0.
    const Int2 dpad{int(Input::Axis(names.DpadX)), int(Input::Axis(names.DpadY))};
    const Int2 pressed{prevDpad_.x == 0 ? dpad.x : 0, prevDpad_.y == 0 ? dpad.y : 0};
    prevDpad_ = dpad;
    return pressed;
}

void CarControllerInput::ReadGamepad(const Gamepad& pad) {
    using enum GamepadButton;
    targetHorizontal_ = pad.LeftStick().x;
    acceleration_ = pad.RightTrigger();
    brakeReverse_ = pad.LeftTrigger();
    handBrake_ = pad.Held(South);

    // The back button is the chord key of the music as well: alone, it changes the view as it is let go. The presses
    // of a chord belong to the music.
    if (pad.Pressed(Select)) chorded_ = false;
    auto others = pad.pressed;
    // Taken out of the copy so that the back button's own press does not count as a chord.
    others.reset(std::size_t(Select));
    if (pad.Chording() && others.any()) chorded_ = true;
    // The exchange reads and clears the mark in one step. Back down, d-pad right, back up finds
    // chorded_ true and keeps the view; back down and up alone changes it.
    if (pad.Released(Select) && !std::exchange(chorded_, false)) ChangeView();
    // The steering, pedals and handbrake above still work during a chord; the commands below do
    // not.
    if (pad.Chording()) return;

    if (pad.Pressed(LeftStick)) Horn();
    if (pad.Pressed(North)) TryExitFromCar();
    if (pad.Pressed(LeftShoulder)) SwitchLeftTurnSignal();
    if (pad.Pressed(RightShoulder)) SwitchRightTurnSignal();
    if (pad.Pressed(DpadDown)) SwitchAlarm();
    if (pad.Pressed(DpadUp)) SwitchLights();
    if (pad.Pressed(South)) enterLocation = true;
    if (pad.Pressed(East)) NextGear();
    if (pad.Pressed(West)) PrevGear();
    // The limit, 15 m/s or 54 km/h, applies to the gamepad only; the U key sends the command at
    // any speed.
    if (pad.Pressed(DpadLeft) && Car() && Car()->CurrentSpeed() < kGamepadTrunkSpeedLimit) OpenTrunk();
}

void CarControllerInput::Horn() {
    if (sound_) sound_->PlayHorn();
}

void CarControllerInput::TryExitFromCar() {
    if (PlayerController::Instance) PlayerController::Instance->ExitFromCar();
}

void CarControllerInput::SwitchTurns(TurnsStates state) {
    if (lighting_) lighting_->TurnsEnable(state);
    if (Car()) VehicleHooks::OnTurnsCommand(*Car(), state);
}

void CarControllerInput::SwitchLights() {
    if (lighting_) lighting_->SwitchMainLights();
    if (Car()) VehicleHooks::OnMainLightsCommand(*Car());
}

void CarControllerInput::NextGear() {
    if (Car()) Car()->NextGear();
}

void CarControllerInput::PrevGear() {
    if (Car()) Car()->PrevGear();
}

void CarControllerInput::OpenTrunk() {
    if (Car()) VehicleHooks::OnTrunkCommand(*Car());
}

void CarControllerInput::ConnectTrailer() {
    if (Car()) Car()->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
    if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
    if (Vehicle()) Vehicle()->RestoreVehicle();
}

bool CarControllerInput::IsPointerOverUIObject(Vec2 screenPosition) {
    return bool(ui::EventSystem::HitTest(screenPosition));
}

}  // namespace Vantor
