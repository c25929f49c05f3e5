/*
 * Fills the walker's input fields once a frame from one kind of device, or clears movement and
 * look while the game is paused. The device is settled first, because the movement and look
 * readers both depend on `isGamepad`.
 */
#include "characters/first_person/BrambleInputs.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/settings/Parameters.h"

namespace KorvelStudios {

using namespace engine;

void BrambleInputs::SetCursorState(bool locked) {
    Input::SetCursorLocked(locked);
}

void BrambleInputs::Update() {
    if (PauseGameManager::isGamePausedOrFreezed()) {
        look = move = {};
        jump = sprint = false;
        return;
    }
    if (const Gamepad* gamepad = Input::CurrentGamepad(); gamepad && gamepad->sentInput) isGamepad = true;
    // Tested second, so a key pressed in the same frame as gamepad input wins. On a mobile device
    // key presses do not end gamepad mode.
    if (!Device::IsMobile() && Input::AnyKeyPressed()) isGamepad = false;

    if (isGamepad) {
        ReadGamepad();
    } else if (Device::IsMobile() || Input::TouchCount() > 0) {
        move = ClampLength(OnScreenInput::Axes("Horizontal", "Vertical"), 1.f);
    } else {
        ReadKeyboard();
    }
    ReadLook();
}

void BrambleInputs::ReadGamepad() {
    const Gamepad* gamepad = Input::CurrentGamepad();
    // A gamepad that has gone ends gamepad mode here, before `ReadLook` would dereference it.
    // `move` keeps its last value for that frame.
    isGamepad = gamepad != nullptr;
    if (!gamepad) return;
    if (gamepad->Pressed(GamepadButton::North)) enterVehicle = true;
    if (gamepad->Pressed(GamepadButton::South)) jump = true;
    sprint = gamepad->RightTrigger() > 0.f;
    move = ClampLength(gamepad->LeftStick() + virtualMove, 1.f);
}

void BrambleInputs::ReadKeyboard() {
    if (Input::KeyPressed(Key::F)) enterVehicle = true;
    if (Input::KeyPressed(Key::Space)) jump = true;
    if (Input::KeyPressed(Key::LeftShift)) sprint = true;
    // Sprint follows the press and the release, so it holds between them without being read again.
    if (Input::KeyReleased(Key::LeftShift)) sprint = false;
    keyboardMove = {Input::AxisRaw("Horizontal"), Input::AxisRaw("Vertical")};
    // Two keys together give (1, 1), which is 1.41 long, and the clamp keeps diagonals from being
    // faster.
    move = ClampLength(keyboardMove + virtualMove, 1.f);
}

void BrambleInputs::ReadLook() {
    constexpr float kStickGain = 0.2f, kPhoneGain = 2.f;
    const Vec2 raw = isGamepad ? Input::CurrentGamepad()->RightStick() * kStickGain
                               : OnScreenInput::Axes("Pad X", "Pad Y") * (Device::IsMobile() ? kPhoneGain : 1.f);
    look = Vec2(raw.x, -raw.y) * ControlsParameters::fp_cam_sensi;
}

}  // namespace KorvelStudios
