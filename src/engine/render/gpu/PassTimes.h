#pragma once

#include <string_view>

namespace engine::gl::PassTimes {

/// With TARVANE_PASS_TIMES set, each pass waits for the one before it to finish so that the time it took can be told
/// apart, and the mean time of each per frame is logged when the game ends. Slower in all, so for profiling only.
bool Enabled();
/// Ends the pass that is running, if any, and starts `name`.
void Begin(std::string_view name);
/// Ends the pass that is running, and counts a frame.
void EndFrame();

}  // namespace engine::gl::PassTimes
