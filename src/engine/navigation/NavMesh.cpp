/*
 * Answers position and route queries from one current navigation mesh, baked in the background.
 * Build starts the bake and makes its surface current. Queries go through ReadyData, where the
 * first one waits for the tile and sets Detour up. They share one query object and its buffers, so
 * they must not overlap. Without a usable mesh they return nothing or an Invalid path.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <future>

#include "engine/navigation/NavBake.h"

namespace engine {
namespace {

// Below the first search radius, so looking for a path's end takes a single box.
constexpr float kPathEndReach = 6.f;
constexpr float kFirstSearchRadius = 16.f;
constexpr int kMostSearchNodes = 32768, kLongestCorridor = 4096, kMostCorners = 512;

Ref<NavMeshSurface> currentSurface;

dtQueryFilter FilterOf(AreaMask areas) {
    dtQueryFilter filter;
    // Polygon flags have 16 bits, so kAllAreas becomes 0xFFFF.
    filter.setIncludeFlags(std::uint16_t(areas));
    return filter;
}

}  // namespace

class detail::NavData {
public:
    struct Spot {
        dtPolyRef polygon;
        Vec3 position;
    };

    NavData(NavGeometry geometry, const NavMeshSettings& settings)
        : baking_(std::async(std::launch::async, BakeNavTile, std::move(geometry), settings)) {}

    /// Waits for the bake. False when it found nothing to travel on.
    bool Ready() {
        // get() empties the future, so this runs once. If the bake threw, the exception surfaces
        // here, and later calls return false.
        if (baking_.valid()) {
            tile_ = baking_.get();
            usable_ = !tile_.empty() && dtStatusSucceed(mesh_.init(tile_.data(), int(tile_.size()), 0)) &&
                      dtStatusSucceed(query_.init(&mesh_, kMostSearchNodes));
        }
        return usable_;
    }

    /// Looks in ever larger boxes, since the cost goes with the number of polygons in the box.
    std::optional<Spot> Nearest(Vec3 position, float radius, const dtQueryFilter& filter) const {
        // A radius of 100 is searched as 16, 48, then 100.
        for (float reach = std::min(kFirstSearchRadius, radius);; reach = std::min(reach * 3.f, radius)) {
            const Vec3 extent(reach);
            Spot spot{};
            query_.findNearestPoly(&position.x, &extent.x, &filter, &spot.polygon, &spot.position.x);
            // A box reaches further at its corners than at its sides. A hit beyond `reach` may
            // therefore hide a nearer polygon outside the box, and only the next larger box can
            // settle it.
            if (spot.polygon && Distance(spot.position, position) <= reach) return spot;
            if (reach >= radius) return std::nullopt;
        }
    }

    NavPath Route(const Spot& start, Spot end, const dtQueryFilter& filter) {
        int length = 0, corners = 0;
        query_.findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, &filter, corridor_.data(),
                        &length, kLongestCorridor);
        if (length == 0) return {};
        const dtPolyRef last = corridor_[length - 1];
        // When the goal's polygon was not reached, the end moves to the nearest point of the last
        // one that was, so that the straight path stays in the corridor. The goal is copied
        // because the call writes over end.position.
        if (const Vec3 goal = end.position; last != end.polygon)
            query_.closestPointOnPoly(last, &goal.x, &end.position.x, nullptr);

        const dtStatus status = query_.findStraightPath(&start.position.x, &end.position.x, corridor_.data(), length,
                                                        &corners_[0].x, nullptr, nullptr, &corners, kMostCorners);
        if (corners == 0) return {};
        // Filling the corner buffer also cuts the route short, even if the corridor reached the
        // goal.
        const bool arrives = last == end.polygon && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        return {arrives ? NavPathStatus::Complete : NavPathStatus::Partial,
                {corners_.begin(), corners_.begin() + corners}};
    }

private:
    // A future from std::async waits when destroyed, so dropping this object in mid-bake blocks
    // until the bake ends.
    std::future<std::vector<unsigned char>> baking_;
    // Detour reads these bytes in place and does not own them. They must stay unchanged after init
    // and be declared before mesh_, so that they outlive it.
    std::vector<unsigned char> tile_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    bool usable_ = false;
    std::array<dtPolyRef, kLongestCorridor> corridor_;
    std::array<Vec3, kMostCorners> corners_;
};

namespace {

detail::NavData* ReadyData() {
    return currentSurface && currentSurface->data()->Ready() ? currentSurface->data() : nullptr;
}

}  // namespace

void NavMeshSurface::Build(NavGeometry geometry, const NavMeshSettings& settings) {
    data_ = std::make_shared<detail::NavData>(std::move(geometry), settings);
    // The last surface built replaces any earlier one for all queries.
    currentSurface = this;
}

float NavPath::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 position, float radius, AreaMask areas) {
    const detail::NavData* data = ReadyData();
    const auto spot = data ? data->Nearest(position, radius, FilterOf(areas)) : std::nullopt;
    return spot ? std::optional(spot->position) : std::nullopt;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to, AreaMask areas) {
    detail::NavData* data = ReadyData();
    if (!data) return {};
    const dtQueryFilter filter = FilterOf(areas);
    const auto start = data->Nearest(from, kPathEndReach, filter), end = data->Nearest(to, kPathEndReach, filter);
    return start && end ? data->Route(*start, *end, filter) : NavPath{};
}

}  // namespace engine
