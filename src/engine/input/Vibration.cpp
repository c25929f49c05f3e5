/*
 * Counts each rumble request and passes it on to the game controllers that SDL has open.
 */
#include "engine/input/Vibration.h"

#include <SDL.h>

#include <algorithm>

namespace engine::Vibration {
namespace {

int requests = 0;

}  // namespace

void Vibrate(float seconds) {
    ++requests;
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    constexpr Uint16 kLow = 0x6000, kHigh = 0xA000;
    // Negative times become 0, and 5 seconds become 2000 milliseconds.
    const Uint32 milliseconds = Uint32(std::clamp(seconds, 0.f, 2.f) * 1000.f);
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) continue;
        // The lookup needs an instance id, not the loop's device index, and gives null for a
        // controller that is not open.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device)))
            SDL_GameControllerRumble(pad, kLow, kHigh, milliseconds);
    }
}

int Requests() {
    return requests;
}

}  // namespace engine::Vibration
