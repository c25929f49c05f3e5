/*
 * Keeps the game, real and fixed-step clocks. BeginFrameTime advances the first two once a frame;
 * NextFixedStep then moves the third after them, one step per call, until it returns false. While
 * a step is on, Delta, RealDelta and Now answer for the step instead of the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

struct Clocks {
    double game = 0, real = 0, stepped = 0;
    float gameDelta = 0, realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    bool inStep = false;
};
constinit Clocks clocks;

}  // namespace

float Time::Delta() {
    return clocks.inStep ? kFixedStep : clocks.gameDelta;
}
float Time::RealDelta() {
    return clocks.inStep ? kFixedStep : clocks.realDelta;
}
double Time::Now() {
    return clocks.inStep ? clocks.stepped : clocks.game;
}
double Time::RealNow() {
    return clocks.real;
}
std::uint64_t Time::FrameCount() {
    return clocks.frame;
}
bool Time::InFixedStep() {
    return clocks.inStep;
}
float Time::StepFraction() {
    return std::clamp(float((clocks.game - clocks.stepped) / kFixedStep), 0.f, 1.f);
}
float Time::Scale() {
    return clocks.scale;
}
void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.f);
}

void detail::BeginFrameTime(float realSeconds) {
    ++clocks.frame;
    clocks.realDelta = realSeconds;
    // Capped before scaling: a frame of 0.5 s at scale 2 adds 0.4 s of game time, but 0.5 s of
    // real time.
    clocks.gameDelta = std::min(realSeconds, Time::kLongestFrame) * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.gameDelta;
}

bool detail::NextFixedStep() {
    constexpr double kRounding = 1e-9;
    // The tolerance keeps rounding in the sums from putting off a step that is due. From zero,
    // with game time at 0.05, steps end at 0.02 and 0.04 and the third call returns false.
    clocks.inStep = clocks.gameDelta > 0.f && clocks.stepped + Time::kFixedStep <= clocks.game + kRounding;
    if (clocks.inStep) clocks.stepped += Time::kFixedStep;
    return clocks.inStep;
}

}  // namespace engine
