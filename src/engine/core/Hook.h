#pragma once

#include <functional>
#include <vector>

/// What a lower layer declares in its Hooks.h to reach behaviour in a higher one. app/Wiring.cpp connects them all.
/// An unconnected hook does nothing. For a plain notice with several listeners, use a Signal.
namespace engine {

template <class Signature>
class Hook;

/// One function. Unconnected, it gives a default-constructed result.
template <class Result, class... Args>
class Hook<Result(Args...)> {
public:
    void Connect(std::function<Result(Args...)> function) { function_ = std::move(function); }
    bool Connected() const { return bool(function_); }
    Result operator()(Args... args) const { return function_ ? function_(std::forward<Args>(args)...) : Result(); }

private:
    std::function<Result(Args...)> function_;
};

/// A question put to several parties, true when any of them says so.
class AnyOf {
public:
    void Connect(std::function<bool()> predicate) { predicates_.push_back(std::move(predicate)); }
    bool operator()() const {
        for (const auto& predicate : predicates_)
            if (predicate()) return true;
        return false;
    }

private:
    std::vector<std::function<bool()>> predicates_;
};

}  // namespace engine
