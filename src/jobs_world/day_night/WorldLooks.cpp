/*
 * Changes how single meshes look, through their own materials or through renderer overrides.
 */
#include "jobs_world/day_night/WorldLooks.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace KorvelStudios {

constexpr const char* kEmissionMap = "_EmissionMap";

void EmissiveMaterialWorldObject::Start() {
    if (setEmissionOnStart) ApplyEmission();
}

void EmissiveMaterialWorldObject::ApplyEmission() {
    for (MaterialPtr& material : object().Get<MeshRenderer>()->materials) {
        if (!material) continue;
        // Writing to a shared material would change its other users too. A second call finds the
        // copy unshared and reuses it.
        if (material.use_count() > 1) material = material->Copy();
        material->SetTexture(kEmissionMap, emissionMap);
    }
}

void EmissiveMaterialWorldObject::ApplyEmissionMap() {
    object().Get<MeshRenderer>()->overrides.SetTexture(kEmissionMap, emissionMap);
}

void BillboardIcon::RefreshMesh() {
    PropertyBlock block;
    if (icon) block.SetTexture("_MainTex", icon);
    block.SetColor("_Color", color);
    // Replaces the whole block, so overrides set earlier on this renderer are lost.
    object().Get<MeshRenderer>()->overrides = std::move(block);
}

}  // namespace KorvelStudios
