#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/math/Math.h"

union SDL_Event;

/// The game's one window and its OpenGL ES 3 context. Until it is opened nothing is drawn and everything else works.
/// Once open it polls events first in every frame, keeps Screen up to date, passes focus, pause and quit on to
/// Application, draws in Phase::Draw and closes at shutdown.
namespace engine::Window {

struct Options {
    std::string title;
    Int2 size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false;  ///< needs no display: for tests and tools
};

/// Throws std::runtime_error, with one line for the user, when there is no usable display.
void Open(const Options& options);
bool IsOpen();

/// Every event, in Phase::Input ahead of all other systems. Pointer positions are in Screen pixels, y down.
extern Signal<const SDL_Event&> OnEvent;

}  // namespace engine::Window
