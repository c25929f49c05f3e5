#pragma once

#include <optional>

#include "engine/physics/detail/Bullet.h"

/// Exact tests of one shape against another.
namespace engine::detail {

struct Placed {
    const btCollisionShape& shape;
    btTransform pose;

    btDbvtVolume Box() const { return BoxAround(shape, pose); }
};

struct Touch {
    btVector3 point;   ///< on the target
    btVector3 normal;  ///< away from the target
    btScalar distance;
};

/// Where the convex `probe` is nearest to `target`, if that is within `reach`. The distance is negative in an overlap.
std::optional<Touch> Nearest(const Placed& probe, const Placed& target, btScalar reach);
/// Whether the two touch or overlap, as when Nearest finds them within no reach.
bool Overlap(const Placed& probe, const Placed& target);

/// A straight way for a probe to go.
struct Travel {
    btVector3 direction;  ///< unit length
    btScalar distance;
    btScalar skin = 0;  ///< the probe stops this far short

    /// Everything that something of this extent passes through.
    btDbvtVolume Covering(btDbvtVolume start) const;
};

/// The first touch of the convex `probe` on its way, with the distance it went. Surfaces it is leaving do not stop it.
std::optional<Touch> Sweep(const Placed& probe, const Travel& travel, const Placed& target);
/// Misses a convex target that it starts in.
std::optional<Touch> CastRay(const btVector3& origin, const Travel& travel, const Placed& target);
bool RayMeetsBox(const btVector3& origin, const Travel& travel, const btDbvtVolume& box);

}  // namespace engine::detail
