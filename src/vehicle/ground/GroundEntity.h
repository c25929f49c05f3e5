#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "vehicle/ground/GroundConfig.h"

namespace Vantor {

/// Says what the collider on its object is made of.
class IGroundEntity : public engine::Component {
public:
    virtual GroundConfigPtr GetGroundConfig(engine::Vec3 position) const = 0;
};

/// The same ground all over.
class ObjectGroundEntity final : public IGroundEntity {
public:
    explicit ObjectGroundEntity(Vantor::GroundType type = Vantor::GroundType::Default) : GroundType(type) {}

    Vantor::GroundType GroundType;

    GroundConfigPtr GetGroundConfig(engine::Vec3 position) const override;
};

/// The ground of a TerrainCollider, by the paint layer that weighs most at each spot.
class TerrainGroundEntity final : public IGroundEntity {
public:
    struct TerrainGroundConfig {
        std::string Caption;
        std::uint8_t TextureIndex = 0;
        Vantor::GroundType GroundType = Vantor::GroundType::Default;
    };

    /// For layers without a config, and beyond the terrain's edges.
    GroundType DefaultType = GroundType::Asphalt;
    std::vector<TerrainGroundConfig> GroundConfigs;

    /// Call it when the scene is built, once the object has its TerrainCollider.
    void CacheDominantTextures();
    GroundConfigPtr GetGroundConfig(engine::Vec3 position) const override;

private:
    void OnCreate() override;

    std::vector<std::uint8_t> dominateTextures_;  ///< at [x * cells_.y + z]
    engine::Int2 cells_{0};
    engine::Vec2 step_{1.f};  ///< metres a cell
    std::array<std::optional<GroundType>, 256> typeOfTexture_;
    engine::Vec3 terrainPos_;
};

}  // namespace Vantor
