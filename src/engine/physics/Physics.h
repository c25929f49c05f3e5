#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

enum class Triggers { Ignore, Include };
/// Whether colliders that belong to a rigid body, kinematic or not, are found.
enum class Bodies { Include, Ignore };

/// Which colliders a query can find. Converts from a layer mask.
struct QueryFilter {
    QueryFilter(LayerMask mask = kAllLayers, Triggers triggers = Triggers::Ignore, const Transform* ignore = nullptr,
                Bodies bodies = Bodies::Include)
        : mask(mask), triggers(triggers), ignore(ignore), bodies(bodies) {}

    LayerMask mask;
    Triggers triggers;
    const Transform* ignore;  ///< colliders on and below it are passed over
    Bodies bodies;
};

/// Queries see every change made so far, also while the game is paused. Directions need not have unit length.
/// Wheel colliders are never found.
namespace Physics {

inline constexpr Vec3 kGravity{0.f, -9.81f, 0.f};

/// All layers collide until told otherwise. The matrix also governs triggers, wheels and movers, but not queries.
void SetLayersCollide(int a, int b, bool collide);
/// Makes `layer` collide with exactly the layers of `mask`; 0 makes it query-only.
void SetCollisionMask(int layer, LayerMask mask);
LayerMask CollisionMask(int layer);

/// The nearest hit. A ray or a cast ignores the colliders it starts in.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                     QueryFilter filter = {});
/// `a` and `b` are the centres of the caps.
std::optional<RaycastHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                      QueryFilter filter = {});
std::optional<RaycastHit> BoxCast(Vec3 center, Vec3 halfSize, Quat rotation, Vec3 direction, float distance,
                                  QueryFilter filter = {});

/// These replace the contents of `hits` with one hit for each collider, nearest first.
void RaycastAll(Vec3 origin, Vec3 direction, float distance, std::vector<RaycastHit>& hits, QueryFilter filter = {});
/// A collider that the sphere starts in is reported at distance 0.
void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance, std::vector<RaycastHit>& hits,
                   QueryFilter filter = {});

bool CheckSphere(Vec3 center, float radius, QueryFilter filter = {});
bool CheckCapsule(Vec3 a, Vec3 b, float radius, QueryFilter filter = {});
bool CheckBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, QueryFilter filter = {});

}  // namespace Physics

}  // namespace engine
