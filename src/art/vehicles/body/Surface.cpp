/*
 * Cuts surfaces made of convex facets into pieces, trims the cut edges with strips, and draws the
 * result. A region is a list of linear limits, and a point is inside where each of them is
 * positive. CutOut moves the inside from a surface to a new piece, and CopyOf leaves the surface
 * as it was. The strips find their edges by testing which ones lie on a limit, so they need the
 * same region that the piece was cut with. Strips and raised copies are marked as overlays, which
 * CopyOf and the strips pass over.
 */
#include "art/vehicles/body/Surface.h"

namespace art {

using namespace engine;

namespace {

using Corners = std::vector<SurfacePoint>;

/// Metres: a point this near a limit lies on it.
constexpr float kOnLimit = 2e-5f;

// The offsets of `a` and `b` are not read: the result has the one passed in and nothing else.
Measure Blend(const Measure& a, float weightA, const Measure& b, float weightB, float offset) {
    return {a.ofPosition * weightA + b.ofPosition * weightB, a.ofChart * weightA + b.ofChart * weightB, offset};
}

// Everything a corner carries is blended, so a cut leaves shading and chart unchanged. Blended
// normals get shorter, which is why DrawBothHalves brings them back to unit length.
SurfacePoint Between(const SurfacePoint& a, const SurfacePoint& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.chart, b.chart, t),
            Lerp(a.acrossSeam, b.acrossSeam, t), Lerp(a.onLens, b.onLens, t)};
}

bool Reaches(const Corners& polygon, const Measure& limit, float side) {
    return std::ranges::any_of(polygon, [&](const SurfacePoint& point) { return limit.Of(point) * side > kOnLimit; });
}

/// The part of a convex polygon where `side` times the measure is positive; empty when that is only an edge.
Corners Clipped(const Corners& polygon, const Measure& limit, float side) {
    Corners kept;
    // Also catches a polygon without corners, for which back() below would be undefined.
    if (!Reaches(polygon, limit, side)) return kept;
    const SurfacePoint* from = &polygon.back();
    for (const SurfacePoint& to : polygon) {
        const float before = limit.Of(*from) * side, after = limit.Of(to) * side;
        // A new corner is made only when the ends are clearly on opposite sides. Ends at 0.3 and
        // -0.1 put it at 0.3 / 0.4 = 0.75 of the way. An end within the tolerance counts as on the
        // limit and is kept as it is, which avoids slivers.
        if (std::min(before, after) < -kOnLimit && std::max(before, after) > kOnLimit)
            kept.push_back(Between(*from, to, before / (before - after)));
        if (after >= -kOnLimit) kept.push_back(to);
        from = &to;
    }
    return kept;
}

/// What of the facet is inside the region. If there is any, `rest` gets the pieces outside.
Corners Split(const Facet& facet, const Region& region, Surface* rest) {
    const auto reached = [&](const Measure& limit) { return Reaches(facet.corners, limit, 1.f); };
    // A quick way out for most misses. It is not enough by itself: a facet can pass each limit
    // with a different corner and still lie outside the region, which shows only when `inside`
    // runs empty below.
    if (!(facet.zone & region.zones) || !std::ranges::all_of(region.limits, reached)) return {};
    Corners inside = facet.corners;
    // Held back until the facet is known to reach inside. When it does not, CutOut keeps the whole
    // facet, and pieces already handed over would double it.
    Surface outside;
    for (const Measure& limit : region.limits) {
        if (!Reaches(inside, limit, -1.f)) continue;
        // Only what is left of `inside` is cut, so the outer pieces do not overlap and each stays
        // convex.
        if (rest) outside.push_back({Clipped(inside, limit, -1.f), facet.finish, facet.zone, facet.overlay});
        inside = Clipped(inside, limit, 1.f);
        if (inside.empty()) return {};
    }
    if (rest) Append(*rest, outside);
    return inside;
}

