/*
 * Builds unit shapes, joins meshes, thins them out and merges static renderers into batches.
 * Nearly all of it runs through AppendTriangles, which copies the vertices that a run of indices
 * uses onto the end of a target, transformed and renumbered. Simplified feeds it the indices that
 * meshoptimizer keeps, BatchStatic the sub-meshes of each renderer. Appending leaves the target's
 * bounds and version alone, so whoever appends calls Changed once at the end.
 */
#include "engine/render/MeshTools.h"

#include <meshoptimizer.h>

#include "engine/render/MeshRenderer.h"

namespace engine::MeshTools {
namespace {

// Marks a source vertex that has no number in the target yet.
constexpr std::uint32_t kUnused = ~0u;

/// A grid over u and v in 0..1, which faces the side from which u runs right and v up.
template <class Shape>
void AddPatch(Mesh& mesh, Int2 cells, Shape shape) {
    const auto first = std::uint32_t(mesh.positions.size()), row = std::uint32_t(cells.x + 1);
    for (int v = 0; v <= cells.y; ++v) {
        for (int u = 0; u <= cells.x; ++u) {
            const Vec2 uv = Vec2(u, v) / Vec2(cells);
            const auto [position, normal] = shape(uv);
            mesh.positions.push_back(position);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back(uv);
            // With cells {1, 1} a row holds 2 vertices, and vertex 0 yields the triangles 0, 2, 3
            // and 0, 3, 1, clockwise from the front. Vertices in the last row and column start no
            // cell; they only close the ones before them.
            const std::uint32_t at = first + v * row + u;
            if (u < cells.x && v < cells.y)
                mesh.indices.insert(mesh.indices.end(), {at, at + row, at + row + 1, at, at + row + 1, at + 1});
        }
    }
    mesh.Changed();
}

// Place and normal go through the same turn, so a positive offset pushes the face out along the
// way it looks.
void AddFace(Mesh& mesh, Quat turn, float offset) {
    AddPatch(mesh, {1, 1}, [&](Vec2 uv) { return std::pair(turn * Vec3(uv - 0.5f, -offset), turn * kBack); });
}

/// Appends the picked vertices of one stream. Where only one of the meshes has it, the other's are filled in.
template <class T, class Convert = std::identity>
void AppendStream(std::vector<T>& target, std::size_t before, const std::vector<T>& source,
                  const std::vector<std::uint32_t>& picked, T blank, Convert convert = {}) {
    if (target.empty() && source.empty()) return;
    // Catches up for the vertices that were there before. If 4 uncoloured vertices meet 3 coloured
    // ones, the stream becomes 4 blanks and then the 3 colours, in step with the positions.
    target.resize(before, blank);
    for (std::uint32_t vertex : picked) target.push_back(source.empty() ? blank : convert(source[vertex]));
}

// The target must be another mesh than the source: `indices` may look into the source's own list,
// which growing would move. Tangents, blend shapes, bind poses and sub-meshes are not carried
// over.
void AppendTriangles(Mesh& target, const Mesh& source, std::span<const std::uint32_t> indices, const Mat4& matrix) {
    const std::size_t before = target.positions.size(), firstIndex = target.indices.size();
    std::vector<std::uint32_t> renumbered(source.positions.size(), kUnused), picked;
    for (std::uint32_t index : indices) {
        // Vertices are numbered in the order of first use. With 4 vertices already in the target,
        // the indices 7, 9, 7 become 4, 5, 4, and source vertices that are not used stay behind.
        if (renumbered[index] == kUnused) {
            renumbered[index] = std::uint32_t(before + picked.size());
            picked.push_back(index);
        }
        target.indices.push_back(renumbered[index]);
    }
    // A mirroring matrix turns clockwise triangles anticlockwise; swapping two corners makes them
    // face outwards again.
    if (glm::determinant(glm::mat3(matrix)) < 0.f) {
        for (std::size_t i = firstIndex; i + 2 < target.indices.size(); i += 3)
            std::swap(target.indices[i], target.indices[i + 1]);
    }
    // The inverse transpose keeps normals at right angles to surfaces that are scaled unevenly.
    // The matrix must be invertible, so no axis may be scaled to zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    AppendStream(target.positions, before, source.positions, picked, kZero,
                 [&](Vec3 p) { return MultiplyPoint(matrix, p); });
    AppendStream(target.normals, before, source.normals, picked, kUp,
                 [&](Vec3 n) { return Normalized(forNormals * n); });
    AppendStream(target.uvs, before, source.uvs, picked, Vec2(0.f));
    AppendStream(target.colors, before, source.colors, picked, kWhite);
    AppendStream(target.extras, before, source.extras, picked, Vec4(0.f));
    AppendStream(target.influences, before, source.influences, picked, Mesh::Influence{});
}

// The span looks into the mesh and is good only while its indices stay as they are. A mesh without
// sub-meshes gives everything for any number, which fits the count of 1 from SubMeshCount;
// otherwise a number past the end throws.
std::span<const std::uint32_t> IndicesOf(const Mesh& mesh, int subMesh) {
    if (subMesh < 0 || mesh.subMeshes.empty()) return mesh.indices;
    const Mesh::SubMesh range = mesh.subMeshes.at(subMesh);
    return std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
}

int SubMeshCount(const Mesh& mesh) {
    return std::max(int(mesh.subMeshes.size()), 1);
}

void AppendTinted(Mesh& target, const MeshRenderer& source, const Mat4& matrix, int subMesh) {
    const std::size_t before = target.positions.size();
    Append(target, *source.mesh, matrix, subMesh);
    if (source.tint == kWhite) return;
    target.colors.resize(target.positions.size(), kWhite);
    // Only the vertices just added are tinted. The w of the extras holds the tint off: 0 takes it
    // fully, 1 not at all, and without extras it is taken fully.
    for (std::size_t i = before; i < target.colors.size(); ++i)
        target.colors[i] =
            target.colors[i] * Lerp(source.tint, kWhite, target.extras.empty() ? 0.f : target.extras[i].w);
}

// Settings are copied from the first renderer of a batch. They stand for all the others because
// layer, shadows and distances are part of the key in BatchStatic.
MeshRenderer& AddBatch(SceneObject& root, const MeshRenderer& like, MaterialPtr material, const Bounds& square) {
    SceneObject& object = root.AddChild("Batch");
    object.SetLayer(like.object().Layer());
    auto& batch = object.Add<MeshRenderer>(std::make_shared<Mesh>(), std::move(material));
    batch.shadows = like.shadows;
    batch.minDistance = like.minDistance;
    batch.maxDistance = like.maxDistance;
    batch.distanceBox = square;
    return batch;
}

}  // namespace

