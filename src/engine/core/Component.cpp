/*
 * Forwards a component's requests to the lifecycle and the scheduler, refusing a routine while its
 * object is inactive.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

// Both parameters are taken by value, so the routine owns the action throughout the wait.
Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    detail::Lifecycle::SetEnabled(*this, enabled);
}

RoutineHandle Component::Run(Routine routine) {
    if (!object().ActiveInHierarchy()) return {};
    ranRoutines_ = true;
    return detail::StartFiber(this, std::move(routine), true);
}

void Component::StopAllRoutines() {
    detail::StopActiveRoutines(this);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    // Bypasses Run and its activity check, so a call can be set up on an inactive object too.
    return StartRoutine(this, WaitThenCall(seconds, std::move(action)));
}

}  // namespace engine