/// A strip along every edge of the piece that lies on a limit. `across` gives its two sides at one end of an edge, from
/// that end and the direction into the piece.
template <class Across>
Surface AlongBorder(const Surface& piece, const Region& region, const Finish& finish, Across across) {
    Surface strip;
    for (const Facet& facet : piece) {
        if (facet.overlay) continue;
        const SurfacePoint* from = &facet.corners.back();
        for (const SurfacePoint& to : facet.corners) {
            const auto onIt = [&](const Measure& limit) {
                // Both ends must be on the same limit. The tolerance is twice the one for cutting,
                // to leave room for rounding in the corners that a cut has made.
                return std::max(std::abs(limit.Of(*from)), std::abs(limit.Of(to))) < 2.f * kOnLimit;
            };
            if (std::ranges::any_of(region.limits, onIt)) {
                const Vec3 along = to.position - from->position;
                // Corners run anticlockwise seen from outside, so normal cross edge points into
                // the piece. Each end uses its own normal, and the strip bends with the surface.
                const auto [outerFrom, innerFrom] = across(*from, Normalized(Cross(from->normal, along)));
                const auto [outerTo, innerTo] = across(to, Normalized(Cross(to.normal, along)));
                strip.push_back({{outerFrom, outerTo, innerTo, innerFrom}, finish, facet.zone, true});
            }
            from = &to;
        }
    }
    return strip;
}

}  // namespace

Region& Region::Above(const Measure& measure, float value) {
    // Positive where the measure is more than the value: at a value of 2, a measure of 2.5 gives
    // 0.5.
    limits.push_back(Blend(measure, 1.f, {}, 0.f, -value));
    return *this;
}

Region& Region::Below(const Measure& measure, float value) {
    // The measure is negated, so that inside is positive here too.
    limits.push_back(Blend(measure, -1.f, {}, 0.f, value));
    return *this;
}

// Turns each edge of the outline into one limit. A point has to satisfy them together, so the
// outline must be convex. It may run either way round, as the sign of its area flips the normals.
Region& Region::Within(const Measure& across, const Measure& up, const Outline& outline) {
    const float winding = Sign(SignedArea(outline));
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        const Vec2 inwards = Normalized(Vec2(from.y - to.y, to.x - from.x)) * winding;
        // Two equal points in a row have no direction and add no limit. For the edge from 1, 0 to
        // 1, 1 of a unit square, `inwards` is -1, 0 and the offset 1, so the limit reads 1 minus
        // across.
        if (inwards != Vec2(0.f)) limits.push_back(Blend(across, inwards.x, up, inwards.y, -Dot(inwards, from)));
        from = to;
    }
    return *this;
}

Surface CopyOf(const Surface& surface, const Region& region) {
    Surface copy;
    for (const Facet& facet : surface) {
        if (facet.overlay) continue;
        if (Corners inside = Split(facet, region, nullptr); !inside.empty())
            copy.push_back({std::move(inside), facet.finish, facet.zone});
    }
    return copy;
}

// Overlays are cut as well and keep their mark, so trim that is already on a surface goes with the
// piece beneath it.
Surface CutOut(Surface& surface, const Region& region) {
    Surface piece, rest;
    rest.reserve(surface.size());
    for (Facet& facet : surface) {
        if (Corners inside = Split(facet, region, &rest); inside.empty()) {
            // Safe to move from, because Split only reads the facet and adds nothing to `rest`
            // when it returns nothing.
            rest.push_back(std::move(facet));
        } else {
            piece.push_back({std::move(inside), facet.finish, facet.zone, facet.overlay});
        }
    }
    surface = std::move(rest);
    return piece;
}

void Append(Surface& surface, const Surface& more) {
    surface.insert(surface.end(), more.begin(), more.end());
}

Surface Refinished(Surface surface, const Finish& finish) {
    for (Facet& facet : surface) facet.finish = finish;
    return surface;
}

Surface Raised(Surface surface, float metres) {
    for (Facet& facet : surface) {
        for (SurfacePoint& corner : facet.corners) corner = corner.Raised(metres);
        facet.overlay = true;
    }
    return surface;
}

// The strip starts on the cut edge and reaches inwards by `width`, lifted off the piece so that
// the two do not share a plane.
Surface Border(const Surface& piece, const Region& region, float width, float lift, const Finish& finish) {
    return AlongBorder(piece, region, finish, [=](const SurfacePoint& end, Vec3 inwards) {
        const SurfacePoint outer = end.Raised(lift);
        return std::pair(outer, SurfacePoint{outer.position + inwards * width, end.normal, end.chart});
    });
}

