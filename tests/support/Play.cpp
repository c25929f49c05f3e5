/*
 * Advances the engine frame by frame for tests, for a set time or until a condition holds, and
 * offers checks on the log and on positions.
 */
#include "support/Play.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"

namespace test {

void PlayFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) engine::Frame::Run(frameSeconds);
}

void Play(float seconds, float frameSeconds) {
    PlayFrames(engine::RoundToInt(seconds / frameSeconds), frameSeconds);
}

bool PlayUntil(const std::function<bool()>& condition, float limitSeconds, float frameSeconds) {
    // The condition is tested before each frame and once after the last. A limit of 0.5 s in
    // frames of 0.2 s allows 3 frames, and a condition that already holds plays none.
    for (int left = engine::CeilToInt(limitSeconds / frameSeconds); !condition(); --left) {
        if (left == 0) return false;
        PlayFrames(1, frameSeconds);
    }
    return true;
}

bool Logged(std::string_view text) {
    return std::ranges::any_of(engine::Log::Recent(),
                               [&](const std::string& line) { return line.find(text) != line.npos; });
}

testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    return testing::AssertionResult(engine::Distance(actual, expected) <= tolerance) << fmt::format(
               "({}, {}, {}) against ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

}  // namespace test
