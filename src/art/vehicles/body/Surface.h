#pragma once

#include <optional>
#include <vector>

#include "art/vehicles/body/Finish.h"

/// A vehicle's right half as a loose set of flat, convex facets with smooth normals. Windows, lamps and panels are cut
/// out of it along straight lines; a cut keeps the normals, so reflections run on unbroken across it.
namespace art {

struct SurfacePoint {
    engine::Vec3 position, normal;
    /// The hull's wall unrolled: metres around it from the middle of its front, the same from its rear, and metres up
    /// it.
    engine::Vec3 chart;
    float acrossSeam = 0.f;  ///< 0..1 over the strip that a shut line is drawn on
    engine::Vec2 onLens;     ///< -1..1 across a lamp's lens

    SurfacePoint Raised(float metres) const { return {position + normal * metres, normal, chart, acrossSeam, onLens}; }
};

/// Where a facet came from, as bits.
enum Zone : unsigned {
    kBodyWall = 1,
    kBodyTop = 2,
    kCabinWall = 4,
    kRoof = 8,
    kCargoWall = 16,
    kCargoTop = 32,
    kInside = 64,
    kBody = kBodyWall | kBodyTop,
    kOutside = 63,
};

struct Facet {
    std::vector<SurfacePoint> corners;
    Finish finish;
    unsigned zone = 0;
    bool overlay = false;  ///< lies on the skin, as a lamp does, or hangs from it
};
using Surface = std::vector<Facet>;

/// A linear measure of a point, such as its height.
struct Measure {
    engine::Vec3 ofPosition, ofChart;
    float offset = 0.f;

    float Of(const SurfacePoint& point) const {
        return engine::Dot(ofPosition, point.position) + engine::Dot(ofChart, point.chart) + offset;
    }
};

namespace measures {
inline constexpr Measure kX{engine::kRight, engine::kZero}, kY{engine::kUp, engine::kZero},
    kZ{engine::kForward, engine::kZero};
inline constexpr Measure kFromFront{engine::kZero, {1, 0, 0}}, kFromRear{engine::kZero, {0, 1, 0}},
    kUpWall{engine::kZero, {0, 0, 1}};
}  // namespace measures

/// The part of some zones in which every limit is positive.
struct Region {
    unsigned zones = kOutside;
    std::vector<Measure> limits;

    Region& Above(const Measure& measure, float value);
    Region& Below(const Measure& measure, float value);
    /// Inside a convex outline drawn over two measures.
    Region& Within(const Measure& across, const Measure& up, const Outline& outline);
};

/// A copy of the skin inside the region, without what lies on it.
Surface CopyOf(const Surface& surface, const Region& region);
/// Removes and returns everything inside the region.
Surface CutOut(Surface& surface, const Region& region);
void Append(Surface& surface, const Surface& more);
Surface Refinished(Surface surface, const Finish& finish);
/// Moved along its normals, as an overlay.
Surface Raised(Surface surface, float metres);

/// A strip of `width` just inside the border of a piece that came from `region`, `lift` above it.
Surface Border(const Surface& piece, const Region& region, float width, float lift, const Finish& finish);
/// The gap around a door or panel. It is a broad painted strip on which the shader draws a line, which stays smooth at
/// any distance.
Surface ShutLine(const Surface& piece, const Region& region, float lift);
/// The wall of a recess: from the piece's border it slopes in by `width` and sinks by `depth`.
Surface Reveal(const Surface& piece, const Region& region, float width, float depth, const Finish& finish);
/// The wall of a well: from the piece's border straight down to the height `floor`.
Surface WallDownTo(const Surface& piece, const Region& region, float floor, const Finish& finish);

/// Where a ray first meets the skin.
std::optional<SurfacePoint> Probe(const Surface& surface, const engine::Ray& ray);

/// Adds the surface and its mirror image. Lenses go to `lampSubMesh` and the rest to submesh 0.
void DrawBothHalves(MeshBuilder& mesh, const Surface& surface, int lampSubMesh);

}  // namespace art
