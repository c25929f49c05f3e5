/*
 * Turns a finish into pen settings and rectangles of ground into the walls, floors and roofs of
 * buildings. Use comes first, since the shapes after it are drawn with the pen it leaves behind.
 * Walls and floors then set their own texture range, while roof faces work out texture coordinates
 * per corner in Slope. Corners go round in one order throughout, which keeps the faces turned
 * outwards.
 */
#include "art/city/surfaces/CityMesh.h"

namespace art::city {

using namespace engine;

CityMesh& CityMesh::Use(const Finish& finish) {
    pen.color = finish.color;
    pen.extras = {float(finish.surface) / 255.f, finish.glow, finish.lit, IsCutOut(finish.surface) ? 1.f : 0.f};
    pen.uv = {0, 0, 1, 1};
    return *this;
}

void CityMesh::Wall(Vec2 left, Vec2 right, float bottom, float top, Vec2 bay) {
    const Scope scope = Push();
    // Bays are stretched to fit rather than cut: a wall of 10 by 7 m with bays of 3.2 gives 3.125
    // and 2.19, so 3 by 2. The lower limit of 1 keeps a narrow wall from losing its texture.
    const Vec2 bays = glm::max(glm::round(Vec2(Distance(left, right), top - bottom) / bay), 1.f);
    // The shader lights windows by their place in the texture's plane, so each wall starts somewhere else in it.
    ++walls_;
    pen.uv = {float(walls_ * 7 % 23), float(walls_ % 13), bays.x, bays.y};
    Quad({left.x, bottom, left.y}, {left.x, top, left.y}, {right.x, top, right.y}, {right.x, bottom, right.y});
}

void CityMesh::Walls(Rect area, float bottom, float top, int sides, Vec2 bay) {
    const Vec2 low = area.Min(), high = area.Max();
    if (sides & kBack) Wall(low, {high.x, low.y}, bottom, top, bay);
    if (sides & kRight) Wall({high.x, low.y}, high, bottom, top, bay);
    if (sides & kFront) Wall(high, {low.x, high.y}, bottom, top, bay);
    if (sides & kLeft) Wall({low.x, high.y}, low, bottom, top, bay);
}

void CityMesh::Floor(Rect area, float height, float repeat) {
    const Scope scope = Push();
    pen.uv = {0, 0, area.width / repeat, area.height / repeat};
    Box({area.Center().x, height, area.Center().y}, {area.width, 0, area.height}, kTop);
}

void CityMesh::Ceiling(Rect area, float height) {
    Box({area.Center().x, height, area.Center().y}, {area.width, 0, area.height}, kBottom);
}

void CityMesh::Block(Rect area, float bottom, float top, int sides) {
    Walls(area, bottom, top, sides);
    if (sides & kTop) Floor(area, top);
    if (sides & kBottom) Ceiling(area, bottom);
}

void CityMesh::Slope(Vec3 left, Vec3 right, Vec3 ridgeLeft, Vec3 ridgeRight) {
    // All four corners share this normal, so they must lie in one plane, and the eaves must have a
    // length. `up` runs up the slope, which measures the texture in metres along the surface and
    // not in plan.
    const Vec3 along = Normalized(right - left), normal = Normalized(Cross(ridgeLeft - left, along)),
               up = Cross(along, normal);
    const auto corner = [&](Vec3 at) {
        return Vertex(at, normal, Vec2(Dot(at - left, along), Dot(at - left, up)) / kBay);
    };
    const Index first = corner(left);
    for (const Vec3 at : {ridgeLeft, ridgeRight, right}) corner(at);
    Face(first, first + 1, first + 2, first + 3);
}

void CityMesh::HipRoof(Rect area, float eaves, float rise) {
    // Shrinking by half the shorter side leaves a line or a point: 10 by 6 m gives a ridge 4 m
    // long, 6 by 6 a single point. Slopes whose ridge ends coincide become triangles.
    const Rect ridge = Grown(area, -std::min(area.width, area.height) / 2.f);
    const auto corner = [](Rect of, float height, int i) {
        return Vec3(i % 4 == 0 || i % 4 == 3 ? of.x : of.Max().x, height, i % 4 < 2 ? of.y : of.Max().y);
    };
    for (int i = 0; i < 4; ++i)
        Slope(corner(area, eaves, i), corner(area, eaves, i + 1), corner(ridge, eaves + rise, i),
              corner(ridge, eaves + rise, i + 1));
}

void CityMesh::GableRoof(Rect area, float eaves, float rise) {
    const Vec2 low = area.Min(), high = area.Max();
    const Vec3 left(low.x, eaves + rise, area.Center().y), right(high.x, eaves + rise, area.Center().y);
    Slope({low.x, eaves, low.y}, {high.x, eaves, low.y}, left, right);
    Slope({high.x, eaves, high.y}, {low.x, eaves, high.y}, right, left);
}

void CityMesh::Gables(Rect area, float eaves, float rise) {
    const Vec2 low = area.Min(), high = area.Max();
    const Vec3 left(low.x, eaves + rise, area.Center().y), right(high.x, eaves + rise, area.Center().y);
    Slope({low.x, eaves, high.y}, {low.x, eaves, low.y}, left, left);
    Slope({high.x, eaves, low.y}, {high.x, eaves, high.y}, right, right);
}

void CityMesh::Sign(int index, Vec3 center, float width) {
    constexpr float kRow = 1.f / kSignsPerLayer, kMargin = 0.008f;
    const Scope scope = Push();
    // Has to come before pen.uv is set, because Use resets it to the whole texture.
    Use({.surface = Surface(int(Surface::Signs) + index / kSignsPerLayer), .glow = 0.45f});
    pen.uv = {kMargin, kRow * float(index % kSignsPerLayer) + kMargin, 1.f - 2.f * kMargin, kRow - 2.f * kMargin};
    Panel(center, {width, width * kRow});
}

}  // namespace art::city
