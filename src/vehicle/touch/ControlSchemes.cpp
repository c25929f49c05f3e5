/*
 * Connects the touch controls to a CarControllerInput. Pedals and steer buttons act through
 * signals that Init connects, while the wheel and tilt schemes write the steering on every Update.
 * Each derived Init calls the base one first, because that stores the input which the hover wiring
 * and Update read.
 */
#include "vehicle/touch/ControlSchemes.h"

#include "shell/settings/Parameters.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/input/InputHelper.h"
#include "vehicle/touch/ButtonCustom.h"
#include "vehicle/touch/SteerWheelUI.h"
#include "vehicle/touch/SteeringHelp.h"

namespace Vantor {

using namespace engine;
using KorvelStudios::ControlsParameters;

namespace {

constexpr float kFullLock = 90.f;  // degrees
constexpr float kTiltSmoothing = 50.f;
constexpr float kSmallestDeadZone = 0.5f;

/// Sets `value` on the first signal and zero on the second.
template <class T>
void Wire(Signal<>& press, Signal<>& release, Ref<CarControllerInput> input, void (CarControllerInput::*set)(T),
          T value) {
    press.Connect(input, [=] { (*input.*set)(value); });
    release.Connect(input, [=] { (*input.*set)(T{}); });
}

template <class T>
void WireHold(ButtonCustom& button, Ref<CarControllerInput> input, void (CarControllerInput::*set)(T), T value) {
    Wire(button.OnPointerDownAction, button.OnPointerUpAction, input, set, value);
}

}  // namespace

void BaseControls::Init(Ref<CarControllerInput> userInput) {
    userInput_ = userInput;
    // Both pedals must be set, as they are dereferenced unchecked; only the boost button may be
    // missing.
    WireHold(*AccelerationBtn, userInput, &CarControllerInput::SetAcceleration, 1.f);
    WireHold(*BrakeReverseBtn, userInput, &CarControllerInput::SetBrakeReverse, 1.f);
    if (BoostBtn) WireHold(*BoostBtn, userInput, &CarControllerInput::SetBoost, true);
}

void BaseControls::WireHandBrakeToHover() {
    Wire(HandBrakeBtn->OnPointerEnterAction, HandBrakeBtn->OnPointerExitAction, userInput_,
         &CarControllerInput::SetHandBrake, true);
}

void ButtonControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    WireHold(*HandBrakeBtn, userInput, &CarControllerInput::SetHandBrake, true);
    WireHold(*LeftSteerBtn, userInput, &CarControllerInput::SetSteer, -1.f);
    WireHold(*RightSteerBtn, userInput, &CarControllerInput::SetSteer, 1.f);
}

void SteerWheelControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    WireHandBrakeToHover();
    SteerWheelUI->UserInput = userInput;
}

void SteerWheelControls::Update() {
    UserInput()->SetSteer(SteerWheelUI->HorizontalControl());
}

void AccelerometerControls::Init(Ref<CarControllerInput> userInput) {
    BaseControls::Init(userInput);
    WireHandBrakeToHover();
}

void AccelerometerControls::Update() {
    // Measured from the calibrated pose: a reading 0.5 above it gives 45 degrees.
    const float tilt = (InputHelper::GetAccelerometerData().x - ControlsParameters::gyro_calibrated.x) * kFullLock;
    gyroAxis_ = Lerp(gyroAxis_, tilt, kTiltSmoothing * Time::Delta());

    const float sensitivity = UsableSensitivity(ControlsParameters::gyro_sensi);
    // A higher sensitivity narrows the dead zone: 5 degrees become 2.5 at a sensitivity of 2. It
    // stays between half a degree and DeadZone, so a sensitivity below 1 does not widen it.
    const float deadZone = Clamp(DeadZone / sensitivity, kSmallestDeadZone, DeadZone);
    // At the default settings and a sensitivity of 1, a tilt of 27.5 degrees loses 5 to the dead
    // zone, and the 22.5 left are half of MaxAngle, which gives 45 of the 90 degrees.
    float steer = Clamp(MoveTowards(gyroAxis_, 0.f, deadZone) / (MaxAngle / sensitivity), -1.f, 1.f) * kFullLock;
    // The help is in degrees, so it is added before the division by full lock. It is left out
    // while the hand brake is on.
    if (const auto& car = UserInput()->Car(); car && !car->InHandBrake()) steer += SteeringHelp(car);

    horizontalAxis_ =
        Lerp(horizontalAxis_, Clamp(steer / kFullLock, -1.f, 1.f), Time::Delta() * AccelerometerLerpSpeed);
    UserInput()->SetSteer(horizontalAxis_);
}

}  // namespace Vantor
