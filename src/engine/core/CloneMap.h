#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"

namespace engine::detail {

/// Which clone stands for which original. Handles are reserved before any component is copied, so that a Ref can be
/// pointed at a clone that does not exist yet.
class CloneMap {
public:
    void Pair(const Tracked& original, const Tracked& clone) { clones_[original.Id()] = clone.TrackingHandle(); }
    /// The copy constructor of `original` takes this handle while the map is active.
    void Reserve(const Tracked& original);
    const Handle* Find(std::uint64_t originalId) const;

    /// Makes the map the active one for a scope.
    struct Active {
        explicit Active(const CloneMap& map) { activeClone = &map; }
        ~Active() { activeClone = nullptr; }
    };

private:
    std::unordered_map<std::uint64_t, Handle> clones_;
};

}  // namespace engine::detail
