/*
 * Turns loose triangles into the bytes of one Detour tile. BakeNavTile has Voxelise make the open
 * space, then cuts that into regions, traces their outlines, joins these into polygons and samples
 * their heights, and MakeTile packs the lot. Later stages read what earlier ones made, so the
 * order is fixed. A stage that fails throws through Require, while geometry with nothing to travel
 * on gives an empty vector.
 */
#include "engine/navigation/NavBake.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <stdexcept>

#include "engine/math/Shapes.h"

namespace engine::detail {
namespace {

// In cells.
constexpr int kLongestEdge = 24;
constexpr float kOutlineError = 1.3f;
constexpr int kSmallestIsland = 16, kSmallestRegion = 40;
constexpr float kDetailSpacing = 8.f, kDetailError = 2.f;

// Detour accepts no more than six corners (DT_VERTS_PER_POLYGON).
constexpr int kCornersPerPolygon = 6;

// The deleter is a function pointer, so each owner must be given the free function that matches
// its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(std::string("The navigation mesh failed at: ") + stage);
}

/// Recast keeps area 0 for what cannot be travelled, so ours are one higher.
std::vector<unsigned char> RecastAreas(const NavGeometry& geometry, float maxSlope) {
    std::vector<unsigned char> areas(geometry.areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Vec3* corner = &geometry.vertices[3 * i];
        const Vec3 normal = Normalized(Cross(corner[1] - corner[0], corner[2] - corner[0]));
        // The absolute value accepts either winding. At a limit of 40 degrees the normal's y must
        // reach about 0.766; a triangle without area has a zero normal and is dropped.
        areas[i] = std::abs(normal.y) >= std::cos(maxSlope * kDegToRad) ? geometry.areas[i] + 1 : RC_NULL_AREA;
    }
    return areas;
}

Owned<rcCompactHeightfield> Voxelise(rcContext& context, const NavGeometry& geometry, const NavMeshSettings& settings) {
    Bounds bounds;
    for (const Vec3& vertex : geometry.vertices) bounds.Add(vertex);
    // Level ground has no height of its own, so the margin also gives the grid some volume.
    bounds.min -= Vec3(settings.cellSize, settings.cellHeight * 0.9f, settings.cellSize);
    bounds.max += Vec3(settings.cellSize, settings.agentHeight, settings.cellSize);
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, settings.cellSize, &width, &depth);
    // Headroom rounds up and climb rounds down, so rounding errs on the strict side: with cells
    // 0.25 high, 2.5 needs 10 cells and 0.75 allows 3.
    const int height = CeilToInt(settings.agentHeight / settings.cellHeight);
    const int climb = FloorToInt(settings.maxClimb / settings.cellHeight);

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, width, depth, &bounds.min.x, &bounds.max.x, settings.cellSize,
                                settings.cellHeight),
            "grid");
    const std::vector<unsigned char> areas = RecastAreas(geometry, settings.maxSlope);
    Require(rcRasterizeTriangles(&context, &geometry.vertices[0].x, areas.data(), int(areas.size()), *solid, climb),
            "voxels");
    // Must come before the compact field is built, which takes over only the spans that are still
    // walkable.
    rcFilterWalkableLowHeightSpans(&context, height, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *solid, *open), "open space");
    // Pulling the edges in by the agent's radius lets the queries treat the agent as a point.
    Require(rcErodeWalkableArea(&context, CeilToInt(settings.agentRadius / settings.cellSize), *open), "margins");
    return open;
}

std::vector<unsigned char> MakeTile(rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                                    const NavMeshSettings& settings) {
    // Undoes the shift made in RecastAreas: geometry area 0 is stored as 1 and gets flag 1, area 3
    // is stored as 4 and gets flag 8, which are the bits of an AreaMask.
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = std::uint16_t(1u << (polygons.areas[i] - 1));

    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.maxClimb,
        .cs = polygons.cs,
        .ch = polygons.ch,
        .buildBvTree = true,
    };
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size), "tile");
    // Detour allocated these bytes, so dtFree releases them, once the vector has its copy or if
    // copying throws.
    const Owned<void> owned(bytes, dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::vector<unsigned char> BakeNavTile(const NavGeometry& geometry, const NavMeshSettings& settings) {
    // Without a vertex the bounds would stay infinite and no grid could be sized.
    if (geometry.areas.empty()) return {};
    rcContext context(false);
    const auto open = Voxelise(context, geometry, settings);
    // Swept, not flooded: a network of even streets floods as one region with a hole for every block, and cutting that
    // into polygons takes minutes.
    Require(rcBuildRegionsMonotone(&context, *open, 0, kSmallestIsland, kSmallestRegion), "regions");

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kOutlineError, kLongestEdge, *outlines), "outlines");
    // Ground that is too steep, narrow or small leaves no outlines. That is a valid result, and
    // has to be caught here because an empty polygon mesh would make the tile stage throw.
    if (outlines->nconts == 0) return {};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons), "polygons");
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Recast wants world units here: with cells 1 wide and 0.25 high, samples lie 8 apart and
    // heights may be off by 0.5.
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing * settings.cellSize,
                                  kDetailError * settings.cellHeight, *detail),
            "heights");
    return MakeTile(*polygons, *detail, settings);
}

}  // namespace engine::detail
