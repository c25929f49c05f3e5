#pragma once

#include <vector>

#include "art/city/layout/CityPlan.h"
#include "art/geometry/Polygon.h"
#include "engine/math/LinePath.h"

namespace art::city {

// The cross-section of a street, in metres.
inline constexpr float kStreetHalfWidth = 6.f;
inline constexpr float kAvenueHalfWidth = 9.f;
inline constexpr float kMedianHalfWidth = 1.f;
inline constexpr float kPavementWidth = 3.5f;
inline constexpr float kKerbHeight = 0.12f;
inline constexpr float kRoundaboutRadius = 24.f;
inline constexpr float kRoundaboutIsland = 13.f;
inline constexpr float kRoundaboutLane = 17.5f;

/// One direction of a street between two junctions, with the pavement and the block on its right.
struct Way {
    int street = 0;  ///< in the plan
    bool avenue = false;
    RoadKind road = RoadKind::Asphalt;
    int from = 0, to = 0;  ///< junctions
    int rightTurn = 0;     ///< the way that goes on round the same block
    int block = 0;

    /// From the mouth of one junction to the mouth of the next. The three have their points side by side.
    engine::Path2 centre, kerb, frontage;
    /// How the kerb and the frontage get from the end of this way to the start of `rightTurn`, both included.
    std::vector<engine::Vec2> cornerKerb, cornerFrontage;

    float HalfWidth() const { return avenue ? kAvenueHalfWidth : kStreetHalfWidth; }
    /// A point `offset` metres to the right of the centre line.
    engine::Vec2 At(float distance, float offset) const {
        return centre.At(distance) + RightOf(centre.DirectionAt(distance)) * offset;
    }
};

struct Junction {
    engine::Vec2 position;
    std::vector<int> exits;  ///< ways, anticlockwise
    bool roundabout = false;
    RoadKind road = RoadKind::Asphalt;
};

/// The land between streets, behind their pavements.
struct Block {
    std::vector<int> ways;
    Outline outline;  ///< clockwise
    engine::Vec2 middle;
    bool outside = false;  ///< the one block that surrounds the town instead; its outline runs the other way

    bool Holds(engine::Vec2 point) const { return Contains(outline, point) != outside; }
};

/// The streets of the plan, cut at their crossings into a planar graph.
struct StreetNetwork {
    std::vector<Way> ways;  ///< in pairs: the even one runs the way its street was drawn
    std::vector<Junction> junctions;
    std::vector<Block> blocks;

    /// Throws when two junctions lie too close together for a street between them.
    explicit StreetNetwork(const CityPlan& plan);

    static int Opposite(int way) { return way ^ 1; }
    /// The road surface of a junction, anticlockwise.
    Outline OutlineOf(const Junction& junction) const;
};

/// The path moved sideways, point for point; positive is to the right.
engine::Path2 Offset(const engine::Path2& path, float distance);
/// A curve that leaves `from` and reaches `to` in the given directions, in `steps` lines; one line where that is
/// enough.
std::vector<engine::Vec2> Bend(engine::Vec2 from, engine::Vec2 leaving, engine::Vec2 to, engine::Vec2 arriving,
                               int steps);
/// Anticlockwise about `centre`, from the direction of `from` to that of `to`, both included.
std::vector<engine::Vec2> Arc(engine::Vec2 centre, float radius, engine::Vec2 from, engine::Vec2 to);

}  // namespace art::city