const MeshPtr& Quad() {
    static const MeshPtr quad = [] {
        auto mesh = std::make_shared<Mesh>();
        AddFace(*mesh, kIdentity, 0.f);
        return mesh;
    }();
    return quad;
}

const MeshPtr& Cube() {
    static const MeshPtr cube = [] {
        auto mesh = std::make_shared<Mesh>();
        // Six separate faces make 24 vertices, so that each corner has its own normal and UV for
        // every side it touches.
        for (float yaw : {0.f, 90.f, 180.f, 270.f}) AddFace(*mesh, Euler(0, yaw, 0), 0.5f);
        for (float pitch : {90.f, -90.f}) AddFace(*mesh, Euler(pitch, 0, 0), 0.5f);
        return mesh;
    }();
    return cube;
}

const MeshPtr& Sphere() {
    static const MeshPtr sphere = [] {
        auto mesh = std::make_shared<Mesh>();
        // Makes 25 by 13 vertices. The first and last columns lie on top of each other, but u is 0
        // in one and 1 in the other, so a texture wraps without a smeared seam.
        AddPatch(*mesh, {24, 12}, [](Vec2 uv) {
            const Vec3 normal = Euler(uv.y * 180.f - 90.f, uv.x * -360.f, 0.f) * kBack;
            return std::pair(normal * 0.5f, normal);
        });
        return mesh;
    }();
    return sphere;
}

void Append(Mesh& target, const Mesh& source, const Mat4& matrix, int subMesh) {
    AppendTriangles(target, source, IndicesOf(source, subMesh), matrix);
}

MeshPtr Simplified(const Mesh& mesh, float share, float maxError) {
    auto result = std::make_shared<Mesh>();
    result->bindPoses = mesh.bindPoses;
    for (int subMesh = 0; subMesh < SubMeshCount(mesh); ++subMesh) {
        const auto indices = IndicesOf(mesh, subMesh);
        // The simplifier may keep everything, so there has to be room for as many indices as go
        // in.
        std::vector<std::uint32_t> kept(indices.size());
        if (!kept.empty()) {
            // The indices that come back still refer to the whole mesh's vertices. A share of 0.5
            // turns 300 indices into a target of 150, but maxError can stop it earlier.
            kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &mesh.positions[0].x,
                                         mesh.positions.size(), sizeof(Vec3),
                                         std::size_t(float(indices.size()) * Clamp01(share)), maxError, 0, nullptr));
        }
        // Pushed before the triangles are, while the index count is still where this part starts.
        // A part that lost all its triangles keeps its entry, so the later ones still match their
        // materials.
        if (!mesh.subMeshes.empty())
            result->subMeshes.push_back({std::uint32_t(result->indices.size()), std::uint32_t(kept.size())});
        AppendTriangles(*result, mesh, kept, Mat4(1.f));
    }
    result->Changed();
    return result;
}

// Works one sub-mesh at a time, so a renderer with three materials can end up in three batches. A
// renderer belongs as a whole to the square that holds the centre of its box. cellMetres must be
// above zero.
void BatchStatic(SceneObject& root, float cellMetres) {
    constexpr float kAnyHeight = 1e4f;
    using Key = std::tuple<int, int, const Material*, int, ShadowCasting, float, float>;
    std::map<Key, MeshRenderer*> batches;
    const Mat4 toRoot = root.transform().WorldToLocal();

    for (const Ref<MeshRenderer>& source : root.GetAllInChildren<MeshRenderer>()) {
        if (!source->Enabled() || !source->mesh || !source->overrides.Empty() || source.As<SkinnedMeshRenderer>())
            continue;
        // Rounds down rather than towards zero: with 100 m cells, a centre at x = -30 falls in
        // cell -1 and one at 30 in cell 0.
        const Vec3 cell = glm::floor(source->WorldBounds().Center() / cellMetres);
        const Bounds square = Bounds::Around(Flat(cell + 0.5f) * cellMetres, {cellMetres, kAnyHeight, cellMetres});
        // Sub-meshes beyond the list of materials are left out of the batches.
        for (int i = 0; i < std::min(SubMeshCount(*source->mesh), int(source->materials.size())); ++i) {
            MeshRenderer*& batch =
                batches[{int(cell.x), int(cell.z), source->materials[i].get(), source->object().Layer(),
                         source->shadows, source->minDistance, source->maxDistance}];
            if (!batch) batch = &AddBatch(root, *source, source->materials[i], square);
            AppendTinted(*batch->mesh, *source, toRoot * source->transform().LocalToWorld(), i);
        }
        source->SetEnabled(false);
        Destroy(source);
    }
    // Left until everything is in, as Changed goes through all the positions of a batch.
    for (const auto& [key, batch] : batches) batch->mesh->Changed();
}

}  // namespace engine::MeshTools