// Lies astride the cut, 13 mm to either side. The seam value runs from 0 on the outside to 1 on
// the inside, so the cut itself is at 0.5.
Surface ShutLine(const Surface& piece, const Region& region, float lift) {
    constexpr float kStrip = 0.026f;  // metres
    return AlongBorder(piece, region, finishes::kPaint, [=](const SurfacePoint& end, Vec3 inwards) {
        const Vec3 middle = end.Raised(lift).position, half = inwards * (kStrip * 0.5f);
        return std::pair(SurfacePoint{middle - half, end.normal, end.chart, 0.f},
                         SurfacePoint{middle + half, end.normal, end.chart, 1.f});
    });
}

// A slope from the edge inwards and down into the body. With a width of 3 cm and a depth of 4 cm
// its normal is 0.6 of the surface's normal plus 0.8 of `inwards`, at right angles to the slope.
Surface Reveal(const Surface& piece, const Region& region, float width, float depth, const Finish& finish) {
    return AlongBorder(piece, region, finish, [=](const SurfacePoint& end, Vec3 inwards) {
        const Vec3 normal = Normalized(end.normal * width + inwards * depth);
        return std::pair(SurfacePoint{end.position, normal, end.chart},
                         SurfacePoint{end.position + inwards * width - end.normal * depth, normal, end.chart});
    });
}

// Drops a wall from the cut edge to the height `floor`. It faces into the opening, and its lower
// corners keep the x and z of the upper ones.
Surface WallDownTo(const Surface& piece, const Region& region, float floor, const Finish& finish) {
    return AlongBorder(piece, region, finish, [=](const SurfacePoint& end, Vec3 inwards) {
        const Vec3 normal = Normalized(Flat(inwards));
        return std::pair(SurfacePoint{end.position, normal, end.chart},
                         SurfacePoint{{end.position.x, floor, end.position.z}, normal, end.chart});
    });
}

std::optional<SurfacePoint> Probe(const Surface& surface, const Ray& ray) {
    // A steep ray is nearly parallel to up, which then cannot fix the rotation, so forward takes
    // its place.
    const Quat view = LookRotation(ray.direction, std::abs(ray.direction.y) > 0.9f ? kForward : kUp);
    constexpr float kHalfBore = 5e-4f;
    Region bore;
    // Four limits make a square bore, 1 mm wide, along the ray. It has no ends: facets behind the
    // origin count too, and the one that comes first along the direction wins.
    for (const Vec3 axis : {view * kRight, view * kUp})
        bore.Above({axis, kZero}, Dot(axis, ray.origin) - kHalfBore)
            .Below({axis, kZero}, Dot(axis, ray.origin) + kHalfBore);

    std::optional<SurfacePoint> nearest;
    for (const Facet& facet : CopyOf(surface, bore)) {
        // Any corner of the clipped facet will do, since it is at most about 0.7 mm from the ray.
        const SurfacePoint& hit = facet.corners.front();
        if (!nearest || Dot(hit.position - nearest->position, ray.direction) < 0.f) nearest = hit;
    }
    return nearest;
}

void DrawBothHalves(MeshBuilder& mesh, const Surface& surface, int lampSubMesh) {
    mesh.Mirrored([&] {
        for (const Facet& facet : surface) {
            facet.finish.Dip(mesh);
            mesh.pen.subMesh = facet.finish.lamp == Lamp::None ? 0 : lampSubMesh;
            const MeshBuilder::Index first = mesh.VertexCount();
            for (const SurfacePoint& corner : facet.corners) {
                // Written after Dip, for paint alone; SkinLayout compares this value when it
                // merges vertices, so the two sides of a seam stay apart.
                if (facet.finish.painted) mesh.pen.extras.y = corner.acrossSeam;
                mesh.Vertex(corner.position, Normalized(corner.normal), corner.onLens);
            }
            // A fan from the first corner: five corners give three triangles. It covers the facet
            // correctly only because facets are convex.
            for (MeshBuilder::Index i = 2; i < facet.corners.size(); ++i) mesh.Face(first, first + i - 1, first + i);
        }
    });
}

}  // namespace art
