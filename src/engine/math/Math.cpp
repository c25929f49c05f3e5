/*
 * Implements the scalar, angle, vector and quaternion helpers, with templates at the top that
 * several overloads share. Angles are degrees at the interface and radians only inside. A
 * direction too short to normalise becomes the zero vector, which the rotation builders answer
 * with a fallback instead of NaN. Nothing is remembered between calls: SmoothDamp's velocity
 * belongs to the caller, who passes the same variable back at each step.
 */
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;  ///< a vector shorter than this has no direction

int Saturated(float whole) {
    // 2^31 is exact as a float, while the largest int is not. Converting a float outside the range
    // of int is undefined, hence the checks before the cast.
    constexpr float kLimit = 2147483648.f;
    if (std::isnan(whole)) return 0;
    if (whole >= kLimit) return std::numeric_limits<int>::max();
    return whole <= -kLimit ? std::numeric_limits<int>::min() : int(whole);
}

template <class V>
V Unit(V v) {
    const float length = Length(v);
    return length > kShortest ? v / length : V(0.f);
}

template <class V>
V Limited(V v, float maxLength) {
    const float length = glm::length(v);
    // The second test keeps a zero vector from being divided by its length when maxLength is
    // negative.
    return length > maxLength && length > 0.f ? v * (maxLength / length) : v;
}

template <class V>
V Approach(V current, V target, float maxDistance) {
    const float distance = Distance(current, target);
    // Returns the target itself once it is in reach, so repeated steps land on it exactly and do
    // not hover around it.
    return distance <= maxDistance || distance == 0.f ? target
                                                      : current + (target - current) * (maxDistance / distance);
}

template <class V>
float AngleBetween(V from, V to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN. A zero
    // vector makes an angle of 0 with anything.
    return lengths < 1e-15f ? 0.f : std::acos(Clamp(Dot(from, to) / lengths, -1.f, 1.f)) * kRadToDeg;
}

/// x(t) = (x0 + (v0 + w x0) t) e^(-w t) solves the critically damped spring exactly, so any frame time is stable.
template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    // Keeps omega finite when smoothTime is 0.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2.f / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    // Limiting the offset limits the pull, and so the speed. The spring then aims at current -
    // offset, a point on the way to the target.
    const V offset = Limited(current - target, maxSpeed * smoothTime);
    const V drift = (velocity + omega * offset) * deltaTime;
    const V next = current - offset + (offset + drift) * decay;
    velocity = (velocity - omega * drift) * decay;
    // Positive only when next lies beyond the target as seen from current. The spring then stops
    // on the target with no velocity left, so it does not swing past.
    if (glm::dot(target - current, next - target) <= 0.f) return next;
    velocity = V(0.f);
    return target;
}

Vec3 AnyPerpendicular(Vec3 v) {
    // Expects a unit vector. Near the vertical the cross product with kUp shrinks towards zero, so
    // kForward takes over.
    return Normalized(Cross(std::abs(v.y) < 0.9f ? kUp : kForward, v));
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.f - 2.f * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    // Flooring makes negative values wrap upwards: -30 with length 360 gives 330. A tiny negative
    // value can round to length itself, so the upper end is included.
    return Clamp(value - std::floor(value / length) * length, 0.f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 is 1 past the turning point and gives 2.
    return length - std::abs(Repeat(value, length * 2.f) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20, and from 10 to 350 it wraps to 340 and
    // becomes -20. Half a turn is reported as +180.
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxDelta ? target : current + Sign(turn) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, so nothing but 0 itself is approximately 0.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Saturated(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturated(std::floor(value));
}
int CeilToInt(float value) {
    return Saturated(std::ceil(value));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Moves the target to within half a turn of current, so the spring takes the short way round.
    // The result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}
Vec3 Normalized(Vec3 v) {
    return Unit(v);
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    return Approach(current, target, maxDistance);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}

Vec3 Project(Vec3 v, Vec3 onto) {
    const float squared = SqrLength(onto);
    // Dividing by the squared length spares normalising onto. A vector too short to have a
    // direction gives zero, so ProjectOnPlane then returns v unchanged.
    return squared < kShortest * kShortest ? kZero : onto * (Dot(v, onto) / squared);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
float Angle(Vec2 from, Vec2 to) {
    return AngleBetween(from, to);
}
float Angle(Vec3 from, Vec3 to) {
    return AngleBetween(from, to);
}
float SignedAngle(Vec2 from, Vec2 to) {
    // Positive when to lies counter-clockwise of from, with x to the right and y up.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // The axis decides only the sign; the size is the plain angle between the vectors, not one
    // measured around the axis.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Spring(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Quat Euler(float x, float y, float z) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // EulerAngles undoes exactly this order.
    return glm::angleAxis(y * kDegToRad, kUp) * glm::angleAxis(x * kDegToRad, kRight) *
           glm::angleAxis(z * kDegToRad, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    // Pitch comes out within -90..90 before wrapping, so other angles may return than went into
    // Euler: (100, 0, 0) reads as (80, 180, 180), the same rotation.
    Vec3 angles{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Straight up or down, yaw and roll are one turn: report it as yaw.
    if (level < 1e-4f) angles = {angles.x, std::atan2(-right.z, right.x), 0.f};
    // Rounding noise just below zero must not read as 360.
    const auto wrap = [](float degrees) { return degrees < -1e-4f ? degrees + 360.f : std::max(degrees, 0.f); };
    return {wrap(angles.x * kRadToDeg), wrap(angles.y * kRadToDeg), wrap(angles.z * kRadToDeg)};
}

Quat AngleAxis(float angle, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kIdentity : glm::angleAxis(angle * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kIdentity;
    const Vec3 right = Normalized(Cross(up, forward));
    // With up parallel to forward no right-hand side is defined, so the shortest turn from
    // kForward is used.
    if (right == kZero) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite vectors the quaternion below would be all zeros, so half a turn about any
    // perpendicular axis is taken.
    if (cosine < -0.999999f) return AngleAxis(180.f, AnyPerpendicular(from));
    // 1 + cosine and the cross product are in the ratio of the half angle's cosine and sine, so
    // normalising gives the rotation without trigonometry. A zero input gives the identity.
    return glm::normalize(Quat(1.f + cosine, Cross(from, to)));
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Matching b's sign to a blends along the
    // shorter way.
    return glm::normalize(a * (1.f - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxAngle) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a maxAngle of 30, this is a Slerp by a third.
    return angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Taking the absolute w treats a quaternion and its negative alike and keeps the result within
    // 0..180. atan2 stays accurate for tiny angles, where acos does not.
    return 2.f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Trs(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotation's columns applies the scale first, along the object's own axes, then
    // the rotation, then the position.
    return {Vec4(axes[0] * scale.x, 0.f), Vec4(axes[1] * scale.y, 0.f), Vec4(axes[2] * scale.z, 0.f),
            Vec4(position, 1.f)};
}

}  // namespace engine
