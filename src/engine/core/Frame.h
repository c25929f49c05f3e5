#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace engine {

/// Where an engine system can run, in the order of a frame. Component hooks run where the comments say.
enum class Phase {
    Input,
    Events,  ///< pointer and selection events, finished requests
    // Start; then for each fixed step the next three, with FixedUpdate after the first
    StepStart,
    Simulation,
    Contacts,
    Interpolation,  ///< once a frame, after the steps
    // Update, routines
    Tweens,
    Animation,
    InverseKinematics,
    Constraints,
    // LateUpdate
    Effects,  ///< particles, trails, sound
    Layout,
    Draw,
    // routines waiting for the end of the frame, destruction
    Cleanup,
    Shutdown,  ///< once, after every object was destroyed
};

namespace Frame {

/// Runs one frame that took `realSeconds`.
void Run(float realSeconds);
/// Destroys every object, then runs the Shutdown systems. Call it before leaving main.
void Shutdown();

/// Systems add themselves when they are first needed. Lower orders run first; equal ones in the order they came.
void AddSystem(Phase phase, std::function<void()> system, int order = 0);

}  // namespace Frame

/// The program's life as the operating system sees it. Components get the same notices through their hooks.
namespace Application {

void NotifyFocus(bool focused);
void NotifyPause(bool paused);
/// Asks the main loop to end after this frame.
void Quit();
bool QuitRequested();
/// Tells every component that the program is ending.
void NotifyQuit();

/// Frames a second that the main loop keeps to; 0 or less is no cap.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application

}  // namespace engine
