/*
 * Joins skinned meshes that hang on the same bones into one mesh and one renderer. It first
 * narrows down the sources, then copies all their vertices, and only then writes the indices,
 * grouped by material. The sources are destroyed at the end, once everything needed from them has
 * been copied.
 */
#include "kits/mesh_combiner/SkinnedMeshCombiner.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"

namespace kits {

using namespace engine;

namespace {

// Climbs from the transform to the root. An object counts as below itself, so an entry on the
// leave-out list covers its own renderer too.
bool Below(const Transform& transform, const SceneObject& ancestor) {
    for (Ref<Transform> at = const_cast<Transform&>(transform); at; at = at->Parent())
        if (&at->object() == &ancestor) return true;
    return false;
}

// Keeps every vertex attribute as long as the positions. A mesh of 100 vertices without colours
// adds 100 white ones; if it added none, the colours of the next mesh would land on the wrong
// vertices.
template <class T>
void AppendOrFill(std::vector<T>& to, const std::vector<T>& from, std::size_t count, T fallback) {
    if (from.size() == count)
        to.insert(to.end(), from.begin(), from.end());
    else
        to.insert(to.end(), count, fallback);
}

/// The part of `source` drawn with `slot`'s material, added to `merged` after its vertices starting at `offset`.
void AppendSlot(Mesh& merged, const Mesh& source, std::size_t slot, std::uint32_t offset) {
    // A mesh without submeshes is a single part that spans all its indices.
    const Mesh::SubMesh part =
        source.subMeshes.empty() ? Mesh::SubMesh{0, std::uint32_t(source.indices.size())} : source.subMeshes[slot];
    // Indices count from the start of their own mesh: vertex 5 of a source whose vertices begin at
    // 200 becomes 205.
    for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
        merged.indices.push_back(source.indices[i] + offset);
}

}  // namespace

void SkinnedMeshCombiner::CombineMeshes() {
    auto sources = object().GetAllInChildren<SkinnedMeshRenderer>();
    std::erase_if(sources, [this](const Ref<SkinnedMeshRenderer>& renderer) {
        if (!renderer->Enabled() || !renderer->mesh || renderer->mesh->positions.empty()) return true;
        return std::ranges::any_of(
            leaveOut, [&](const Ref<SceneObject>& kept) { return kept && Below(renderer->transform(), *kept); });
    });
    if (sources.empty()) return;
    // The first renderer left sets the skeleton. The lists must match in order as well, because
    // the influences refer to bones by their index. Renderers with other bones drop out here and
    // stay untouched.
    const std::vector<Ref<Transform>> bones = sources.front()->bones;
    std::erase_if(sources, [&](const Ref<SkinnedMeshRenderer>& renderer) { return renderer->bones != bones; });
    if (sources.size() < 2) return;

    const auto merged = std::make_shared<Mesh>();
    // These bind poses serve the vertices of all the sources, so the meshes must agree in them as
    // they do in their bones.
    merged->bindPoses = sources.front()->mesh->bindPoses;
    std::vector<std::uint32_t> offsets;
    for (const Ref<SkinnedMeshRenderer>& source : sources) {
        const Mesh& mesh = *source->mesh;
        const std::size_t count = mesh.positions.size();
        offsets.push_back(std::uint32_t(merged->positions.size()));
        // Positions are copied without a transform, since bones and bind poses place a skinned
        // vertex, not the renderer's own object.
        merged->positions.insert(merged->positions.end(), mesh.positions.begin(), mesh.positions.end());
        AppendOrFill(merged->normals, mesh.normals, count, kUp);
        AppendOrFill(merged->uvs, mesh.uvs, count, Vec2(0.5f));
        AppendOrFill(merged->colors, mesh.colors, count, kWhite);
        AppendOrFill(merged->extras, mesh.extras, count, Vec4(0.f));
        AppendOrFill(merged->influences, mesh.influences, count, Mesh::Influence{});
    }

    std::vector<MaterialPtr> materials;
    for (std::size_t at = 0; at < sources.size(); ++at)
        for (const MaterialPtr& material : sources[at]->materials)
            if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    // The vertices are in already, so a mesh with several materials adds only indices here, and
    // its vertices are not doubled.
    for (const MaterialPtr& material : materials) {
        const auto first = std::uint32_t(merged->indices.size());
        for (std::size_t at = 0; at < sources.size(); ++at) {
            const SkinnedMeshRenderer& source = *sources[at];
            const std::size_t slots = std::max<std::size_t>(source.mesh->subMeshes.size(), 1);
            for (std::size_t slot = 0; slot < std::min(slots, source.materials.size()); ++slot)
                if (source.materials[slot] == material) AppendSlot(*merged, *source.mesh, slot, offsets[at]);
        }
        merged->subMeshes.push_back({first, std::uint32_t(merged->indices.size()) - first});
    }
    merged->Changed();

    auto& result = object().AddChild("Combined").Add<SkinnedMeshRenderer>(merged, materials);
    result.bones = bones;
    result.rootBone = sources.front()->rootBone;
    result.shadows = sources.front()->shadows;
    result.maxDistance = 0.f;
    for (const Ref<SkinnedMeshRenderer>& source : sources) {
        result.maxDistance = std::max(result.maxDistance, source->maxDistance);
        Destroy(Ref<Component>(*source));
    }
    // Raised last, when the new renderer is complete. The early returns above do not raise it.
    OnCombined();
}

}  // namespace kits
