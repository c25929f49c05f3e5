#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Ref.h"

namespace engine {

/// A multicast event. Handlers run in the order they were connected and are dropped with their owner. Firing calls a
/// snapshot, so handlers may connect, disconnect, or destroy the signal. A copy starts without handlers: a component
/// that may be cloned connects in OnCreate.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    constexpr Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Connect(Owner owner, Handler handler) {
        auto next = Without(nullptr);
        next->push_back({owner, std::move(handler)});
        entries_ = std::move(next);
    }
    template <class T, class Base, class Result, class... Params>
    void Connect(T* owner, Result (Base::*method)(Params...)) {
        Connect(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// Removes every handler of that owner.
    void Disconnect(Owner owner) {
        if (entries_) entries_ = Without(owner);
    }
    void Clear() { entries_.reset(); }

    bool Empty() const {
        if (entries_) {
            for (const Entry& entry : *entries_)
                if (entry.owner.Alive()) return false;
        }
        return true;
    }

    void operator()(Args... args) const {
        const auto snapshot = entries_;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner.Alive()) Faults::Guard("a signal handler", entry.owner, [&] { entry.handler(args...); });
        }
    }

    /// Calls the handlers that are connected now, and none that come later.
    Handler Snapshot() const {
        return [entries = entries_](Args... args) {
            Signal frozen;
            frozen.entries_ = entries;
            frozen(args...);
        };
    }

private:
    struct Entry {
        Owner owner;
        Handler handler;
    };

    std::shared_ptr<std::vector<Entry>> Without(Owner owner) const {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (entries_) {
            for (const Entry& entry : *entries_)
                if (entry.owner.Alive() && entry.owner != owner) kept->push_back(entry);
        }
        return kept;
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace engine
