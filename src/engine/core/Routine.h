#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
struct Fiber;
}

/// What a routine can wait for. Made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frames, GameSeconds, RealSeconds, FixedStep, EndOfFrame, Condition };

    Wait(Kind kind, double amount, std::function<bool()> condition = {})
        : kind(kind), amount(amount), condition(std::move(condition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

    Kind kind;
    double amount;
    std::function<bool()> condition;
};

/// Game time: stands still while the game is paused. Like every timed wait it lasts until the next frame at least.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
Wait NextFrame();
/// Goes on after the contacts of the next fixed step.
Wait FixedStep();
/// Goes on after drawing.
Wait EndOfFrame();
/// Tested at once and then every frame.
/// g++ 12 destroys a lambda twice when it is written inside a co_await expression: if it captures anything with a
/// destructor by value, give it a name first.
Wait Until(std::function<bool()> condition);

/// A coroutine of game logic. Start it with Component::Run or StartRoutine, or co_await it from another routine.
/// Take parameters by value: the caller's temporaries are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return frame_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool Running() const;
    void Stop();
    /// Waits until it has ended or was stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<detail::Fiber> fiber_;
};

/// Runs the routine at once to its first wait. It ends with its owner.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

}  // namespace engine
