#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// Space is left-handed: x right, y up, z forward. Angles are degrees. Interpolation factors clamp to 0..1.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Quat = glm::quat;  ///< default-constructs to the identity; `q * v` turns a vector
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.f;
inline constexpr float kRadToDeg = 180.f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0, 0, 0}, kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Vec3 kLeft{-1, 0, 0}, kDown{0, -1, 0}, kBack{0, 0, -1};
inline constexpr Quat kIdentity{1, 0, 0, 0};

// Numbers

/// Unlike std::clamp this is defined for low > high: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0.f ? 1.f : -1.f;
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between a and b, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.f : Clamp01((value - a) / (b - a));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
bool Approximately(float a, float b);
/// Ties go to the even neighbour. Like the two below it saturates, and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// A critically damped spring that arrives in about `smoothTime` and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Vectors

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The same vector at height zero.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0.f, v.z};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Positive is anticlockwise on the screen.
float SignedAngle(Vec2 from, Vec2 to);
/// Positive is a positive turn about `axis` (to the right about y).
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
bool IsFinite(Vec3 v);

// Rotations

/// Applies z, then x, then y. A positive y turns right, a positive x nose down.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Each angle is 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float angle, Vec3 axis);
/// The identity for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxAngle);
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Trs(Vec3 position, Quat rotation = kIdentity, Vec3 scale = kOne);
inline Vec3 MultiplyPoint(const Mat4& m, Vec3 point) {
    return Vec3(m * Vec4(point, 1.f));
}
inline Vec3 MultiplyVector(const Mat4& m, Vec3 vector) {
    return Vec3(m * Vec4(vector, 0.f));
}

struct Pose {
    Vec3 position;
    Quat rotation;
};

}  // namespace engine
