#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/SceneObject.h"

/// Every test runs in a process of its own, with an empty data folder and a fixed seed, and fails if the engine caught
/// an exception that the test did not take with Faults::Take.
namespace test {

inline constexpr float kFrame = 1.f / 60.f;

void PlayFrames(int count, float frameSeconds = kFrame);
/// Lets real time pass.
void Play(float seconds, float frameSeconds = kFrame);
/// Plays until the condition holds; false when it did not within the limit.
[[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float limitSeconds = 30.f,
                             float frameSeconds = kFrame);

/// Whether a recent log line contains the text.
bool Logged(std::string_view text);

/// `EXPECT_TRUE(Near(car.Position(), {0, 0, 5}))`
testing::AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-3f);

}  // namespace test
