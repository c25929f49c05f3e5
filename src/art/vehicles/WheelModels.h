#pragma once

#include <string>

#include "engine/render/Mesh.h"

namespace engine {
class DataNode;
}

/// Wheels are modelled at one size, about the x axis and facing +x, and scaled to each vehicle.
namespace art {

inline constexpr float kModelTyreRadius = 0.3f, kModelTyreWidth = 0.2f;

/// Lengths are metres on the model.
struct RimDesign {
    std::string id, name;
    int price = 0;
    int spokes = 5;
    engine::Vec3 widths{0.04f};  ///< of a spoke at the hub, halfway and at the rim
    engine::Vec2 split;          ///< degrees to either side, halfway and at the rim; zero is a single spoke
    float twist = 0;             ///< degrees by which a spoke sweeps back
    float dish = 0.02f;          ///< how far the hub lies behind the lip
    float lip = 0.014f;          ///< width
    float hub = 0.05f;           ///< radius
    engine::Color face, pockets;
    float polish = 0.5f;  ///< 0 is paint, 1 a mirror
};

void ReadData(const engine::DataNode& node, RimDesign& rim);

/// Each is made once.
engine::MeshPtr RimMesh(const RimDesign& rim);
engine::MeshPtr TyreMesh();
engine::MeshPtr BrakeMesh();

}  // namespace art
