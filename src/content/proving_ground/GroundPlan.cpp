/*
 * Reads the proving ground's settings from a data file, checks them, and answers questions about
 * the circuit's middle line. The corners in the file are rounded once into a dense closed curve,
 * and Point, PoseAt and Curvature then work on that by index. Plan() holds the single copy that
 * the builders share.
 */
#include "content/proving_ground/GroundPlan.h"

#include <fmt/format.h>

#include "engine/data/DataFile.h"

namespace content::proving_ground {

using namespace engine;

namespace {

constexpr int kRoundings = 3;
constexpr float kLargestGround = 2000.f;  // metres from the middle, which the navigation mesh covers

/// Cuts every corner of a closed line, again and again, which leaves a curve whose bends come on gently.
std::vector<Vec3> Rounded(std::vector<Vec3> line) {
    // Each pass doubles the points, so three passes turn 4 corners into 32 points. The curve
    // passes inside the corners: one at (0, 0) between (80, 0) and (0, 80) moves to (10, 10) in
    // the first pass.
    for (int pass = 0; pass < kRoundings; ++pass) {
        std::vector<Vec3> finer;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // The size is added before subtracting one because the index is unsigned and would
            // wrap round at zero.
            const Vec3 before = line[(i + line.size() - 1) % line.size()], here = line[i],
                       after = line[(i + 1) % line.size()];
            finer.push_back((before + 6.f * here + after) / 8.f);
            finer.push_back((here + after) / 2.f);
        }
        line = std::move(finer);
    }
    return line;
}

Vantor::BaseAIConfig ReadDriver(const DataNode& node) {
    return {.MaxSpeed = node["maxSpeed"].Positive(),
            .MinSpeed = node["minSpeed"].Positive(),
            .SetSteerAngleMultiplayer = node["steerGain"].Positive(),
            .LookAngleSppedFactor = node["lookAngle"].Positive()};
}

GroundPlan ReadPlan() {
    const DataNode file = DataFile::Load("driving/proving_ground.json");
    const DataNode circuit = file["circuit"], drivers = file["drivers"], bike = file["motorbike"];
    std::vector<Vec3> corners;
    for (const DataNode& node : circuit["corners"].Items()) {
        const Vec2 corner = node.As<Vec2>();
        // Checked on each axis, so the limit is a square. Rounding only averages points, so the
        // finished curve stays within it too.
        node.Require(std::max(std::abs(corner.x), std::abs(corner.y)) <= kLargestGround,
                     fmt::format("a corner within {} metres of the middle", kLargestGround));
        corners.emplace_back(corner.x, 0.f, corner.y);
    }
    // This also keeps the curve from being empty, which Point relies on when it divides by the
    // number of points.
    circuit["corners"].Require(corners.size() >= 4, "at least four corners");
    return {.hour = file["hour"].Float(0.f, 24.f),
            .circuitWidth = circuit["width"].Float(4.f, 60.f),
            .centerLine = Rounded(corners),
            .topSpeed = circuit["topSpeed"].Positive(),
            .cornering = circuit["cornering"].Positive(),
            .braking = circuit["braking"].Positive(),
            .racer = ReadDriver(drivers["race"]),
            .drifter = ReadDriver(drivers["drift"]),
            .pursuer = ReadDriver(drivers["pursuit"]),
            .overtaking = {.ObstacleHitDistance = drivers["race"]["sight"].Positive(),
                           .ChangeHorizontalOffsetSpeed = drivers["race"]["swerveSpeed"].Positive()},
            .driftTyreGrip = drivers["drift"]["rearGrip"].Positive(),
            .bike = ReadHandling(bike["handling"]),
            .trailer = ReadHandling(file["trailer"]["handling"]),
            .bikeLean = bike["leanBySpeed"].As<Curve>(),
            .bikeRollRate = bike["rollRateByError"].As<Curve>()};
}

}  // namespace

Vec3 GroundPlan::Point(int index) const {
    // In C++ the remainder of a negative number is negative, hence the second step: with 32
    // points, -1 becomes 31.
    return centerLine[(index % PointCount() + PointCount()) % PointCount()];
}

Pose GroundPlan::PoseAt(int index, float toTheRight) const {
    // The heading runs from the point before to the point after, so it turns evenly through a
    // bend. A negative offset goes to the left.
    const Quat heading = LookRotation(Point(index + 1) - Point(index - 1));
    return {Point(index) + heading * kRight * toTheRight, heading};
}

float GroundPlan::Curvature(int index) const {
    const Vec3 in = Point(index) - Point(index - 1), out = Point(index + 1) - Point(index);
    // The angle turned, in radians, over the mean length of the two segments: 0.05 over 5 metres
    // gives 0.01, a radius of 100 metres.
    return SignedAngle(in, out, kUp) * kDegToRad / ((Length(in) + Length(out)) / 2);
}

const GroundPlan& Plan() {
    // Built on the first call and kept until the program ends, so later changes to the file are
    // not seen.
    static const GroundPlan plan = ReadPlan();
    return plan;
}

}  // namespace content::proving_ground
