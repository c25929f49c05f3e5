#pragma once

#include "content/ui/Widget.h"

namespace Vantor {
class ButtonCustom;
class CarControllerInput;
class MobileUI;
}  // namespace Vantor

namespace content {

/// What the pedals take of a phone's bottom edge, from the right.
inline constexpr float kPedalsWidth = 304.f;

struct ControlsLayout {
    bool phone = false;      ///< the three touch schemes and the command buttons; otherwise only the repair button
    bool testTools = false;  ///< also the buttons of the proving ground
};

/// Fills a canvas with what the driver touches, over a pad that turns the camera.
Vantor::MobileUI& BuildDrivingControls(Widget canvas, Vantor::CarControllerInput& input, ControlsLayout layout);

/// A translucent plate that is held rather than tapped.
Widget AddHoldButton(Widget parent, std::string name, engine::Vec2 size, float cornerRadius = kRound);

}  // namespace content
