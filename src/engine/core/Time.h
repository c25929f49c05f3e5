#pragma once

#include <cstdint>

/// Two clocks, in seconds: game time, which the scale stretches or stops, and real time. Both advance only through
/// Frame::Run, so a run repeats exactly.
namespace engine::Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame advances game time by only this much, so that a hitch cannot start a spiral of physics steps.
inline constexpr float kLongestFrame = 0.2f;

/// Game time of this frame; the step's length inside a fixed step.
float Delta();
float RealDelta();
/// Game time since start-up; the step's own time inside a fixed step.
double Now();
double RealNow();
std::uint64_t FrameCount();
bool InFixedStep();
/// How far game time has run past the last fixed step, as 0..1 of a step.
float StepFraction();

float Scale();
/// Takes effect with the next frame. At 0 no fixed step runs, while frames go on.
void SetScale(float scale);

}  // namespace engine::Time
