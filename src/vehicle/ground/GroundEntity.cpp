/*
 * Tells the ground at a point, either as one fixed type or from a terrain's paint. For terrain,
 * CacheDominantTextures stores the heaviest layer of each grid cell ahead of time and OnCreate
 * maps layers to ground types, so a query only has to join the two tables.
 */
#include "vehicle/ground/GroundEntity.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Terrain.h"
#include "vehicle/ground/GroundDetection.h"

namespace Vantor {

using namespace engine;

GroundConfigPtr ObjectGroundEntity::GetGroundConfig(Vec3) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

void TerrainGroundEntity::OnCreate() {
    for (const TerrainGroundConfig& config : GroundConfigs) {
        auto& type = typeOfTexture_[config.TextureIndex];
        if (type)
            Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                       config.TextureIndex);
        // The first config for a texture wins.
        type = type.value_or(config.GroundType);
    }
    // Read once: queries go wrong if the terrain is moved afterwards.
    terrainPos_ = transform().Position();
}

void TerrainGroundEntity::CacheDominantTextures() {
    const TerrainData& terrain = *object().Get<TerrainCollider>()->Data();
    cells_ = terrain.weightGrid;
    step_ = Vec2(terrain.size.x, terrain.size.z) / Vec2(cells_);
    dominateTextures_.clear();
    for (int x = 0; x < cells_.x; ++x) {
        for (int z = 0; z < cells_.y; ++z) {
            int dominant = 0;
            // Strictly greater, so the lower layer wins a tie.
            for (int layer = 1; layer < int(terrain.layers.size()); ++layer)
                if (terrain.Weight(x, z, layer) > terrain.Weight(x, z, dominant)) dominant = layer;
            dominateTextures_.push_back(std::uint8_t(dominant));
        }
    }
    Log::Debug("Dominant textures cached");
}

GroundConfigPtr TerrainGroundEntity::GetGroundConfig(Vec3 position) const {
    // Floor, not a cast: half a cell before the edge must give -1, outside, and not cell 0. Until
    // the cache is filled there are no cells, and every position gets DefaultType.
    const int x = FloorToInt((position.x - terrainPos_.x) / step_.x),
              z = FloorToInt((position.z - terrainPos_.z) / step_.y);
    const bool inside = x >= 0 && x < cells_.x && z >= 0 && z < cells_.y;
    return GroundDetection::GetGroundConfig(
        inside ? typeOfTexture_[dominateTextures_[x * cells_.y + z]].value_or(DefaultType) : DefaultType);
}

}  // namespace Vantor
