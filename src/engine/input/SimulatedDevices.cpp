#include "engine/input/SimulatedDevices.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine::SimulatedDevices {
namespace {

// In the order of GamepadButton.
constexpr std::array<SDL_GameControllerButton, std::size_t(GamepadButton::Count)> kButtons{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

SDL_Joystick* pad = nullptr;
int padDevice = -1;

}  // namespace

bool PlugGamepad() {
    if (pad) return true;
    // A window drawn off screen never has the keyboard's focus, and the system would take the pad for a background
    // application's.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With every button up to the pad's last and every axis in the masks, the system maps the pad as a standard one,
    // and its raw button n is the system's controller button n.
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    description.button_mask = (1u << description.nbuttons) - 1;
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.name = "Simulated pad";
    padDevice = SDL_JoystickAttachVirtualEx(&description);
    if (padDevice < 0) {
        Log::Warning("Cannot attach a simulated pad: {}", SDL_GetError());
        return false;
    }
    pad = SDL_JoystickOpen(padDevice);
    if (!pad) {
        Log::Warning("Cannot open the simulated pad: {}", SDL_GetError());
        SDL_JoystickDetachVirtual(padDevice);
        return false;
    }
    for (const GamepadAxis trigger : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
        SetGamepadAxis(trigger, 0.f);
    return true;
}

void UnplugGamepad() {
    if (!pad) return;
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(padDevice);
    pad = nullptr;
}

void SetGamepadButton(GamepadButton button, bool down) {
    if (pad) SDL_JoystickSetVirtualButton(pad, kButtons[std::size_t(button)], down ? SDL_PRESSED : SDL_RELEASED);
}

void SetGamepadAxis(GamepadAxis axis, float value) {
    if (!pad) return;
    const bool upwards = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // The system's sticks have y down, and a trigger's raw axis runs over the whole range from released to pressed.
    const float raw =
        trigger ? 2.f * std::clamp(value, 0.f, 1.f) - 1.f : std::clamp(upwards ? -value : value, -1.f, 1.f);
    SDL_JoystickSetVirtualAxis(pad, int(axis), Sint16(std::lround(raw * SDL_JOYSTICK_AXIS_MAX)));
}

void PushFinger(int id, FingerAction action, Vec2 position) {
    constexpr Uint32 kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
    const Vec2 size = Vec2(Screen::Size());
    SDL_Event event{};
    event.tfinger.type = kTypes[int(action)];
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = id;
    event.tfinger.x = position.x / size.x;
    event.tfinger.y = 1.f - position.y / size.y;
    event.tfinger.pressure = action == FingerAction::Up ? 0.f : 1.f;
    if (SDL_PushEvent(&event) < 0) Log::Warning("Cannot push a finger event: {}", SDL_GetError());
}

}  // namespace engine::SimulatedDevices
