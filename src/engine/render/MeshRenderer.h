#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// `object.Add<MeshRenderer>(mesh, material)`
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) { SetMaterial(std::move(material)); }
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> list) : mesh(std::move(mesh)) { materials = std::move(list); }

    MeshPtr mesh;
    MeshPtr shadowMesh;  ///< optional: a cheaper shape to cast the shadow with

    /// The mesh, copied first if anything else holds it. Call Changed on it afterwards.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    struct BoundsCache {
        std::uint32_t transformVersion = 0;
        Bounds local, world;
    };
    mutable Transient<BoundsCache> cache_;
};

/// Bends its mesh by `bones`, which match the mesh's bind poses one to one. A bone scaled to zero collapses its
/// vertices.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;  ///< the top of the skeleton that `bones` belong to; drawing does not need it

    /// The mesh as it is posed now, in world space.
    void Bake(Mesh& posed) const;

    /// The box around the bones, with room for the flesh on them.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Transient<Mesh> posed_;
    Transient<std::uint64_t> posedStamp_;
};

}  // namespace engine
