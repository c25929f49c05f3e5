/*
 * Turns a height grid and layer weights into ground that can be drawn. The first Submit outside a
 * shadow pass builds a simplified mesh, cuts it into tiles and, if no material was set, bakes the
 * layers into one colour texture. Later calls reuse these and only pick the tiles in view, so
 * changes to the data after that are not picked up. Placement uses the object's position alone and
 * ignores its rotation and scale.
 */
#include "engine/render/Terrain.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshTools.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kTileMetres = 250.f;
/// The ground lies under everything else, so drawn last it has the fewest pixels left to shade.
constexpr int kOrder = 100;

/// One pixel for each cell: its layers' colours blended by weight, with their grain in alpha.
TexturePtr BlendLayers(const TerrainData& data) {
    Image image(data.weightGrid.x, data.weightGrid.y);
    for (int z = 0; z < image.height; ++z) {
        for (int x = 0; x < image.width; ++x) {
            Color sum = kClear;
            float total = 0.f;
            for (int i = 0; i < int(data.layers.size()) && !data.weights.empty(); ++i) {
                sum = sum + data.layers[i].color.WithAlpha(data.layers[i].grain) * data.Weight(x, z, i);
                total += data.Weight(x, z, i);
            }
            const TerrainData::Layer base = data.layers.empty() ? TerrainData::Layer{} : data.layers.front();
            // Dividing by the total means weights need not add up to 1: 0.5 and 1.5 count as a
            // quarter and three quarters. A cell without weight takes the first layer, or a plain
            // default layer if there are none.
            image.Set(x, z, total > 0.f ? sum * (1.f / total) : base.color.WithAlpha(base.grain));
        }
    }
    return std::make_shared<Texture>(std::move(image), Sampling{Wrap::Clamp, Filter::Linear});
}

std::vector<MeshPtr> SplitIntoTiles(Mesh whole) {
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> groups;
    for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
        const Vec3 center =
            (whole.positions[corner[0]] + whole.positions[corner[1]] + whole.positions[corner[2]]) / 3.f;
        // A triangle goes whole to the tile that holds its centre, so none is cut and large ones
        // may reach into the next tile. A centre at x 260, z 100 falls in tile (1, 0). Truncating
        // works as a floor because the mesh starts at 0 and has no negative coordinates.
        auto& group = groups[{int(center.x / kTileMetres), int(center.z / kTileMetres)}];
        group.insert(group.end(), corner, corner + 3);
    }
    std::vector<MeshPtr> tiles;
    for (auto& [place, indices] : groups) {
        // The groups already hold copies of all the corners, so the index list of `whole` can be
        // replaced for each tile while its vertices stay as they are.
        whole.indices = std::move(indices);
        Mesh& tile = *tiles.emplace_back(std::make_shared<Mesh>());
        MeshTools::Append(tile, whole, Mat4(1.f));
        tile.Changed();
    }
    return tiles;
}

}  // namespace

float TerrainData::HeightAt(float localX, float localZ) const {
    if (heights.empty()) return 0.f;
    const Vec2 last(heightGrid - 1);
    const Vec2 at = glm::clamp(Vec2(localX / size.x, localZ / size.z) * last, Vec2(0.f), last);
    // Stopping one cell short keeps the far neighbours inside the grid. With 5 points over 100
    // metres, x = 30 gives 1.2, which is cell 1 and a fifth of the way on; x = 100 gives 4, which
    // becomes cell 3 and all the way on. The grid needs at least two points along each axis.
    const Int2 cell = glm::min(Int2(at), heightGrid - 2);
    const Vec2 in = at - Vec2(cell);
    const float* near = &heights[cell.y * heightGrid.x + cell.x];
    const float* far = near + heightGrid.x;
    return Lerp(Lerp(near[0], near[1], in.x), Lerp(far[0], far[1], in.x), in.y);
}

MeshPtr TerrainData::BuildMesh(float tolerance) const {
    Mesh grid;
    const auto row = std::uint32_t(heightGrid.x);
    for (int z = 0; z < heightGrid.y; ++z) {
        for (int x = 0; x < heightGrid.x; ++x) {
            const Vec2 uv = Vec2(x, z) / Vec2(heightGrid - 1);
            const std::uint32_t at = z * row + x;
            grid.positions.emplace_back(uv.x * size.x, heights.empty() ? 0.f : heights[at], uv.y * size.z);
            grid.uvs.push_back(uv);
            if (x + 1 < heightGrid.x && z + 1 < heightGrid.y)
                grid.indices.insert(grid.indices.end(), {at, at + row, at + row + 1, at, at + row + 1, at + 1});
        }
    }
    // The tolerance is handed over as a share of the longer side: 0.02 metres on a 100 metre
    // terrain is 0.0002. Normals come afterwards, from the triangles that are left.
    MeshPtr mesh = MeshTools::Simplified(grid, 0.f, tolerance / std::max(size.x, size.z));
    mesh->RecalculateNormals();
    return mesh;
}

Bounds Terrain::WorldBounds() const {
    if (!data) return {};
    Bounds local;
    for (const MeshPtr& tile : tiles_) local.Add(tile->bounds);
    // Before the first draw there are no tiles, so the box comes from the lowest and highest
    // height instead.
    if (local.Empty()) {
        const auto heights = data->heights.empty() ? std::ranges::minmax({0.f}) : std::ranges::minmax(data->heights);
        local = {{0.f, heights.min, 0.f}, {data->size.x, heights.max, data->size.z}};
    }
    return local.Transformed(Trs(transform().Position()));
}

void Terrain::Submit(DrawList& list) {
    if (list.View().shadowPass) return;
    if (tiles_.empty()) tiles_ = SplitIntoTiles(*data->BuildMesh());
    if (materials.empty()) {
        auto material = std::make_shared<Material>("terrain");
        material->grazing = true;
        SetMaterial(std::move(material));
        materials[0]->SetTexture("_MainTex", BlendLayers(*data));
        materials[0]->SetTexture("_DetailTex", Texture::Noise());
        materials[0]->order = kOrder;
    }
    const Mat4 place = Trs(transform().Position());
    for (const MeshPtr& tile : tiles_)
        if (list.View().Shows(tile->bounds.Transformed(place))) list.Add(*this, *tile, place);
}

}  // namespace engine
