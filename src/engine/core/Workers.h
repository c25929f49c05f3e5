#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"

/// Work off the main thread. A task gets copies of plain data and must not touch objects, components or Refs.
namespace engine::Workers {

/// With no threads (as in tests) a task runs on the main thread at the start of the next frame, so a run repeats
/// exactly.
void SetThreadCount(int count);

/// Runs `task` on a worker, then `then` on the main thread unless the owner is gone or the task threw.
void Post(Owner owner, std::function<void()> task, std::function<void()> then);

/// Runs `action` on the main thread in the next frame. Safe on any thread.
void PostToMain(Owner owner, std::function<void()> action);

/// The result of a task, for a routine to co_await. An exception of the task is rethrown there.
template <class Result>
class [[nodiscard]] Task {
public:
    explicit Task(std::function<Result()> work) : state_(std::make_shared<State>()) {
        auto run = [state = state_, work = std::move(work)] {
            try {
                state->result.emplace(work());
            } catch (...) {
                state->error = std::current_exception();
            }
        };
        Post(Owner::Forever(), std::move(run), [state = state_] { state->done = true; });
    }

    bool await_ready() const { return state_->done; }
    void await_suspend(std::coroutine_handle<> waiting) {
        Until([state = state_] { return state->done; }).await_suspend(waiting);
    }
    Result await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        return std::move(*state_->result);
    }

private:
    struct State {
        std::optional<Result> result;
        std::exception_ptr error;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

/// `auto task = Workers::Run([data] { return Crunch(data); }); auto result = co_await task;`
template <class Work>
auto Run(Work work) {
    return Task<decltype(work())>(std::move(work));
}

}  // namespace engine::Workers
