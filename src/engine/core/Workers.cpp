/*
 * Runs tasks on a pool of threads and hands their continuations back to the main thread. Post
 * keeps the continuation in `waiting_` under a ticket and queues the task with the same ticket.
 * Whoever runs the task queues a Finish, and the next Continue looks up the ticket and runs the
 * continuation. With no threads, Continue runs the tasks itself.
 */
#include "engine/core/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/core/Faults.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

struct Continuation {
    Owner owner;
    std::function<void()> action;
};

class Pool {
public:
    static Pool& Instance() {
        static Pool pool;
        return pool;
    }

    ~Pool() { Resize(0); }

    /// Threads finish the queue before they leave, so that a file being written is not cut short.
    void Resize(int count) {
        // All are asked to stop before the first is joined, so that they wind down together.
        // Clearing the vector joins them and blocks until they are done.
        for (std::jthread& thread : threads_) thread.request_stop();
        threads_.clear();
        for (int i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Post(Continuation then, std::function<void()> task) {
        // The continuation never leaves the main thread: it may hold things that only the main thread can touch.
        waiting_.emplace(++lastTicket_, std::move(then));
        const std::scoped_lock lock(mutex_);
        queue_.push_back({lastTicket_, std::move(task)});
        wake_.notify_one();
    }

    void PostToMain(Continuation continuation) {
        const std::scoped_lock lock(mutex_);
        forMain_.push_back(std::move(continuation));
    }

    void RunQueueHere() {
        for (std::unique_lock lock(mutex_); !queue_.empty();) RunFirst(lock);
    }

    void Continue() {
        if (threads_.empty()) RunQueueHere();
        // Swapped out so that actions run without the lock and may post again; what they post
        // waits for the next call.
        std::vector<Continuation> due;
        {
            const std::scoped_lock lock(mutex_);
            due.swap(forMain_);
        }
        for (const auto& [owner, action] : due)
            if (owner.Alive()) Faults::Guard("a continuation", owner, action);
    }

    void Forget() {
        waiting_.clear();
        const std::scoped_lock lock(mutex_);
        forMain_.clear();
    }

private:
    struct Job {
        std::uint64_t ticket;
        std::function<void()> task;
    };

    // After a stop request the wait still returns true while the queue holds work, so a thread
    // leaves only once it is empty.
    void Serve(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stop, [this] { return !queue_.empty(); })) RunFirst(lock);
    }

    // Expects the lock held and returns with it held, but releases it while the task runs, so that
    // tasks can overlap and may call PostToMain.
    void RunFirst(std::unique_lock<std::mutex>& lock) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::exception_ptr error;
        try {
            // Moved into a temporary, so that the task's captures are destroyed before its
            // continuation is queued.
            std::exchange(job.task, {})();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        forMain_.push_back({forever_, [this, ticket = job.ticket, error] { Finish(ticket, error); }});
    }

    void Finish(std::uint64_t ticket, std::exception_ptr error) {
        const Continuation then = std::move(waiting_.extract(ticket).mapped());
        if (!then.owner.Alive()) return;
        // A task's exception is rethrown here, on the main thread, and the continuation is then
        // skipped.
        Faults::Guard("a worker task", then.owner, [&] {
            if (error) std::rethrow_exception(error);
            if (then.action) then.action();
        });
    }

    // Finish is queued under this owner, so that the ticket leaves `waiting_` even when the task's
    // own owner is gone.
    const Owner forever_ = Owner::Forever();
    // Post, Finish and Forget use this without the lock, so they belong to the main thread.
    std::unordered_map<std::uint64_t, Continuation> waiting_;
    std::uint64_t lastTicket_ = 0;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> queue_;
    std::vector<Continuation> forMain_;
    std::vector<std::jthread> threads_;
};

}  // namespace

void Workers::SetThreadCount(int count) {
    Pool::Instance().Resize(count);
}

void Workers::Post(Owner owner, std::function<void()> task, std::function<void()> then) {
    Pool::Instance().Post({owner, std::move(then)}, std::move(task));
}

void Workers::PostToMain(Owner owner, std::function<void()> action) {
    Pool::Instance().PostToMain({owner, std::move(action)});
}

void detail::RunWorkerContinuations() {
    Pool::Instance().Continue();
}

void detail::StopWorkers() {
    Pool& pool = Pool::Instance();
    // The threads must be gone before Forget clears `waiting_`, or a late Finish would look for a
    // ticket that is no longer there. RunQueueHere covers a pool that had no threads.
    pool.Resize(0);
    pool.RunQueueHere();
    pool.Forget();
}

}  // namespace engine
