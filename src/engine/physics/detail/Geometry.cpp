/*
 * Answers nearest-point, overlap, sweep and ray queries between two shapes placed in the world. A
 * concave target is split by ForEachPiece into triangles near the query, which are treated as
 * convex shapes in their own right, and the callers keep the best result over the pieces. Between
 * asks Bullet for the nearest points of one convex pair, and Advance repeats that question while
 * moving the probe forward. Boxes and rays mostly take direct calculations instead. Distances run
 * along the travel direction, which must have unit length.
 */
#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace engine::detail {
namespace {

// Serves as a length for gaps, as the least cosine that counts as approaching, and as the radius
// of the sphere that stands for a ray.
constexpr btScalar kCloseEnough = 1e-4;
constexpr int kMostAdvances = 24;

/// Calls `visit` with a convex target itself, or with each triangle of a concave one that lies in the region.
template <class Visit>
void ForEachPiece(const Placed& target, const btDbvtVolume& region, Visit visit) {
    // Whatever is not convex is cast to btConcaveShape below without a check, so a compound shape
    // must not come here.
    if (target.shape.isConvex()) return visit(target);

    struct Pieces final : btTriangleCallback {
        Pieces(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            // Bullet's traversal may hand over triangles that only lie near the region, so their
            // own bounds are tested before the dear work begins.
            if (!TestTriangleAgainstAabb2(corners, low, high)) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // The default margin would thicken the triangle and make distances to it come out too
            // short.
            triangle.setMargin(0);
            // The triangle lives on the stack, so `visit` may keep points and numbers but not the
            // Placed itself.
            visit(Placed{triangle, pose});
        }
        const btTransform& pose;
        Visit& visit;
        btVector3 low, high;
    } pieces(target.pose, visit);
    // The region is in world space and the triangles are in the target's. Turning the box and
    // boxing it again can only enlarge it, so no triangle is lost.
    btTransformAabb(region.Mins(), region.Maxs(), 0, target.pose.inverse(), pieces.low, pieces.high);
    static_cast<const btConcaveShape&>(target.shape).processAllTriangles(&pieces, pieces.low, pieces.high);
}

// Both shapes must be convex, as the casts are unchecked. GJK measures separated shapes and EPA
// the depth of overlapping ones, which gives a negative distance. The normal is the one on `b`,
// pointing towards `a`.
std::optional<Touch> Between(const Placed& a, const Placed& b) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(&a.shape), static_cast<const btConvexShape*>(&b.shape),
                               &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector found;
    detector.getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return std::nullopt;
    return Touch{found.m_pointInWorld, found.m_normalOnBInWorld, found.m_distance};
}

/// The plane through the nearest points separates two convex shapes, so it is always safe to go on up to that plane.
std::optional<Touch> Advance(Placed probe, const Travel& travel, const Placed& piece) {
    const btVector3 start = probe.pose.getOrigin();
    btScalar gone = 0;
    for (int advances = 0;; ++advances) {
        const auto nearest = Between(probe, piece);
        if (!nearest) return std::nullopt;
        // `approach` is how much of each unit travelled closes the gap. With a distance of 1, a
        // skin of 0.1 and an approach of 0.5, the gap is 0.9 and the next advance is about 1.8.
        const btScalar approach = -nearest->normal.dot(travel.direction), gap = nearest->distance - travel.skin;
        // Comes before the gap test so that a probe resting on a surface can slide along it or
        // leave it. It also keeps the division below away from zero.
        if (approach < kCloseEnough) return std::nullopt;
        // A probe that starts in contact and heads inwards is stopped here at once, with a
        // distance of 0. Running out of advances also counts as a touch, at the place reached so
        // far.
        if (gap < kCloseEnough || advances == kMostAdvances) return Touch{nearest->point, nearest->normal, gone};
        // Ending a hair short keeps the shapes apart, where the normal is well defined.
        gone += (gap - kCloseEnough / 2) / approach;
        if (gone > travel.distance) return std::nullopt;
        probe.pose.setOrigin(start + travel.direction * gone);
    }
}

