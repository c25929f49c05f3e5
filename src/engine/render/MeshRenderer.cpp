/*
 * Hands meshes to the draw list, either placed by the object's matrix or bent by bones on the
 * processor. A plain renderer keeps its world box until the transform or the mesh's own box
 * changes. A skinned one bakes world-space vertices into a mesh of its own, and does so again only
 * when a stamp over mesh, transform and bones differs from the last.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// How far a skinned vertex may be from the nearest bone, in metres.
constexpr float kFlesh = 0.45f;

}  // namespace

Mesh& MeshRenderer::OwnMesh() {
    // A count of 0 means there is no mesh yet, and an empty one is made; above 1, others would see
    // the edits.
    if (mesh.use_count() != 1) mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    // Fills in the box where nobody called Changed. A mesh whose streams were dropped has no
    // positions and so does not get to Changed, which would throw.
    if (mesh->bounds.Empty() && !mesh->positions.empty()) mesh->Changed();
    const Bounds& local = mesh->bounds;
    if (cache_->transformVersion != transform().Version() || cache_->local.min != local.min ||
        cache_->local.max != local.max) {
        const Bounds world = local.Transformed(transform().LocalToWorld());
        *cache_ = {transform().Version(), local, world};
    }
    return cache_->world;
}

void MeshRenderer::Submit(DrawList& list) {
    list.Add(*this, list.View().shadowPass && shadowMesh ? *shadowMesh : *mesh, transform().LocalToWorld());
}

void SkinnedMeshRenderer::Bake(Mesh& posed) const {
    posed.uvs = mesh->uvs;
    posed.colors = mesh->colors;
    posed.extras = mesh->extras;
    posed.indices = mesh->indices;
    posed.subMeshes = mesh->subMeshes;
    posed.positions.resize(mesh->positions.size());
    posed.normals.resize(mesh->normals.size());

    using Affine = glm::mat4x3;
    const Affine unskinned(transform().LocalToWorld());
    std::array<Affine, 256> palette;
    // Missing bones, and those without a bind pose, carry their vertices along with the object.
    // Bone numbers are bytes, so 256 entries cover them all.
    palette.fill(unskinned);
    for (std::size_t i = 0; i < std::min({bones.size(), mesh->bindPoses.size(), palette.size()}); ++i)
        if (bones[i]) palette[i] = Affine(bones[i]->LocalToWorld() * mesh->bindPoses[i]);

    for (std::size_t i = 0; i < posed.positions.size(); ++i) {
        Affine blend = unskinned;
        if (i < mesh->influences.size()) {
            const Mesh::Influence& influence = mesh->influences[i];
            // The first bone counts whatever its weight. Nothing is normalized here, so the
            // weights have to add up to 1.
            blend = palette[influence.bones[0]] * influence.weights[0];
            for (int k = 1; k < 4; ++k)
                if (influence.weights[k] > 0.f) blend += palette[influence.bones[k]] * influence.weights[k];
        }
        posed.positions[i] = blend * Vec4(mesh->positions[i], 1.f);
        // The 0 in w leaves the translation out of a direction.
        if (i < posed.normals.size()) posed.normals[i] = Normalized(blend * Vec4(mesh->normals[i], 0.f));
    }
    posed.Changed();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Ref<Transform>& bone : bones)
        if (bone) bounds.Add(bone->Position());
    if (bounds.Empty() || !mesh) return MeshRenderer::WorldBounds();
    // At a scale of 2 the room is 0.9 m on each side; abs keeps a mirrored object from shrinking
    // the box.
    const Vec3 room = kFlesh * glm::abs(transform().WorldScale());
    return {bounds.min - room, bounds.max + room};
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    std::uint64_t stamp = reinterpret_cast<std::uintptr_t>(mesh.get()) + mesh->Version();
    stamp = stamp * 31 + transform().Version();
    for (const Ref<Transform>& bone : bones) stamp = stamp * 31 + (bone ? bone->Id() + bone->Version() : 0);
    if (std::exchange(*posedStamp_, stamp) != stamp) Bake(*posed_);
    list.Add(*this, *posed_, Mat4(1.f));
}

}  // namespace engine
