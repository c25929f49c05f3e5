/*
 * Runs coroutines as fibers, each tied to an owner's lifetime. StartFiber runs a routine up to its
 * first wait; the wait records in the current fiber what it is waiting for, and ResumeRoutines
 * continues the fiber when Due agrees. Stopping only marks a fiber and frees its coroutine, while
 * the list entry stays until the end of a ResumeRoutines pass.
 */
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

/// A started routine with the chain of routines it awaits, and what the innermost of them waits for.
struct detail::Fiber {
    Owner owner;
    std::optional<Routine> root;
    bool whileActive = false;
    bool stopped = false;
    bool executing = false;

    // The deepest coroutine of the chain, the one that reached a wait, so resuming goes straight
    // to it.
    std::coroutine_handle<> innermost;
    Wait::Kind waitsFor = Wait::Kind::Frames;
    std::uint64_t sinceFrame = 0;
    double until = 0;
    std::function<bool()> condition;

    bool Running() const { return !stopped && owner.Alive(); }
};

namespace {

using detail::Fiber;
using detail::Resumption;
using Kind = Wait::Kind;

std::vector<std::shared_ptr<Fiber>>& Fibers() {
    static auto& fibers = *new std::vector<std::shared_ptr<Fiber>>;
    return fibers;
}

// Set only while a fiber is being resumed; Wait::await_suspend writes to it.
Fiber* current = nullptr;

void Stop(Fiber& fiber) {
    fiber.stopped = true;
    // A routine that stops itself keeps its frame until its next wait.
    if (!fiber.executing) fiber.root.reset();
}

void Resume(Fiber& fiber) {
    // The previous fiber is put back afterwards because a routine may start another in the middle
    // of its own run.
    Fiber* const outer = std::exchange(current, &fiber);
    fiber.executing = true;
    fiber.innermost.resume();
    fiber.executing = false;
    current = outer;

    const bool finished = fiber.root->await_ready();
    if (finished) Faults::Guard("a routine", fiber.owner, [&] { fiber.root->await_resume(); });
    // A stop requested during the run could only set the flag; with executing now off, this call
    // releases the coroutine.
    if (finished || fiber.stopped) Stop(fiber);
}

bool ConditionHolds(Fiber& fiber) {
    try {
        // Running is asked second, since the condition itself may stop the routine or destroy its
        // owner.
        return fiber.condition() && fiber.Running();
    } catch (...) {
        Faults::ReportCurrent("a routine's condition", fiber.owner);
        Stop(fiber);
        return false;
    }
}

bool Due(Fiber& fiber, Resumption when) {
    constexpr double kRounding = 1e-6;
    // Timed waits need a later frame, so even Seconds(0) takes one. Frames(3) begun in frame 10
    // has until 13 and resumes in frame 13; Frames(0) resumes in frame 11.
    const bool inLaterUpdate = when == Resumption::Update && Time::FrameCount() > fiber.sinceFrame;
    switch (fiber.waitsFor) {
        case Kind::Frames: return inLaterUpdate && double(Time::FrameCount()) >= fiber.until;
        case Kind::GameSeconds: return inLaterUpdate && Time::Now() + kRounding >= fiber.until;
        case Kind::RealSeconds: return inLaterUpdate && Time::RealNow() + kRounding >= fiber.until;
        case Kind::FixedStep: return when == Resumption::FixedStep;
        case Kind::EndOfFrame: return when == Resumption::EndOfFrame;
        case Kind::Condition: return when == Resumption::Update && ConditionHolds(fiber);
    }
    return false;
}

double ClockOf(Kind kind) {
    return kind == Kind::GameSeconds   ? Time::Now()
           : kind == Kind::RealSeconds ? Time::RealNow()
                                       : double(Time::FrameCount());
}

template <class Predicate>
void StopWhere(Predicate matches) {
    // Walks by index because freeing a coroutine runs the destructors of its locals, which may
    // start routines. Nothing is erased, so a ResumeRoutines pass in progress keeps its place.
    for (std::size_t i = 0; i < Fibers().size(); ++i)
        if (Fiber& fiber = *Fibers()[i]; matches(fiber)) Stop(fiber);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    current->innermost = waiting;
    current->waitsFor = kind;
    current->sinceFrame = Time::FrameCount();
    current->until = ClockOf(kind) + amount;
    current->condition = condition;
}

Wait Seconds(float seconds) {
    return {Kind::GameSeconds, seconds};
}
Wait RealSeconds(float seconds) {
    return {Kind::RealSeconds, seconds};
}
Wait Frames(int count) {
    return {Kind::Frames, double(count)};
}
Wait NextFrame() {
    return Frames(1);
}
Wait FixedStep() {
    return {Kind::FixedStep, 0};
}
Wait EndOfFrame() {
    return {Kind::EndOfFrame, 0};
}
Wait Until(std::function<bool()> condition) {
    return {Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::Running() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->Running();
}

void RoutineHandle::Stop() {
    if (const auto fiber = fiber_.lock()) engine::Stop(*fiber);
}

Wait RoutineHandle::operator co_await() const {
    // The lambda holds its own copy of the handle. An empty or finished one counts as not running,
    // so the wait ends at the next Update check.
    return Until([handle = *this] { return !handle.Running(); });
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
    return detail::StartFiber(owner, std::move(routine), false);
}

void StopRoutines(Owner owner) {
    StopWhere([&](const Fiber& fiber) { return fiber.owner == owner; });
}

RoutineHandle detail::StartFiber(Owner owner, Routine routine, bool whileActive) {
    if (!owner.Alive()) return {};
    const auto fiber = std::make_shared<Fiber>(Fiber{owner, std::move(routine), whileActive});
    // The do-nothing coroutine stands in as the awaiting one, so that when the root finishes,
    // control returns to Resume.
    fiber->innermost = fiber->root->await_suspend(std::noop_coroutine());
    // Listed before its first run, so a StopRoutines call from inside the routine finds it.
    Fibers().push_back(fiber);
    Resume(*fiber);
    return RoutineHandle(fiber);
}

void detail::StopActiveRoutines(Owner owner) {
    StopWhere([&](const Fiber& fiber) { return fiber.whileActive && fiber.owner == owner; });
}

void detail::ResumeRoutines(Resumption when) {
    // By index, and only those that were there: a routine may start others.
    for (std::size_t i = 0, count = Fibers().size(); i < count; ++i) {
        // The reference stays valid when the list grows, because the fiber itself is held by a
        // shared_ptr.
        Fiber& fiber = *Fibers()[i];
        if (!fiber.Running()) {
            // Reached also when the owner has died, which frees the coroutine without resuming it.
            Stop(fiber);
        } else if (Due(fiber, when)) {
            Resume(fiber);
        }
    }
    std::erase_if(Fibers(), [](const auto& fiber) { return fiber->stopped; });
}

void detail::DropAllRoutines() {
    // Stopped before the list is cleared, so handles to a fiber that is still executing report it
    // as not running.
    StopWhere([](const Fiber&) { return true; });
    Fibers().clear();
}

}  // namespace engine
