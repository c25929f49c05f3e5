#pragma once

#include <map>

#include "engine/physics/Collision.h"
#include "engine/physics/detail/Bullet.h"
#include "engine/physics/detail/Notify.h"

namespace engine::detail {

/// Turns Bullet's contact points into one enter, stay and exit for each pair of bodies.
class ContactTracker {
public:
    void Collect(btDispatcher& dispatcher);
    void Report();

private:
    struct Pair {
        Party first, second;
        Collision felt;  ///< by the first
        btScalar hardest = 0;
        bool reported = false;
        bool awake = false;
    };

    void Add(const btPersistentManifold& manifold, const btManifoldPoint& point);
    /// Of a collision: its enter, stay or exit.
    static void Send(Pair& pair, Notice notice);

    /// By the two ids, lower first, so that the order of the notices repeats.
    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
};

}  // namespace engine::detail
