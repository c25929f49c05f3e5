#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Signal.h"
#include "engine/input/Keys.h"

namespace Vantor {

class ButtonCustom;
class MobileStickUI;

/// The input of the test scenes' walker.
class CharacterInput final : public engine::Component {
public:
    std::string HorizontalMoveAxis = "Horizontal", VerticalMoveAxis = "Vertical";
    std::string HorizontalViewAxis = "Mouse X", VerticalViewAxis = "Mouse Y";
    engine::Key EnterExitKeyboardKey = engine::Key::F;
    engine::GamepadButton EnterExitGamepadKey = engine::GamepadButton::North;

    engine::Ref<engine::SceneObject> PfrentForUI;  ///< holds the touch controls, which only a phone shows
    engine::Ref<MobileStickUI> MoveStick, ViewStick;
    float MobileViewMultiplier = 10.f;
    engine::Ref<ButtonCustom> EntrerInCarBtn;

    engine::Signal<> OnEntrerInCar;

    engine::Vec2 MoveInput() const { return moveInput_; }
    /// Degrees in this frame.
    engine::Vec2 ViewInput() const { return viewInput_; }

private:
    void Start() override;
    void Update() override;

    engine::Vec2 moveInput_, viewInput_;
};

}  // namespace Vantor
