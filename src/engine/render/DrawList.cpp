/*
 * Collects the draw items of one pass. Reset or Gather starts the list, renderers and other
 * callers add meshes and quads, and Finish turns the batched quads into items. The viewpoint
 * stored at the start decides how meshes are added: a shadow pass swaps solid materials for shared
 * depth-only ones and merges neighbouring ranges. Items hold bare pointers to meshes, materials
 * and overrides, which must stay alive and unmoved until the pass is over.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

Mesh::SubMesh Whole(const Mesh& mesh) {
    // The index count is then taken from the end of the last submesh: one starting at 300 with 60
    // indices gives 360. This relies on the last submesh reaching furthest.
    if (mesh.indices.empty() && !mesh.subMeshes.empty())  // only drawn, and gone to the graphics card
        return {0, mesh.subMeshes.back().firstIndex + mesh.subMeshes.back().indexCount};
    return {0, std::uint32_t(mesh.indices.size())};
}

/// Its shadow is just its shape, so the shadow pass needs nothing else of the material.
bool Solid(const MaterialPtr& material) {
    static const std::uint64_t kCutOut = [] {
        Keywords keywords;
        keywords.Set("_ALPHATEST");
        return keywords.Bits();
    }();
    return material && material->blend == Blend::Opaque && !(material->keywords.Bits() & kCutOut);
}

const Material& DepthOnly(Cull cull) {
    // One material for each cull mode, indexed by its value. Sharing them lets Add compare
    // addresses to see whether two ranges can merge.
    static const auto materials = [] {
        std::array<Material, 3> list{Material("depth"), Material("depth"), Material("depth")};
        for (Cull each : {Cull::Back, Cull::Front, Cull::None}) list[int(each)].cull = each;
        return list;
    }();
    return materials[int(cull)];
}

}  // namespace

void DrawList::Reset(const Viewpoint& view) {
    view_ = view;
    items_.clear();
    quadsInUse_ = 0;
}

void DrawList::Gather(const Viewpoint& view, LayerMask layers) {
    Reset(view);
    // The one setting that keeps a renderer out of this pass: Off in the shadow pass, Only in the
    // others.
    const ShadowCasting absent = view.shadowPass ? ShadowCasting::Off : ShadowCasting::Only;
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->shadows == absent || !(layers & MaskOf(renderer->object().Layer()))) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (view.Shows(bounds) && renderer->InRange(view.eye, bounds)) renderer->Submit(*this);
    }
}

void DrawList::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& matrix) {
    const auto& materials = renderer.materials;
    if (materials.empty() || mesh.Empty()) return;
    // Submeshes beyond the last material are not drawn, and a mesh without submeshes counts as
    // one: 3 submeshes with 2 materials give 2 rounds.
    const std::size_t count = std::min(std::max<std::size_t>(mesh.subMeshes.size(), 1), materials.size());
    const Bounds bounds = mesh.bounds.Transformed(matrix);
    const PropertyBlock* overrides = renderer.overrides.Empty() ? nullptr : &renderer.overrides;
    // Merging must not reach back past this point, where items may belong to another mesh or
    // matrix.
    const std::size_t first = items_.size();

    for (std::size_t i = 0; i < count; ++i) {
        const Mesh::SubMesh range = mesh.subMeshes.empty() ? Whole(mesh) : mesh.subMeshes[i];
        const MaterialPtr& material = materials[i];
        if (!material || range.indexCount == 0) continue;
        // Cut-out materials keep their own material and overrides in the shadow pass, because
        // these shape the shadow. Blended ones match neither branch and cast none.
        if (!view_.shadowPass || (material->blend == Blend::Opaque && !Solid(material))) {
            items_.push_back({&mesh, range, material.get(), overrides, matrix, renderer.tint, bounds});
        } else if (Solid(material)) {
            const Material* depth = &DepthOnly(material->cull);
            Item* last = items_.size() > first ? &items_.back() : nullptr;
            // Ranges {0, 300} and {300, 60} with the same cull mode become {0, 360}, one draw
            // instead of two.
            if (last && last->material == depth &&
                last->range.firstIndex + last->range.indexCount == range.firstIndex) {
                last->range.indexCount += range.indexCount;
            } else {
                items_.push_back({&mesh, range, depth, nullptr, matrix, kWhite, bounds});
            }
        }
    }
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint) {
    if (mesh.Empty() || view_.shadowPass) return;
    items_.push_back({&mesh, Whole(mesh), &material, nullptr, matrix, tint, mesh.bounds.Transformed(matrix)});
}

Mesh& DrawList::QuadsOf(const Material& material) {
    for (std::size_t i = 0; i < quadsInUse_; ++i)
        if (quads_[i].material == &material) return quads_[i].mesh;
    // Growing a deque at its end leaves references to its elements valid, so meshes handed out
    // earlier stay usable.
    if (quadsInUse_ == quads_.size()) quads_.emplace_back();
    Quads& fresh = quads_[quadsInUse_++];
    fresh.material = &material;
    fresh.mesh.positions.clear();
    fresh.mesh.colors.clear();
    fresh.mesh.uvs.clear();
    fresh.mesh.indices.clear();
    return fresh.mesh;
}

void DrawList::AddQuad(const Material& material, const std::array<Vec3, 4>& corners, Color bottom, Color top, Rect uv) {
    Mesh& mesh = QuadsOf(material);
    // The indices must go in before the positions, whose count is the base: with 4 corners
    // present, the new ones are 4, 5, 6, 4, 6, 7.
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3})
        mesh.indices.push_back(std::uint32_t(mesh.positions.size()) + corner);
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    mesh.colors.insert(mesh.colors.end(), {bottom, top, top, bottom});
    mesh.uvs.insert(mesh.uvs.end(), {uv.Min(), {uv.x, uv.Max().y}, uv.Max(), {uv.Max().x, uv.y}});
}

const std::vector<DrawList::Item>& DrawList::Finish() {
    for (std::size_t i = 0; i < quadsInUse_; ++i) {
        quads_[i].mesh.Changed();
        Add(quads_[i].mesh, *quads_[i].material, Mat4(1.f));
    }
    return items_;
}

}  // namespace engine
