/*
 * Gathers movement and view from sticks, keyboard, mouse or gamepad into two values that are
 * refreshed each frame for others to read. Getting into a car is a signal instead, raised alike by
 * button, key and gamepad.
 */
#include "vehicle/demo/CharacterInput.h"

#include "shell/ui/TouchScreeenHelper.h"
#include "vehicle/common/Settings.h"
#include "vehicle/demo/MobileStickUI.h"
#include "vehicle/touch/ButtonCustom.h"

namespace Vantor {

using namespace engine;

void CharacterInput::Start() {
    EntrerInCarBtn->onClick.Connect(this, [this] { OnEntrerInCar(); });
    PfrentForUI->SetActive(GameSettings::IsMobilePlatform());
}

void CharacterInput::Update() {
    const Gamepad* pad = Input::CurrentGamepad();
    if (Input::KeyPressed(EnterExitKeyboardKey) || (pad && pad->Pressed(EnterExitGamepadKey))) OnEntrerInCar();

    moveInput_ = MoveStick->IsPressed() ? MoveStick->InputValue()
                                        : Vec2(Input::Axis(HorizontalMoveAxis), Input::Axis(VerticalMoveAxis));
    // Under touch the stick counts even when it is not held, so the view axes are not read.
    const bool byTouch = ViewStick->IsPressed() || KorvelStudios::TouchScreeenHelper::IsTouch;
    viewInput_ = byTouch ? ViewStick->InputValue() * MobileViewMultiplier
                         : Vec2(Input::Axis(HorizontalViewAxis), Input::Axis(VerticalViewAxis));
}

}  // namespace Vantor
