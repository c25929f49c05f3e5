#pragma once

// Only the physics system's own source files include the headers of this folder.
//
// Bullet runs in double precision: a kilometre from the origin, single precision makes contacts noisy. Its arithmetic
// does not care about handedness, so vectors and rotations cross over as they are.

#include <btBulletDynamicsCommon.h>

#include "engine/math/Shapes.h"

namespace engine::detail {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Vec3 ToEngine(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
inline Quat ToEngine(const btQuaternion& q) {
    return {float(q.w()), float(q.x()), float(q.y()), float(q.z())};
}

inline const btVector3 kNothing{0, 0, 0};
/// Metres; stands in for a query without a limit.
inline constexpr btScalar kFarthest = 2e4;

inline btTransform Translation(const btVector3& offset) {
    return btTransform(btMatrix3x3::getIdentity(), offset);
}

inline btDbvtVolume BoxAround(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

}  // namespace engine::detail
