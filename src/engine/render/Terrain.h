#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Heights and painted layers over a rectangle that starts at the terrain object's position.
struct TerrainData {
    struct Layer {
        Color color = kWhite;
        float grain = 0.15f;  ///< how strongly the shared detail texture mottles it
    };

    Vec3 size{100.f, 10.f, 100.f};  ///< metres; y is not used for the heights
    Int2 heightGrid{2};             ///< points along x and z, edges included
    std::vector<float> heights;     ///< metres above the object, at [z * heightGrid.x + x]
    std::vector<Layer> layers;
    Int2 weightGrid{1};          ///< cells along x and z
    std::vector<float> weights;  ///< at [(z * weightGrid.x + x) * layers.size() + layer]

    float Weight(int x, int z, int layer) const { return weights[(z * weightGrid.x + x) * layers.size() + layer]; }
    /// Between the grid's points, and held beyond its edges.
    float HeightAt(float localX, float localZ) const;
    /// The whole surface with as few triangles as stay within `tolerance` metres of the heights: also for a collider.
    MeshPtr BuildMesh(float tolerance = 0.02f) const;
};

/// Draws TerrainData in tiles, where level ground costs next to no triangles. Set `data` before the first frame.
class Terrain final : public Renderer {
public:
    explicit Terrain(std::shared_ptr<const TerrainData> data = {}) : data(std::move(data)) {}

    std::shared_ptr<const TerrainData> data;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    std::vector<MeshPtr> tiles_;
};

}  // namespace engine
