/*
 * Builds one mesh out of several that share a skeleton. Submeshes are grouped by material, the
 * vertices of each source go in once, and the indices are shifted to where those vertices landed.
 * Blend shapes follow at the end, because their deltas have to match the final vertex order. The
 * merger component collects the renderers below its object after a delay and passes them to the
 * static merge, which replaces the target's mesh, bones and materials.
 */
#include "characters/appearance/AvatarUtilities.h"

#include <algorithm>

#include "shell/flow/SequenceEvent.h"

namespace KorvelStudios::Utility {

using namespace engine;

namespace {

// One submesh of a source mesh. The pointer is borrowed, so the records must outlive the groups.
struct Use {
    const Mesh* mesh;
    std::size_t subMesh;
};
struct Group {
    MaterialPtr material;
    std::vector<Use> uses;
};

// Groups stand in the order in which their materials first turn up. Two meshes with the materials
// {A, B} and {B} give group A with one use and group B with two.
std::vector<Group> GroupByMaterial(const std::vector<AvatarUtilities::SkinnedMeshData>& records) {
    std::vector<Group> groups;
    for (const auto& record : records) {
        // A mesh without submeshes still counts as one, which SubMeshOf() answers with the whole
        // index list.
        const std::size_t subMeshes = std::max<std::size_t>(record.mesh->subMeshes.size(), 1);
        for (std::size_t s = 0; s < subMeshes; ++s) {
            // A submesh with no entry in the material list goes to the group of the null material,
            // so its triangles are kept.
            const MaterialPtr material = s < record.materials.size() ? record.materials[s] : nullptr;
            auto group = std::ranges::find(groups, material, &Group::material);
            if (group == groups.end()) group = groups.insert(groups.end(), {material, {}});
            group->uses.push_back({record.mesh.get(), s});
        }
    }
    return groups;
}

Mesh::SubMesh SubMeshOf(const Mesh& mesh, std::size_t s) {
    if (mesh.subMeshes.empty()) return {0, std::uint32_t(mesh.indices.size())};
    return mesh.subMeshes[s];
}

// Appends exactly `count` entries, which keeps every stream as long as the positions. A stream of
// any other length, such as an empty one, is replaced as a whole by the fallback.
template <class T>
void AppendStream(std::vector<T>& to, const std::vector<T>& from, std::size_t count, T fallback) {
    if (from.size() == count)
        to.insert(to.end(), from.begin(), from.end());
    else
        to.insert(to.end(), count, fallback);
}

/// Weight 0 moves nothing; weight 1 takes each mesh's last frame of the shape, and zeros where a mesh lacks it.
Mesh::BlendShape MergedShape(const std::string& name, const std::vector<const Mesh*>& meshes, std::size_t vertices) {
    const std::vector<Vec3> zeros(vertices, kZero);
    // The second frame starts with nothing but its weight; its deltas grow mesh by mesh below, so
    // `meshes` must be in the order in which the vertices were appended.
    Mesh::BlendShape shape{name, {{0.f, zeros, zeros, zeros}, {1.f}}};
    Mesh::BlendFrame& full = shape.frames[1];
    for (const Mesh* mesh : meshes) {
        const std::size_t count = mesh->positions.size();
        const Mesh::BlendShape* own = mesh->FindBlendShape(name);
        const Mesh::BlendFrame* last = own && !own->frames.empty() ? &own->frames.back() : nullptr;
        static const std::vector<Vec3> kNone;
        AppendStream(full.deltaVertices, last ? last->deltaVertices : kNone, count, kZero);
        AppendStream(full.deltaNormals, last ? last->deltaNormals : kNone, count, kZero);
        AppendStream(full.deltaTangents, last ? last->deltaTangents : kNone, count, kZero);
    }
    return shape;
}

}  // namespace

void AvatarUtilities::Combine(SkinnedMeshRenderer& skinnedMeshRenderer, Ref<Transform> baseBone,
                              const std::vector<Ref<Transform>>& bones, const std::vector<SkinnedMeshData>& records) {
    if (records.empty()) return;
    const auto result = std::make_shared<Mesh>();
    // Influences are copied unchanged, so they fit these poses only because all the meshes share
    // them.
    result->bindPoses = records.front().mesh->bindPoses;

    std::vector<const Mesh*> appended;  // in the order their vertices went in
    std::vector<std::uint32_t> offsets;
    std::vector<std::string> shapeNames;
    std::vector<MaterialPtr> materials;
    for (const Group& group : GroupByMaterial(records)) {
        materials.push_back(group.material);
        const auto first = std::uint32_t(result->indices.size());
        for (const Use& use : group.uses) {
            const Mesh& mesh = *use.mesh;
            // A mesh with several materials turns up in several groups. Its vertices go in on the
            // first meeting; later ones only add indices.
            auto seen = std::ranges::find(appended, &mesh);
            if (seen == appended.end()) {
                const std::size_t count = mesh.positions.size();
                // Taken before the positions grow. Meshes of 100 and 50 vertices get the offsets 0
                // and 100, so index 7 of the second becomes 107.
                offsets.push_back(std::uint32_t(result->positions.size()));
                result->positions.insert(result->positions.end(), mesh.positions.begin(), mesh.positions.end());
                AppendStream(result->uvs, mesh.uvs, count, Vec2(0.f));
                AppendStream(result->colors, mesh.colors, count, kWhite);
                AppendStream(result->extras, mesh.extras, count, Vec4(0.f));
                AppendStream(result->influences, mesh.influences, count, Mesh::Influence{});
                seen = appended.insert(appended.end(), &mesh);
            }
            const std::uint32_t offset = offsets[std::size_t(seen - appended.begin())];
            const Mesh::SubMesh part = SubMeshOf(mesh, use.subMesh);
            for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
                result->indices.push_back(mesh.indices[i] + offset);
            for (const Mesh::BlendShape& shape : mesh.blendShapes)
                if (std::ranges::find(shapeNames, shape.name) == shapeNames.end()) shapeNames.push_back(shape.name);
        }
        result->subMeshes.push_back({first, std::uint32_t(result->indices.size()) - first});
    }
    // This waits until all vertices are in, since both frames of a shape need a delta for every
    // vertex of the result.
    for (const std::string& name : shapeNames)
        result->blendShapes.push_back(MergedShape(name, appended, result->positions.size()));

    result->RecalculateNormals();
    result->Changed();
    skinnedMeshRenderer.mesh = result;
    skinnedMeshRenderer.bones = bones;
    skinnedMeshRenderer.rootBone = baseBone;
    // Each group added one material and one submesh, so the two lists run in step.
    skinnedMeshRenderer.materials = std::move(materials);
}

}  // namespace KorvelStudios::Utility

namespace KorvelStudios {

using namespace engine;

void OptimizedSkinnedMeshMerger::Start() {
    // Owned by the merger: a character destroyed within the second is never merged.
    SequenceEvent::CallDelay(
        this, [this] { Combine(); }, kDelay);
}

void OptimizedSkinnedMeshMerger::Combine() {
    if (!combinedMeshRenderer) return;
    std::vector<Utility::AvatarUtilities::SkinnedMeshData> records;
    for (const Ref<SkinnedMeshRenderer>& renderer : object().GetAllInChildren<SkinnedMeshRenderer>()) {
        // The target may itself lie below this object. Leaving it out keeps an earlier result from
        // being merged into the next.
        if (renderer == combinedMeshRenderer || !renderer->mesh) continue;
        records.push_back({renderer->mesh, renderer->materials});
    }
    Utility::AvatarUtilities::Combine(*combinedMeshRenderer, rootBone, combinedMeshRenderer->bones, records);
}

}  // namespace KorvelStudios
