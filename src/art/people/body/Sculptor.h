#pragma once

#include <functional>
#include <vector>

#include "art/geometry/MeshBuilder.h"
#include "art/people/body/Form.h"
#include "art/people/body/Skeleton.h"

namespace art {

/// The height of a hem or hairline, by the angle from the front (0 to 180, the same on both sides).
struct Edge {
    engine::Curve height;

    Edge(float level) : height(engine::Curve::Constant(level)) {}
    Edge(std::initializer_list<engine::Vec2> points) : height(engine::Curve::Smooth(points)) {}

    float At(float angle) const { return height.Evaluate(std::abs(engine::DeltaAngle(0.f, angle))); }
};

/// Builds a skinned mesh out of pieces of forms.
class Sculptor : public MeshBuilder {
public:
    /// Which bones move a vertex, by where it lies at rest. The limbs are those of the right side.
    enum class Rig { Trunk, Head, Arm, Thumb, Leg, Skirt };

    /// A piece of a form's surface.
    struct Cut {
        Edge low = -engine::kInfinity;
        Edge high = engine::kInfinity;
        int sides = 8;  ///< around the whole form
        float lift = 0.f;
        float fromAngle = -180.f, toAngle = 180.f;
        bool hem = false;    ///< the lower edge folds back to the form, so that the piece shows its thickness
        bool lined = false;  ///< it has an inside too
        float ridges = 0.f;  ///< every other column stands out by this much and is lighter: locks of hair, pleats
    };
    /// One row of a patch, as seen from the front.
    struct Span {
        float y, left, right;
    };

    /// Binds what `draw` adds. For a limb it draws twice, the second time mirrored for the left side.
    void Bind(Rig rig, const std::function<void()>& draw);

    void Shell(const Form& form, const Cut& cut);
    /// Details that lie on the front of a form: rows going upwards, an ellipse, and a line of varying width.
    void Patch(const Form& form, const std::vector<Span>& rows, float lift);
    void Spot(const Form& form, Vec2 center, Vec2 radii, float lift, int sides = 8);
    /// Each point is x, y and the half-width there; x must grow.
    void Stroke(const Form& form, const std::vector<Vec3>& points, float lift);

private:
    struct Corner {
        Vec3 position, normal;
        float shade = 1.f;
    };
    using Grid = std::vector<std::vector<Corner>>;

    static Corner OnFront(const Form& form, Vec2 point, float lift);
    /// Rows go upwards, and each runs towards +x as seen on the front.
    void Sheet(const Grid& rows);
};

}  // namespace art
