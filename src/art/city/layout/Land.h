#pragma once

#include <vector>

#include "engine/math/Curve.h"

namespace art::city {

/// The shape of the ground that the town is draped over: level at y = 0 but for its hills, the ridge that closes three
/// sides of the world, and the beach that slopes into the sea on the fourth.
struct Land {
    struct Hill {
        engine::Vec2 at;
        float radius = 1.f, height = 0.f;

        float HeightAt(engine::Vec2 point) const {
            return engine::SmoothStep(height, 0.f, engine::Distance(point, at) / radius);
        }
    };
    struct Ridge {
        float foot = 0.f, crest = 1.f;  ///< metres from the origin
        float height = 0.f;             ///< of the highest peaks
    };

    engine::Curve shore;  ///< z of the top of the beach, by x
    float seaLevel = 0.f;
    std::vector<Hill> hills;
    std::vector<Hill> deeps;    ///< hollows in the sea bed
    std::vector<Hill> islands;  ///< scenery beyond the world's limit; not part of the height
    Ridge ridge;

    float HeightAt(engine::Vec2 point) const;
    engine::Vec3 NormalAt(engine::Vec2 point) const;
    engine::Vec3 Drape(engine::Vec2 point, float lift = 0.f) const {
        return {point.x, HeightAt(point) + lift, point.y};
    }
    /// Metres past the top of the beach; negative inland.
    float Seaward(engine::Vec2 point) const { return shore.Evaluate(point.x) - point.y; }
    float RidgeHeightAt(engine::Vec2 point) const;
};

/// A point of the world on the plan.
inline engine::Vec2 OnPlan(engine::Vec3 point) {
    return {point.x, point.z};
}
inline engine::Vec2 RightOf(engine::Vec2 direction) {
    return {direction.y, -direction.x};
}
/// The turn about y that points +z along a direction of the plan, and back.
inline float HeadingOf(engine::Vec2 direction) {
    return std::atan2(direction.x, direction.y) * engine::kRadToDeg;
}
inline engine::Vec2 DirectionOf(float heading) {
    return {std::sin(heading * engine::kDegToRad), std::cos(heading * engine::kDegToRad)};
}

}  // namespace art::city
