/*
 * Times render passes by waiting for the GPU at their boundaries. Begin closes the running pass
 * before opening the next, EndFrame closes the last one and counts the frame, and Report logs the
 * means at shutdown. They share one static Totals, which has no lock.
 */
#include "engine/render/gpu/PassTimes.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace engine::gl::PassTimes {
namespace {

using Clock = std::chrono::steady_clock;

struct Totals {
    std::map<std::string, double, std::less<>> seconds;
    std::string running;
    Clock::time_point since;
    int frames = 0;
};

Totals& State() {
    static Totals totals;
    return totals;
}

void Report() {
    const Totals& totals = State();
    if (totals.frames == 0) return;
    double all = 0.;
    for (const auto& [name, seconds] : totals.seconds) all += seconds;
    for (const auto& [name, seconds] : totals.seconds)
        Log::Info("pass {:<16} {:7.2f} ms per frame", name, seconds * 1e3 / totals.frames);
    Log::Info("pass {:<16} {:7.2f} ms per frame over {} frames", "(all)", all * 1e3 / totals.frames, totals.frames);
}

void Stop() {
    Totals& totals = State();
    if (totals.running.empty()) return;
    glFinish();
    const Clock::time_point now = Clock::now();
    // Passes of the same name add up, also within one frame.
    totals.seconds[totals.running] += std::chrono::duration<double>(now - totals.since).count();
    totals.running.clear();
}

}  // namespace

bool Enabled() {
    static const bool enabled = [] {
        // Looked up on the first call only, so setting the variable later has no effect.
        if (!std::getenv("TARVANE_PASS_TIMES")) return false;
        Frame::AddSystem(Phase::Shutdown, Report);
        return true;
    }();
    return enabled;
}

void Begin(std::string_view name) {
    if (!Enabled()) return;
    Stop();
    Totals& totals = State();
    // Stop waits only if a pass was running; this drains work issued outside one before the clock
    // starts.
    glFinish();
    totals.running = name;
    totals.since = Clock::now();
}

void EndFrame() {
    if (!Enabled()) return;
    Stop();
    ++State().frames;
}

}  // namespace engine::gl::PassTimes
