#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A cubic Hermite curve, held at its first and last value outside its keys. 0 without keys.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;  ///< value per unit of time
    };
    std::vector<Key> keys;  ///< in order of time

    static Curve Constant(float value);
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A smooth curve through (time, value) points that never overshoots them.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
};

}  // namespace engine
