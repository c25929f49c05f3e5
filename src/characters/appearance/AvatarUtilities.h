#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace KorvelStudios::Utility {

/// Merges skinned meshes that share one skeleton into one, with a submesh for each material.
class AvatarUtilities {
public:
    struct SkinnedMeshData {
        engine::MeshPtr mesh;
        std::vector<engine::MaterialPtr> materials;  ///< one for each submesh of the mesh
    };
    struct BlendWeightData {
        std::vector<engine::Vec3> deltaVerts, deltaNormals, deltaTangents;
    };

    /// Every mesh is skinned to `bones` and shares its bind poses. Keeps positions, first UVs, colours, weights and
    /// blend shapes; normals are made again from the merged shape. Nothing happens without meshes.
    static void Combine(engine::SkinnedMeshRenderer& skinnedMeshRenderer, engine::Ref<engine::Transform> baseBone,
                        const std::vector<engine::Ref<engine::Transform>>& bones,
                        const std::vector<SkinnedMeshData>& skinnedMeshes);
};

}  // namespace KorvelStudios::Utility

namespace KorvelStudios {

/// Merges the skinned meshes below its object into `combinedMeshRenderer` a second after it starts, unless it is gone
/// by then. The sources stay as they are.
class OptimizedSkinnedMeshMerger : public engine::Component {
public:
    static constexpr float kDelay = 1.f;  ///< seconds, real time

    engine::Ref<engine::SkinnedMeshRenderer> combinedMeshRenderer;
    /// The root of the skeleton; the bones are the combined renderer's.
    engine::Ref<engine::Transform> rootBone;

    void Combine();

private:
    void Start() override;
};

}  // namespace KorvelStudios
