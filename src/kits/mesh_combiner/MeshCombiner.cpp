/*
 * Copies the geometry of the mergeable renderers below the object into one new mesh, and then
 * switches those renderers off. It collects the distinct materials first, and for each of them
 * appends the parts drawn with it. The mesh is a snapshot: later changes to the sources do not
 * reach it.
 */
#include "kits/mesh_combiner/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshTools.h"

namespace kits {

using namespace engine;

namespace {

bool CanMerge(const MeshRenderer& renderer) {
    return renderer.Enabled() && renderer.mesh && renderer.mesh->influences.empty() && renderer.overrides.Empty() &&
           renderer.tint == kWhite;
}

std::vector<MaterialPtr> DistinctMaterials(const std::vector<Ref<MeshRenderer>>& renderers) {
    std::vector<MaterialPtr> materials;
    for (const Ref<MeshRenderer>& renderer : renderers)
        for (const MaterialPtr& material : renderer->materials)
            if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    return materials;
}

void AppendDrawnWith(Mesh& merged, const MeshRenderer& source, const MaterialPtr& material, const Mat4& worldToMerged) {
    const Mesh& mesh = *source.mesh;
    // A mesh without submeshes counts as one slot. A slot needs both a submesh and a material, so
    // three submeshes with two materials give two slots.
    const int slots = int(std::min(source.materials.size(), std::max<std::size_t>(mesh.subMeshes.size(), 1)));
    for (int slot = 0; slot < slots; ++slot) {
        if (source.materials[slot] != material) continue;
        // Goes through world space into the space of the combiner, whose child draws the result.
        MeshTools::Append(merged, mesh, worldToMerged * source.transform().LocalToWorld(),
                          mesh.subMeshes.empty() ? -1 : slot);
    }
}

}  // namespace

void MeshCombiner::CombineMeshes() {
    auto sources = object().GetAllInChildren<MeshRenderer>();
    std::erase_if(sources, [](const Ref<MeshRenderer>& renderer) { return !CanMerge(*renderer); });
    // A repeated call normally ends here as well: the sources are off by then, and only the
    // earlier result is left.
    if (sources.size() < 2) return;

    const std::vector<MaterialPtr> materials = DistinctMaterials(sources);
    const auto merged = std::make_shared<Mesh>();
    // Going material by material keeps the indices of each in one run, in the order of the
    // material list. Runs of 300 and 120 indices become the submeshes {0, 300} and {300, 120}.
    for (const MaterialPtr& material : materials) {
        const auto first = std::uint32_t(merged->indices.size());
        for (const Ref<MeshRenderer>& source : sources)
            AppendDrawnWith(*merged, *source, material, transform().WorldToLocal());
        merged->subMeshes.push_back({first, std::uint32_t(merged->indices.size()) - first});
    }
    merged->Changed();

    auto& result = object().AddChild("Combined").Add<MeshRenderer>(merged, materials);
    // One source that casts shadows is enough to make the whole result cast them.
    result.shadows = ShadowCasting::Off;
    result.maxDistance = 0.f;
    for (const Ref<MeshRenderer>& source : sources) {
        if (source->shadows != ShadowCasting::Off) result.shadows = ShadowCasting::On;
        result.maxDistance = std::max(result.maxDistance, source->maxDistance);
        source->SetEnabled(false);
    }
}

}  // namespace kits
