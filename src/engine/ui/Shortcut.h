#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/input/Keys.h"

namespace engine::ui {

/// Submits the control on its object at a key or gamepad button, whenever a finger could press it and no menu is
/// showing. It is how a HUD's buttons are reached without a pointer. A button pressed in a chord is not its own.
class Shortcut final : public Component {
public:
    Key key = Key::None;
    std::optional<GamepadButton> button;

private:
    void Update() override;
};

}  // namespace engine::ui
