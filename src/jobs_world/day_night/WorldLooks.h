#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"

namespace KorvelStudios {

/// Gives the mesh on its object an emission texture. Whether that shows at night is up to the shader.
class EmissiveMaterialWorldObject final : public engine::Component {
public:
    std::shared_ptr<engine::Texture> emissionMap;
    bool setEmissionOnStart = true;

    /// On copies of the materials that only this renderer uses.
    void ApplyEmission();
    /// Through the renderer's overrides.
    void ApplyEmissionMap();

private:
    void Start() override;
};

/// Lets a flat icon mesh carry its own texture and colour while it shares its material.
class BillboardIcon final : public engine::Component {
public:
    std::shared_ptr<engine::Texture> icon;  ///< optional
    engine::Color color;

    void RefreshMesh();

private:
    void Start() override { RefreshMesh(); }
};

/// Marks the sky's light.
class SkyLightFlare final : public engine::Component {};

}  // namespace KorvelStudios
