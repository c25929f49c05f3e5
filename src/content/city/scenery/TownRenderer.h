#pragma once

#include "content/city/scenery/Scenery.h"
#include "engine/render/MeshRenderer.h"

namespace content::city {

struct TownMaterials {
    engine::MaterialPtr solid, ground, paint, cutouts, distant;

    TownMaterials();
    /// The texture of `PaintSurfaces`.
    void SetSurfaces(const std::shared_ptr<engine::Texture>& surfaces) const;
};

/// Shows the scenery. Every chunk has one coarse mesh while it is within some way of the distance drawn. Its fine ones,
/// which are five sixths of the town's triangles, are drawn on a worker when the camera comes near and dropped when it
/// has gone.
class TownRenderer final : public engine::Component {
public:
    /// Adds the coarse meshes, the colliders and the lamps.
    void Build(std::shared_ptr<const Scenery> scenery, const TownMaterials& materials);

private:
    struct Square {
        Scenery::Cell cell;
        engine::Bounds box;
        engine::Ref<engine::MeshRenderer> coarse;
        engine::Ref<engine::SceneObject> fine, grass;
        bool requested = false;
        bool empty = false;      ///< nothing to draw from afar
        bool redrawing = false;  ///< its coarse mesh is being drawn again
    };

    void LateUpdate() override;
    void Request(std::size_t square);
    void RequestCoarse(std::size_t square);
    void Show(Square& square, Chunk& chunk);
    static void Drop(Square& square);

    std::shared_ptr<const Scenery> scenery_;
    TownMaterials materials_;
    std::vector<Square> squares_;
    engine::Ref<engine::SceneObject> grass_;
    engine::Vec3 reviewedAt_{engine::kInfinity};
};

}  // namespace content::city
