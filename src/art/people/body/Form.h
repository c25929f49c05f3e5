#pragma once

#include <functional>
#include <vector>

#include "engine/math/Curve.h"

namespace art {

/// A smooth upright shape, such as a torso or a limb, given by its cross-sections. A point on it is named by its height
/// and by an angle about the vertical: 0 is the front (+z) and 90 the right (+x). Skin, the clothes over it and the
/// details on those are all cut from the same form, which is why they fit.
class Form {
public:
    struct Ring {
        float y, halfWidth;
        float front, back;  ///< z
        float x = 0.f;      ///< of the centre
    };

    /// Rings go upwards. A squareness of 2 makes them ellipses; more makes them boxier.
    explicit Form(const std::vector<Ring>& rings, float squareness = 2.f);

    /// Extra depth on the front, by x and y.
    std::function<float(float, float)> relief;

    const std::vector<float>& Heights() const { return heights_; }
    /// `lift` is along the normal.
    engine::Vec3 At(float y, float angle, float lift = 0.f) const;
    engine::Vec3 Normal(float y, float angle) const;
    /// The angle of the point that is seen at (x, y) from the front.
    float AngleAt(engine::Vec2 point) const;
    engine::Vec3 Front(engine::Vec2 point, float lift = 0.f) const { return At(point.y, AngleAt(point), lift); }

private:
    std::vector<float> heights_;
    engine::Curve halfWidth_, front_, back_, x_;
    float squareness_;
};

}  // namespace art
