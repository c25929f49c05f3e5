#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class MeshRenderer;
}
namespace kits {
class MeshCombiner;
}

namespace KorvelStudios {

/// Merges groups of a car's fixed parts on its first frame in the open world. In other scenes they stay apart.
class VehiclePartsMeshManager : public engine::Component {
public:
    struct VehiclePartsMesh {
        std::vector<engine::Ref<engine::SceneObject>> Objects;
        engine::Ref<kits::MeshCombiner> combiner;
    };
    std::vector<VehiclePartsMesh> vehiclePartsMeshes;

    void Combine();

private:
    void Start() override;
};

/// Merges the meshes of a trunk lid on its first frame, in every scene.
class MeshCombinerHelper : public engine::Component {
public:
    engine::Ref<kits::MeshCombiner> portaMalasParent;
    std::vector<engine::Ref<engine::SceneObject>> portaMalasMesh;

private:
    void Start() override;
};

/// A note to whoever groups a car's meshes on whether this one may be merged.
class MeshCombinerTag : public engine::Component {
public:
    enum class CombineTag { Combine, BlockCombine };
    CombineTag combineTag = CombineTag::Combine;

    engine::Ref<engine::MeshRenderer> meshFilter() const;
};

}  // namespace KorvelStudios
