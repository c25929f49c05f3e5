#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {

class ButtonCustom;
class CarControllerInput;
class SteerWheelUI;

/// One way of driving by touch. All have the same pedals, and differ in how they steer.
class BaseControls : public engine::Component {
public:
    engine::Ref<ButtonCustom> AccelerationBtn, BrakeReverseBtn, HandBrakeBtn;
    engine::Ref<ButtonCustom> BoostBtn;  ///< optional

    const engine::Ref<CarControllerInput>& UserInput() const { return userInput_; }
    /// Wires the controls to the input. Once.
    virtual void Init(engine::Ref<CarControllerInput> userInput);

protected:
    /// A thumb that slides from a pedal onto the hand brake pulls it, without a new touch.
    void WireHandBrakeToHover();

private:
    engine::Ref<CarControllerInput> userInput_;
};

class ButtonControls final : public BaseControls {
public:
    engine::Ref<ButtonCustom> LeftSteerBtn, RightSteerBtn;

    void Init(engine::Ref<CarControllerInput> userInput) override;
};

class SteerWheelControls final : public BaseControls {
public:
    engine::Ref<Vantor::SteerWheelUI> SteerWheelUI;

    void Init(engine::Ref<CarControllerInput> userInput) override;

private:
    void Update() override;
};

/// Steers by tilting the phone.
class AccelerometerControls final : public BaseControls {
public:
    float DeadZone = 5.f;   ///< degrees
    float MaxAngle = 45.f;  ///< degrees beyond it that give full lock
    float AccelerometerLerpSpeed = 500.f;

    void Init(engine::Ref<CarControllerInput> userInput) override;

private:
    void Update() override;

    float horizontalAxis_ = 0.f;
    float gyroAxis_ = 0.f;  ///< the smoothed tilt, in degrees
};

}  // namespace Vantor
