#pragma once

#include <optional>

#include "art/vehicles/body/Finish.h"

namespace art {

/// A steering wheel that can be fitted in place of the factory's.
struct SteeringWheelDesign {
    float radius = 0.175f;  ///< of the middle of the rim, m
    float grip = 0.016f;    ///< half the rim's thickness, m
    Finish rim, spokes, hub;
    int spokeCount = 3;  ///< 2, 3 or 4
    float spokeWidth = 0.03f;
    std::optional<Finish> marker;  ///< a stripe at the top, to see where straight ahead is
};

/// In the xy plane, seen from -z, with the column along +z.
engine::MeshPtr SteeringWheelMesh(const SteeringWheelDesign& design);

}  // namespace art