/// Where a ray is inside a box, and the axis of the face it enters by (-1 when it starts inside).
struct Passage {
    btScalar enter = 0, leave;
    int axis = -1;
};

// Narrows the stretch of the ray that lies between each pair of faces, and misses once nothing is
// left. From x = -3 along +x, a box from -1 to 1 gives enter 2 and leave 4. A box behind the ray
// has a negative leave, below the initial enter of 0.
std::optional<Passage> PassThrough(const btVector3& origin, const Travel& travel, const btVector3& low,
                                   const btVector3& high) {
    Passage passage{.leave = travel.distance};
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar speed = travel.direction[axis];
        // The ray never changes its place on this axis, so it misses or the axis sets no bound.
        // Dividing would give 0 / 0 for an origin exactly on a face.
        if (speed == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return std::nullopt;
            continue;
        }
        btScalar enter = (low[axis] - origin[axis]) / speed, leave = (high[axis] - origin[axis]) / speed;
        if (speed < 0) std::swap(enter, leave);
        // With `>=`, a ray that starts exactly on a face and heads inwards is given that face's
        // axis, and so does not count as starting inside.
        if (enter >= passage.enter) passage.enter = enter, passage.axis = axis;
        passage.leave = std::min(passage.leave, leave);
        if (passage.enter > passage.leave) return std::nullopt;
    }
    return passage;
}

std::optional<Touch> CastAtBox(const btVector3& origin, const Travel& travel, const Placed& box) {
    const btVector3 half = static_cast<const btBoxShape&>(box.shape).getHalfExtentsWithMargin();
    // A vector times a matrix multiplies by the transpose, which for a rotation is the inverse.
    // Lengths are unchanged, so distances found in the box's axes also hold in the world.
    const Travel local{travel.direction * box.pose.getBasis(), travel.distance};
    const auto passage = PassThrough(box.pose.invXform(origin), local, -half, half);
    if (!passage || passage->axis < 0) return std::nullopt;
    const btVector3 axis = box.pose.getBasis().getColumn(passage->axis);
    // A ray moving up an axis enters by the low face, whose outward normal points down that axis.
    return Touch{origin + travel.direction * passage->enter, local.direction[passage->axis] > 0 ? -axis : axis,
                 passage->enter};
}

/// Whether two boxes overlap, by the fifteen axes that could part them. Nearly parallel edges count as overlapping.
bool BoxesOverlap(const btTransform& a, const btVector3& aHalf, const btTransform& b, const btVector3& bHalf) {
    // Everything in the axes of `a`.
    const btMatrix3x3 turn = a.getBasis().transposeTimes(b.getBasis());
    const btVector3 offset = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    // Absolute values turn half extents into their greatest reach along an axis. The cross product
    // of nearly parallel edges is almost zero, and the tiny addition stops rounding from making it
    // look like a gap.
    btMatrix3x3 size;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) size[i][j] = std::abs(turn[i][j]) + 1e-9;
    // The face axes of `a`. Two aligned boxes with half extents of 1 are apart at an offset of
    // 2.5, but at exactly 2 they count as overlapping.
    for (int i = 0; i < 3; ++i)
        if (std::abs(offset[i]) > aHalf[i] + bHalf.dot(size[i])) return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(offset.dot(turn.getColumn(j))) > aHalf.dot(size.getColumn(j)) + bHalf[j]) return false;
    // The cross products of an edge of `a` and an edge of `b`. They are not normalised, which does
    // no harm because both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar reach =
                aHalf[i1] * size[i2][j] + aHalf[i2] * size[i1][j] + bHalf[j1] * size[i][j2] + bHalf[j2] * size[i][j1];
            if (std::abs(offset[i2] * turn[i1][j] - offset[i1] * turn[i2][j]) > reach) return false;
        }
    }
    return true;
}

