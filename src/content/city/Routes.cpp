#include "content/city/Routes.h"

#include "art/city/layout/CityLayout.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

/// The mesh is a metre narrower on each side. A reset puts a car on its edge, which on an avenue is the inner lane.
constexpr float kBandHalfWidth = 2.4f, kAvenueBandHalfWidth = 4.2f;

void AddBand(NavGeometry& geometry, const Land& land, const std::vector<Vec2>& points, float halfWidth) {
    const Path2 line(points), left = Offset(line, -halfWidth), right = Offset(line, halfWidth);
    for (size_t i = 0; i + 1 < line.Points().size(); ++i)
        geometry.AddQuad(land.Drape(left.Points()[i]), land.Drape(left.Points()[i + 1]),
                         land.Drape(right.Points()[i + 1]), land.Drape(right.Points()[i]));
}

}  // namespace

void AddNavigationMesh(const CityLayout& layout, SceneObject& root) {
    NavGeometry geometry;
    const StreetNetwork& streets = layout.streets;
    const auto end = [&](int index, Vec2 mouth) {
        const Junction& junction = streets.junctions[size_t(index)];
        // Past the middle, so that the bands of a corner overlap.
        return junction.position +
               Normalized(mouth - junction.position) * (junction.roundabout ? kRoundaboutLane : -1.f);
    };
    for (size_t i = 0; i < streets.ways.size(); i += 2) {
        const Way& way = streets.ways[i];
        std::vector<Vec2> points = way.centre.Points();
        points.insert(points.begin(), end(way.from, way.centre.Front()));
        points.push_back(end(way.to, way.centre.Back()));
        AddBand(geometry, layout.land(), points, way.avenue ? kAvenueBandHalfWidth : kBandHalfWidth);
    }
    for (const Junction& junction : streets.junctions) {
        if (!junction.roundabout) continue;
        std::vector<Vec2> ring = Ellipse(Vec2(kRoundaboutLane + 1.f), 24);
        for (Vec2& point : ring) point += junction.position;
        ring.insert(ring.end(), {ring[0], ring[1]});
        AddBand(geometry, layout.land(), ring, kBandHalfWidth);
    }
    root.AddChild("Navigation").Add<NavMeshSurface>().Build(std::move(geometry), {.agentRadius = 1.f});
}

}  // namespace content::city
