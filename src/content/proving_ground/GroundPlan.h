#pragma once

#include <vector>

#include "content/chassis/Handling.h"
#include "engine/math/Shapes.h"
#include "vehicle/ai/AIConfig.h"

namespace content::proving_ground {

/// The level, paved places beside the circuit, in x and z.
inline constexpr engine::Rect kApron{-130, -70, 260, 140}, kPitLane{-30, 70, 60, 34}, kStraight{-400, -90, 800, 20};
/// Where the garages stand, on either side of the pit lane.
inline constexpr engine::Rect kPaddock{-100, 70, 200, 14};

/// assets/driving/proving_ground.json
struct GroundPlan {
    float hour = 12;

    float circuitWidth = 0;
    /// The middle of the circuit, a few metres from point to point, beginning at the start line.
    std::vector<engine::Vec3> centerLine;
    float topSpeed = 0, cornering = 0, braking = 0;
    Vantor::BaseAIConfig racer, drifter, pursuer;
    Vantor::RaceAIConfig overtaking;
    float driftTyreGrip = 1;  ///< what is left of the side grip of the drifter's rear tyres

    Handling bike, trailer;
    engine::Curve bikeLean, bikeRollRate;

    /// Indices go round and round.
    engine::Vec3 Point(int index) const;
    engine::Pose PoseAt(int index, float toTheRight = 0.f) const;
    /// 1 / radius; positive in a right-hander.
    float Curvature(int index) const;
    int PointCount() const { return int(centerLine.size()); }
};

/// Read on first use.
const GroundPlan& Plan();

}  // namespace content::proving_ground
