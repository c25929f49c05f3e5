/*
 * Answers rays, sweeps and overlap tests against the colliders of the current world, and edits the
 * matrix of colliding layers. Every query goes through Search, which picks candidates by their
 * boxes and passes them through Admits before the exact shape test runs. Nearest-hit queries
 * shorten their travel with each hit, while the All variants keep the full travel and sort at the
 * end. The public functions mostly just build a probe shape and its pose.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/detail/World.h"

namespace engine::Physics {

using namespace detail;

namespace {

// The ignore test comes last, so the walk up the hierarchy is made only for fixtures that pass the
// cheaper checks.
bool Admits(const QueryFilter& filter, const Fixture& fixture) {
    return (filter.mask & MaskOf(fixture.layer)) && (!fixture.trigger || filter.triggers == Triggers::Include) &&
           !(filter.bodies == Bodies::Ignore && fixture.body) &&
           !(filter.ignore && fixture.collider.transform().IsChildOf(*filter.ignore));
}

// Takes a box test and a visitor. The sensor pass is given no mask, so there it is Admits alone
// that applies the layers.
template <class Reaches, class Visit>
void Search(const QueryFilter& filter, const Reaches& reaches, const Visit& visit) {
    const auto admitted = [&](const Fixture& fixture) {
        if (Admits(filter, fixture)) visit(fixture);
    };
    const World& world = World::Current();
    world.ForEachSolid(reaches, admitted, filter.mask);
    world.ForEachSensor(reaches, admitted);
}

/// None without a direction.
std::optional<Travel> Way(Vec3 direction, float distance) {
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones. An infinite distance is cut to kFarthest.
    if (Normalized(direction) == kZero || !(distance > 0.f)) return std::nullopt;
    return Travel{ToBullet(direction).normalized(), std::min<btScalar>(distance, kFarthest)};
}

RaycastHit HitOf(const Touch& touch, const Fixture& fixture) {
    return {ToEngine(touch.point), ToEngine(touch.normal), float(touch.distance), fixture.collider};
}

/// `found` may shorten the travel, which spares the search everything beyond.
template <class Found>
void Trace(Vec3 origin, const Travel& travel, const QueryFilter& filter, const Found& found) {
    // The travel is held by reference, so when a caller shortens it in `found`, the box test and
    // the ray test of the next fixtures already use the shorter one.
    const btVector3 from = ToBullet(origin);
    Search(
        filter, [&](const btDbvtVolume& box) { return RayMeetsBox(from, travel, box); },
        [&](const Fixture& fixture) {
            if (const auto touch = CastRay(from, travel, fixture.InWorld())) found(*touch, fixture);
        });
}

// Finds the nearest touch of a moving shape. The candidate box covers the whole travel and is
// fixed at the start; only the sweeps get shorter. With a travel of 20 and a touch at 8, later
// sweeps go no further than 8, and a touch at 3 then replaces the first.
std::optional<RaycastHit> Cast(const Placed& probe, Vec3 direction, float distance, const QueryFilter& filter) {
    auto travel = Way(direction, distance);
    std::optional<RaycastHit> first;
    if (!travel) return first;
    Search(filter, Meeting(travel->Covering(probe.Box())), [&](const Fixture& fixture) {
        const Placed target = fixture.InWorld();
        const auto touch = Sweep(probe, *travel, target);
        // A touch at distance 0 can mean that the probe starts inside the target or merely rests
        // against it. Only the first is passed over, so a cast from a resting position still finds
        // that surface.
        if (!touch || (touch->distance == 0 && Overlap(probe, target))) return;
        first = HitOf(*touch, fixture);
        travel->distance = touch->distance;
    });
    return first;
}

template <class Found>
void FindOverlaps(const Placed& probe, const QueryFilter& filter, const Found& found) {
    Search(filter, Meeting(probe.Box()), [&](const Fixture& fixture) {
        if (Overlap(probe, fixture.InWorld())) found(fixture);
    });
}

bool Check(const Placed& probe, const QueryFilter& filter) {
    bool any = false;
    FindOverlaps(probe, filter, [&](const Fixture&) { any = true; });
    return any;
}

std::vector<Ref<Collider>> Overlapping(const Placed& probe, const QueryFilter& filter) {
    std::vector<Ref<Collider>> colliders;
    FindOverlaps(probe, filter, [&](const Fixture& fixture) { colliders.emplace_back(fixture.collider); });
    return colliders;
}

// Bullet's capsule stands along y, so up is turned onto the line from a to b. Equal ends give no
// direction to turn to, and the capsule is then a sphere that needs no rotation.
btTransform CapsulePose(Vec3 a, Vec3 b) {
    return ToBullet(Pose{(a + b) * 0.5f, a == b ? kIdentity : FromToRotation(kUp, b - a)});
}

}  // namespace

// Both layers' masks are written so that the matrix stays symmetric. For layers 2 and 5, the bit
// of 5 changes in the mask of 2 and the bit of 2 in the mask of 5.
void SetLayersCollide(int a, int b, bool collide) {
    auto& masks = World::Get().collisionMasks;
    masks.at(a) = collide ? masks[a] | MaskOf(b) : masks[a] & ~MaskOf(b);
    masks.at(b) = collide ? masks[b] | MaskOf(a) : masks[b] & ~MaskOf(a);
}

void SetCollisionMask(int layer, LayerMask mask) {
    // Goes pair by pair, so the masks of the other layers change too: a mask of 0 for layer 3 also
    // takes layer 3 out of all the others.
    for (int other = 0; other < 32; ++other) SetLayersCollide(layer, other, mask & MaskOf(other));
}

LayerMask CollisionMask(int layer) {
    return World::Get().collisionMasks.at(layer);
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    auto travel = Way(direction, distance);
    std::optional<RaycastHit> first;
    if (!travel) return first;
    // Each hit shortens the travel that Trace is reading, so a later hit is nearer or equal and
    // may simply replace the former.
    Trace(origin, *travel, filter, [&](const Touch& touch, const Fixture& fixture) {
        first = HitOf(touch, fixture);
        travel->distance = touch.distance;
    });
    return first;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // Equal ends give a zero direction, which counts as no hit.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, QueryFilter filter) {
    return Cast({btSphereShape(radius), Translation(ToBullet(origin))}, direction, distance, filter);
}

std::optional<RaycastHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                      QueryFilter filter) {
    // Bullet measures a capsule between the centres of its caps. With a at height 0.3, b at 1.5
    // and a radius of 0.3, it gets 1.2 and stands 1.8 tall in all.
    return Cast({btCapsuleShape(radius, Distance(a, b)), CapsulePose(a, b)}, direction, distance, filter);
}

std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float distance,
                                  QueryFilter filter) {
    return Cast({btBoxShape(ToBullet(halfSize)), ToBullet(Pose{center, rotation})}, direction, distance, filter);
}

void RaycastAll(Vec3 origin, Vec3 direction, float distance, std::vector<RaycastHit>& hits, QueryFilter filter) {
    // Cleared before the direction is checked, so a refused query leaves no hits from an earlier
    // call.
    hits.clear();
    const auto travel = Way(direction, distance);
    if (!travel) return;
    Trace(origin, *travel, filter,
          [&](const Touch& touch, const Fixture& fixture) { hits.push_back(HitOf(touch, fixture)); });
    // Fixtures are visited in no order of distance.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
}

void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                   QueryFilter filter) {
    hits.clear();
    const auto travel = Way(direction, distance);
    if (!travel) return;
    const btSphereShape sphere(radius);
    const Placed probe{sphere, Translation(ToBullet(origin))};
    Search(filter, Meeting(travel->Covering(probe.Box())), [&](const Fixture& fixture) {
        const Placed target = fixture.InWorld();
        // Tested before the sweep, because a sphere that starts inside has no first touch to
        // report. The hit gets the origin as its point and a normal against the direction, and its
        // distance of 0 sorts it to the front.
        if (Overlap(probe, target))
            return hits.push_back({origin, ToEngine(-travel->direction), 0.f, fixture.collider});
        if (const auto touch = Sweep(probe, *travel, target)) hits.push_back(HitOf(*touch, fixture));
    });
    std::ranges::sort(hits, {}, &RaycastHit::distance);
}

bool CheckSphere(Vec3 center, float radius, QueryFilter filter) {
    return Check({btSphereShape(radius), Translation(ToBullet(center))}, filter);
}

bool CheckCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter) {
    return Check({btCapsuleShape(radius, Distance(a, b)), CapsulePose(a, b)}, filter);
}

bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    // Bullet's box shape takes half sizes as well, so they pass through unscaled.
    return Check({btBoxShape(ToBullet(halfSize)), ToBullet(Pose{center, rotation})}, filter);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlapping({btSphereShape(radius), Translation(ToBullet(center))}, filter);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter) {
    return Overlapping({btBoxShape(ToBullet(halfSize)), ToBullet(Pose{center, rotation})}, filter);
}

}  // namespace engine::Physics
