#pragma once

namespace engine {

/// Takes everything the operating system has queued: input becomes InputEvents, and closing, focus, minimising and
/// resizing reach Application and the window. The main loop calls it before each frame, once the window is open.
void PumpDeviceEvents();

}  // namespace engine
