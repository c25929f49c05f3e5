/*
 * Turns a drag round the wheel's centre into steering from -1 to 1. Each Update adds the angle
 * swept since the one before.
 */
#include "vehicle/touch/SteerWheelUI.h"

#include "shell/settings/Parameters.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/input/InputHelper.h"
#include "vehicle/touch/SteeringHelp.h"

namespace Vantor {

using namespace engine;

void SteerWheelUI::OnPointerDown(const ui::PointerEvent& event) {
    pressed_ = true;
    // Starts the sweep at the finger, so that touching the wheel does not make it jump.
    prevTouchPos_ = Centre() - event.position;
}

void SteerWheelUI::Update() {
    // A sensitivity of 2 halves the 180 degrees to full lock to 90.
    const float maxAngle = MaxSteerWheelAngle / UsableSensitivity(KorvelStudios::ControlsParameters::steer_sensi);
    const float help = UserInput ? SteeringHelp(UserInput->Car()) / 90.f : 0.f;
    if (pressed_) {
        const Vec2 touchPos = Centre() - InputHelper::GetNearestTouchPosition(Centre());
        steerAngle_ =
            Clamp(steerAngle_ + SignedAngle(std::exchange(prevTouchPos_, touchPos), touchPos), -maxAngle, maxAngle);
    } else {
        steerAngle_ = MoveTowards(steerAngle_, help * maxAngle, SteerWheelToDefaultSpeed * Time::Delta());
    }
    transform().SetLocalRotation(AngleAxis(steerAngle_, kForward));
    horizontalControl_ = Clamp(-steerAngle_ / maxAngle + help, -1.f, 1.f);
}

}  // namespace Vantor
