#pragma once

#include "art/city/surfaces/Surfaces.h"
#include "art/geometry/MeshBuilder.h"

namespace art::city {

/// What a face is drawn with.
struct Finish {
    Surface surface = Surface::Plain;
    engine::Color color;
    float lit = 0.f;   ///< the share of its windows that light up at night
    float glow = 0.f;  ///< 0..1: how much it shines in its own colour at night
};

/// A mesh builder that knows the town's surfaces and the shapes that buildings are made of.
/// An `area` is a rectangle of the ground, in x and z; the front of a building is its `kBack` side, towards -z.
class CityMesh : public MeshBuilder {
public:
    static constexpr float kBay = 3.2f;  ///< metres that one repeat of most surfaces covers

    CityMesh& Use(const Finish& finish);
    CityMesh& Use(engine::Color color) { return Use({Surface::Plain, color}); }

    /// From its left end to its right as seen from outside, with a whole number of bays of about that size.
    void Wall(Vec2 left, Vec2 right, float bottom, float top, Vec2 bay = Vec2(kBay));
    void Walls(engine::Rect area, float bottom, float top, int sides = kWalls, Vec2 bay = Vec2(kBay));
    void Floor(engine::Rect area, float height, float repeat = kBay);
    void Ceiling(engine::Rect area, float height);
    /// Walls and, as `sides` says, a top and a bottom.
    void Block(engine::Rect area, float bottom, float top, int sides = kWalls | kTop);

    /// Slopes to all four sides; a pyramid on a square.
    void HipRoof(engine::Rect area, float eaves, float rise);
    /// With its ridge along x.
    void GableRoof(engine::Rect area, float eaves, float rise);
    /// The two triangles of wall under such a roof.
    void Gables(engine::Rect area, float eaves, float rise);

    /// The plan's sign of that index, facing -z and six times as wide as it is high.
    void Sign(int index, Vec3 center, float width);

private:
    /// From its eaves, left to right, up to its ridge.
    void Slope(Vec3 left, Vec3 right, Vec3 ridgeLeft, Vec3 ridgeRight);

    int walls_ = 0;
};

/// Centred on x = 0, from `front` back.
inline engine::Rect Centred(float width, float front, float depth) {
    return {-width / 2.f, front, width, depth};
}
inline engine::Rect Square(engine::Vec2 middle, float side) {
    return {middle.x - side / 2.f, middle.y - side / 2.f, side, side};
}
inline engine::Rect Grown(engine::Rect area, float by) {
    return {area.x - by, area.y - by, area.width + 2.f * by, area.height + 2.f * by};
}

}  // namespace art::city