std::optional<Touch> CastAtTriangles(const btVector3& origin, const Travel& travel, const Placed& target) {
    // Bullet wants an object to attribute the hit to, but the shape and pose that are tested go in
    // as separate arguments.
    static btCollisionObject anyObject;
    const btVector3 end = origin + travel.direction * travel.distance;
    btCollisionWorld::ClosestRayResultCallback result(origin, end);
    btCollisionWorld::rayTestSingle(Translation(origin), Translation(end), &anyObject, &target.shape, target.pose,
                                    result);
    if (!result.hasHit()) return std::nullopt;
    return Touch{result.m_hitPointWorld, result.m_hitNormalWorld, result.m_closestHitFraction * travel.distance};
}

}  // namespace

btDbvtVolume Travel::Covering(btDbvtVolume start) const {
    // Grows only the sides the movement goes towards: 0 to 1 on x, moved by -3, becomes -3 to 1.
    // The skin then goes on all sides, since a surface can stop the probe without lying on its
    // path.
    start.SignedExpand(direction * distance);
    start.Expand({skin, skin, skin});
    return start;
}

std::optional<Touch> Nearest(const Placed& probe, const Placed& target, btScalar reach) {
    btDbvtVolume region = probe.Box();
    region.Expand({reach, reach, reach});
    std::optional<Touch> best;
    ForEachPiece(target, region, [&](const Placed& piece) {
        const auto touch = Between(probe, piece);
        // The limit is `reach` until something is found, then the best distance so far. Being
        // inclusive, it lets exact contact pass with a reach of 0, and the deepest overlap wins
        // because its distance is the lowest.
        if (touch && touch->distance <= (best ? best->distance : reach)) best = touch;
    });
    return best;
}

bool Overlap(const Placed& probe, const Placed& target) {
    if (probe.shape.getShapeType() == BOX_SHAPE_PROXYTYPE && target.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // A box's margin rounds its edges and corners off, within its full size. Apart at their full sizes, they
        // cannot meet; overlapping without their margins, they must. Only what is in between needs the search for
        // the nearest points, which for boxes that overlap deeply is far the dearest part.
        const auto& a = static_cast<const btBoxShape&>(probe.shape);
        const auto& b = static_cast<const btBoxShape&>(target.shape);
        if (!BoxesOverlap(probe.pose, a.getHalfExtentsWithMargin(), target.pose, b.getHalfExtentsWithMargin()))
            return false;
        if (BoxesOverlap(probe.pose, a.getHalfExtentsWithoutMargin(), target.pose, b.getHalfExtentsWithoutMargin()))
            return true;
    }
    return Nearest(probe, target, 0).has_value();
}

std::optional<Touch> Sweep(const Placed& probe, const Travel& travel, const Placed& target) {
    Travel left = travel;
    std::optional<Touch> first;
    ForEachPiece(target, travel.Covering(probe.Box()), [&](const Placed& piece) {
        // Each touch shortens what later pieces may use. After a touch at 5, a piece at 7 is given
        // up early in Advance, while one at 3 replaces it.
        if (const auto touch = Advance(probe, left, piece)) first = touch, left.distance = touch->distance;
    });
    return first;
}

std::optional<Touch> CastRay(const btVector3& origin, const Travel& travel, const Placed& target) {
    if (target.shape.getShapeType() == BOX_SHAPE_PROXYTYPE) return CastAtBox(origin, travel, target);
    if (!target.shape.isConvex()) return CastAtTriangles(origin, travel, target);
    // Other convex shapes are met by a tiny sphere sent along the ray. Overlap is asked first
    // because Advance would report a start inside the target as a touch at distance 0.
    const btSphereShape speck(kCloseEnough);
    const Placed probe{speck, Translation(origin)};
    return Overlap(probe, target) ? std::nullopt : Advance(probe, travel, target);
}

bool RayMeetsBox(const btVector3& origin, const Travel& travel, const btDbvtVolume& box) {
    // A start inside the box counts as a meeting here, unlike in CastAtBox.
    return PassThrough(origin, travel, box.Mins(), box.Maxs()).has_value();
}

}  // namespace engine::detail
