#pragma once

#include <vector>

#include "kits/traffic/LaneGraph.h"

namespace pilot {

struct RoadPlan {
    /// Metres along the way.
    struct Junction {
        float entry, exit;
    };
    engine::Path3 way;
    std::vector<Junction> junctions;
};

/// The way a law-abiding driver takes along a GPS line. The line runs down the middle of the streets and cuts
/// roundabouts on either side; this keeps to the lanes that run with it, and turns round by way of a junction.
RoadPlan PlanAlongLanes(const kits::LaneGraph& lanes, engine::Pose car, const engine::Path3& line);

}  // namespace pilot
