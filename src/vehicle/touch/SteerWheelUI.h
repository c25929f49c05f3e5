#pragma once

#include "engine/ui/Events.h"

namespace Vantor {

class CarControllerInput;

/// A steering wheel on the screen, turned by dragging round its pivot.
class SteerWheelUI final : public engine::Component,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler {
public:
    float MaxSteerWheelAngle = 180.f;        ///< degrees to full lock, at a sensitivity of 1
    float SteerWheelToDefaultSpeed = 360.f;  ///< degrees a second, once it is let go
    engine::Ref<CarControllerInput> UserInput;

    /// -1..1.
    float HorizontalControl() const { return horizontalControl_; }

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override { pressed_ = false; }

private:
    void Update() override;
    void OnDisable() override { pressed_ = false; }
    engine::Vec2 Centre() const { return transform().Position(); }

    float horizontalControl_ = 0.f;
    float steerAngle_ = 0.f;  ///< anticlockwise, which steers left
    bool pressed_ = false;
    engine::Vec2 prevTouchPos_;  ///< from the finger to the centre
};

}  // namespace Vantor
