#pragma once

#include "art/vehicles/body/Surface.h"
#include "engine/math/Curve.h"

namespace art {

/// One smooth volume of a vehicle, in metres: its lower body, its cabin or its cargo box. It is a stack of rounded
/// outlines under a crowned top.
struct HullShape {
    /// One outline, by how far it is drawn in from the hull's extremes.
    struct Row {
        float level;  ///< 0 at the floor, 1 at the top
        float side, front, rear;
    };
    /// A quarter of a superellipse: 2 is round, and more is squarer.
    struct Corner {
        float length = 0.6f, squareness = 3.f;
    };

    float front = 0, rear = 0;  ///< z
    float halfWidth = 0;
    float taper = 0;  ///< narrower at the ends
    float waist = 0;  ///< narrower in the middle
    Corner frontCorner, rearCorner;
    std::vector<Row> rows;     ///< from the floor up
    engine::Curve floor, top;  ///< height by z; of the top, at its sides
    float crown = 0;           ///< how much higher the top is along its middle
    float ridge = 0;           ///< a step up to the middle of the top, as on a bonnet
};

/// Which lines of a hull are kept when it is turned into facets.
struct HullGrid {
    std::vector<float> columns;   ///< around it: 0..1 is the front corner, 1..2 the side, 2..3 the rear corner
    std::vector<int> rows;        ///< none: all
    std::vector<float> topLines;  ///< across the top, as falling shares of the half width down to 0

    static std::vector<float> EvenColumns(int cornerSteps, int sideSteps);
};

class Hull {
public:
    /// A hull with a `base` stands on that one's top instead of its own floor. Both must outlive it.
    explicit Hull(const HullShape& shape, const Hull* base = nullptr);

    const HullShape& Shape() const { return shape_; }
    engine::Vec3 At(float column, int row) const;
    float TopAt(float x, float z) const;
    /// Of the wall, in the middle.
    float WallHeight() const { return wallHeight_; }
    /// The chart's metres from the front to a column.
    float FromFront(float column) const { return girth_.Evaluate(column); }
    float FromRear(float column) const { return FromFront(3.f) - FromFront(column); }
    /// The column of the side wall that passes through `z` at that level.
    float ColumnAt(float z, float level) const;

    /// The right half, painted.
    Surface Skin(const HullGrid& grid, Zone wall, Zone top) const;

private:
    engine::Vec3 At(float column, const HullShape::Row& row) const;
    engine::Vec3 TopNormal(float x, float z) const;
    SurfacePoint WallPoint(float column, int row) const;

    const HullShape& shape_;
    const Hull* base_;
    engine::Curve girth_;
    float wallHeight_ = 0;
};

}  // namespace art
