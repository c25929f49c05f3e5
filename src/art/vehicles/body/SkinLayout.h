#pragma once

#include <optional>

#include "engine/render/Mesh.h"

namespace art {

/// Where each side of a vehicle lies in its skin picture. From the bottom up: the right side, the left side, the top,
/// the ends beside each other, and a row of cells for what is fixed to the body. Every view reads the right way
/// round.
class SkinLayout {
public:
    enum class View { Right, Left, Top, Front, Rear, Bottom, BoxFront, CabRear };

    /// `cabRear` is the z of the wall between a cab and the bed or box behind it.
    explicit SkinLayout(const engine::Bounds& vehicle, std::optional<float> cabRear = {})
        : bounds_(vehicle), cabRear_(cabRear) {}

    /// The body has no view from the bottom.
    engine::Vec2 Uv(View view, engine::Vec3 point) const;

    /// The share of the picture that a view of the body takes, with 0, 0 at its bottom left; empty for the bottom.
    static engine::Rect Area(View view);
    /// The strip of cells for mirrors, handles and the like, at the top.
    static engine::Rect CellStrip();

    /// Turns a mesh in the vehicle's space into a finished panel around `pivot`: it gets its skin coordinates and the
    /// share of dirt that settles on it, and vertices that are alike become one, so that a dent keeps it whole.
    /// Its first `solidVertices` are those of mirrors, handles and the like: each painted one takes the next free cell.
    engine::MeshPtr Apply(const engine::Mesh& mesh, engine::Vec3 pivot = engine::kZero, std::size_t solidVertices = 0);

private:
    struct Cell {
        int number;
        engine::Bounds solid;
    };

    /// One for each painted solid.
    std::vector<Cell> TakeCells(const engine::Mesh& mesh, std::size_t solidVertices);

    View BodyView(engine::Vec3 place, engine::Vec3 facing) const;

    engine::Bounds bounds_;
    std::optional<float> cabRear_;
    int cellsTaken_ = 0;
};

}  // namespace art
