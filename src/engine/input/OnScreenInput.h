#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

/// Named axes and buttons published by on-screen sticks, pads and buttons. They are kept apart from the keyboard's axes
/// of the same name. A name that nothing publishes reads as idle, and a control's share goes when it is destroyed.
namespace engine::OnScreenInput {

/// Holds until the control sets another value: for sticks. Of several controls the largest deflection wins.
void SetAxis(Owner control, std::string_view name, float value);
/// Adds to the axis for this frame only: for drag pads.
void NudgeAxis(std::string_view name, float amount);
void SetButton(Owner control, std::string_view name, bool held);
/// Centres and releases everything the control holds. Call it when the control is hidden.
void Release(Owner control);

float Axis(std::string_view name);
inline Vec2 Axes(std::string_view x, std::string_view y) {
    return {Axis(x), Axis(y)};
}
bool ButtonHeld(std::string_view name);
bool ButtonPressed(std::string_view name);
bool ButtonReleased(std::string_view name);

}  // namespace engine::OnScreenInput
