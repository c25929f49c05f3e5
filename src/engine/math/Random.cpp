/*
 * Steps one 64-bit state for each draw and shapes the result into floats, integers or points, so
 * the order of calls decides what comes out. Noise stands apart and depends only on its arguments.
 */
#include "engine/math/Random.h"

#include <glm/gtc/noise.hpp>

namespace engine {

Random& Random::Shared() {
    static Random shared(1);
    return shared;
}

std::uint64_t Random::Next() {
    // An odd stride visits every state; the multiplications and shifts spread each bit of it over the result.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
    // reach 1.
    return float(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    return int(low + std::int64_t(Next() % std::uint64_t(std::int64_t(high) - low)));
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2.f * kPi);
    // The root spreads points evenly by area: a quarter of the draws fall within half the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Range(0.f, 2.f * kPi);
    const float radius = std::sqrt(1.f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

float Noise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

}  // namespace engine
