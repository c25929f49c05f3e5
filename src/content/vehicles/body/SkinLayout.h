#pragma once

#include "engine/render/Mesh.h"

namespace content {

/// Where each side of a vehicle lies in its skin picture. From the bottom up: the right side, the left side, the top,
/// and front and rear beside each other. Every view reads the right way round.
class SkinLayout {
public:
    enum class View { Right, Left, Top, Front, Rear };

    explicit SkinLayout(const engine::Bounds& vehicle) : bounds_(vehicle) {}

    engine::Vec2 Uv(View view, engine::Vec3 point) const;

    /// Turns a mesh in the vehicle's space into a finished panel around `pivot`: it gets its skin coordinates and the
    /// share of dirt that settles on it, and vertices that are alike become one, so that a dent keeps it whole.
    engine::MeshPtr Apply(const engine::Mesh& mesh, engine::Vec3 pivot = engine::kZero) const;

private:
    engine::Bounds bounds_;
};

}  // namespace content
