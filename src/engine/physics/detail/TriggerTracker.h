#pragma once

#include <map>

#include "engine/physics/detail/Notify.h"

namespace engine::detail {

class World;
struct Fixture;

/// Keeps track of which body or mover is in which trigger, and reports each visit's begin and end exactly once.
class TriggerTracker {
public:
    void Collect(const World& world);
    void Report();
    /// Ends the visits of a collider or a body that has just been switched off, while it can still be named.
    void End(const Collider& collider);
    void End(const Rigidbody& body);

private:
    using Ids = std::pair<std::uint64_t, std::uint64_t>;  ///< the trigger's and the visitor's
    struct Visit {
        Party trigger, visitor;
        bool inside = true;
        bool reported = false;
    };

    void Look(const World& world, const Fixture& visitor);
    template <class Ended>
    void EndAll(const Ended& ended);
    static bool StaysThroughAnotherCollider(Visit& visit);
    /// Of a visit: its enter, stay or exit.
    static void Send(Visit visit, Notice notice);

    std::map<Ids, Visit> visits_;
};

}  // namespace engine::detail
