#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {
class Texture;
}

namespace art::city {

/// A speed camera on a grey post, from its foot, facing -z: the camera box at the top, the plate at eye height.
struct RadarPost {
    engine::MeshPtr body;   ///< coloured by its vertices
    engine::MeshPtr plate;  ///< mapped onto `plateFace`
    std::shared_ptr<engine::Texture> plateFace;

    static constexpr float kHeight = 4.6f;  ///< metres, to the top of the camera box
};

/// Made once and shared by every radar.
const RadarPost& SharedRadarPost();

}  // namespace art::city
