/*
 * Drives a frame by running component hooks, waiting routines and registered systems in one fixed
 * order. Systems are kept per phase and sorted by their order number, and a fault in one does not
 * keep the rest from running. Shutdown tears down scenes, routines and workers before the last
 * systems run.
 */
#include "engine/core/Frame.h"

#include <array>
#include <atomic>
#include <map>

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using detail::Lifecycle;
using detail::Resumption;

/// A multimap keeps equal orders in the order they came, and may grow while it is walked.
std::multimap<int, std::function<void()>>& Systems(Phase phase) {
    // Allocated once and never freed, so it outlasts the destruction of other statics. Shutdown
    // has to stay the last phase, as it sets the array's size.
    static auto& systems = *new std::array<std::multimap<int, std::function<void()>>, int(Phase::Shutdown) + 1>;
    return systems[int(phase)];
}

void RunSystems(std::initializer_list<Phase> phases) {
    // A system added to the phase being walked still runs in this pass if its order is not lower:
    // 5 added during 0 is reached, -1 is not.
    for (const Phase phase : phases)
        for (const auto& [order, system] : Systems(phase)) Faults::Guard("a system", Owner::Forever(), system);
}

std::atomic<bool> quitRequested = false;
int targetFrameRate = 0;

}  // namespace

void Frame::Run(float realSeconds) {
    detail::BeginFrameTime(realSeconds);
    detail::RunSceneLoads();
    RunSystems({Phase::Input, Phase::Events});
    detail::RunWorkerContinuations();
    Lifecycle::StartNewcomers();

    // Runs as many times as there are steps due, possibly none.
    while (detail::NextFixedStep()) {
        RunSystems({Phase::StepStart});
        Lifecycle::FixedUpdate();
        RunSystems({Phase::Simulation, Phase::Contacts});
        detail::ResumeRoutines(Resumption::FixedStep);
    }
    RunSystems({Phase::Interpolation});

    Lifecycle::Update();
    detail::ResumeRoutines(Resumption::Update);
    RunSystems({Phase::Tweens, Phase::Animation, Phase::InverseKinematics, Phase::Constraints});
    Lifecycle::LateUpdate();
    RunSystems({Phase::Effects, Phase::Layout, Phase::Draw});

    // These routines come before the destruction, so they still find the objects doomed during
    // this frame.
    detail::ResumeRoutines(Resumption::EndOfFrame);
    Lifecycle::DestroyDoomed();
    RunSystems({Phase::Cleanup});
}

void Frame::Shutdown() {
    detail::UnloadAllScenes();
    detail::DropAllRoutines();
    detail::StopWorkers();
    RunSystems({Phase::Shutdown});
    // A second call then finds no Shutdown systems to run again.
    Systems(Phase::Shutdown).clear();
}

void Frame::AddSystem(Phase phase, std::function<void()> system, int order) {
    Systems(phase).emplace(order, std::move(system));
}

void Application::NotifyFocus(bool focused) {
    Lifecycle::NotifyFocus(focused);
}
void Application::NotifyPause(bool paused) {
    Lifecycle::NotifyPause(paused);
}
void Application::Quit() {
    quitRequested = true;
}
bool Application::QuitRequested() {
    return quitRequested;
}
void Application::NotifyQuit() {
    Lifecycle::NotifyQuit();
}
int Application::TargetFrameRate() {
    return targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

}  // namespace engine
