#include "art/city/layout/Land.h"

#include "engine/math/Random.h"

namespace art::city {

using namespace engine;

namespace {

/// Below the town. The water over it is shallow, so that a car which drives in stays in sight.
constexpr float kSeaBed = 1.55f;
constexpr float kBeachWidth = 45.f;      ///< from its top down to the sea bed
constexpr float kHeadlandReach = 260.f;  ///< how far the ridge runs out into the sea
constexpr float kPeakSpacing = 170.f;

}  // namespace

float Land::HeightAt(Vec2 point) const {
    float height = RidgeHeightAt(point) - SmoothStep(0.f, kSeaBed, Seaward(point) / kBeachWidth);
    for (const Hill& hill : hills) height += hill.HeightAt(point);
    for (const Hill& deep : deeps) height -= deep.HeightAt(point);
    return height;
}

Vec3 Land::NormalAt(Vec2 point) const {
    const Vec2 dx(1, 0), dz(0, 1);
    return Normalized(
        Vec3(HeightAt(point - dx) - HeightAt(point + dx), 2.f, HeightAt(point - dz) - HeightAt(point + dz)));
}

float Land::RidgeHeightAt(Vec2 point) const {
    const float rise = InverseLerp(ridge.foot, ridge.crest, std::max(std::abs(point.x), point.y));
    if (rise <= 0.f) return 0.f;
    const Vec2 at = point / kPeakSpacing + 20.f;
    const float peaks = Clamp01(1.5f * Noise(at.x, at.y) + 0.4f * Noise(3.f * at.x, 3.f * at.y) - 0.4f);
    return SmoothStep(0.f, ridge.height, rise) * Lerp(0.35f, 1.f, peaks) *
           SmoothStep(1.f, 0.f, Seaward(point) / kHeadlandReach);
}

}  // namespace art::city
