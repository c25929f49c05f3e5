#pragma once

#include "engine/render/Mesh.h"

namespace art {

/// The workshop's hall, drawn in vertex colours for a lit material; what glows has extras.y = 1.
struct WorkshopHall {
    static constexpr float kWidth = 26.f, kDepth = 22.f, kHeight = 7.5f;  ///< metres, centred on the stand
    static constexpr float kStandRadius = 3.3f, kStandHeight = 0.12f;

    engine::MeshPtr floor;  ///< floor and stand
    engine::MeshPtr walls;  ///< walls, ceiling and lamps
    engine::MeshPtr props;  ///< benches, cabinets, tyres, a lift

    static WorkshopHall Make();
};

}  // namespace art
