/*
 * Builds a steering wheel's mesh from the measures and finishes of its design. One MeshBuilder
 * passes through the rim and hub, then the spokes, then the optional marker, and each helper dips
 * it in a finish before adding shapes. The parts are not welded: the spokes simply run into the
 * hub and the rim.
 */
#include "art/vehicles/SteeringWheels.h"

namespace art {

using namespace engine;

namespace {

constexpr int kRimSides = 40;
constexpr float kHubRadius = 0.058f;
constexpr float kDish = 0.035f;  ///< how far the hub sits behind the rim, m

// Degrees from +x towards +y. Any count but 2 or 4 gets three spokes: along +x, -x and -y.
std::vector<float> SpokeAngles(int count) {
    switch (count) {
        case 2: return {0.f, 180.f};
        case 4: return {-25.f, 25.f, 155.f, 205.f};
        default: return {0.f, 180.f, 270.f};
    }
}

void DrawRim(MeshBuilder& mesh, const SteeringWheelDesign& design) {
    const float r = design.radius, g = design.grip;
    // Turns the lathe's axis from y to -z, so that the negative heights of the hub lie towards +z,
    // the side of the column.
    const auto upright = mesh.Push(kZero, Euler(-90, 0, 0));
    design.rim.Dip(mesh);
    // Oval in section: deeper than it is wide, as a hand finds it.
    mesh.Lathe({{r, -g * 1.15f}, {r + g, 0.f}, {r, g * 1.15f}, {r - g, 0.f}, {r, -g * 1.15f}}, kRimSides);
    design.hub.Dip(mesh);
    mesh.Lathe({{kHubRadius, -kDish - 0.03f}, {kHubRadius - 0.004f, -kDish + 0.012f}, {0.02f, -kDish + 0.024f}}, 16);
    art::finishes::kAlloy.Dip(mesh);
    mesh.Lathe({{0.02f, -kDish + 0.024f}, {0.f, -kDish + 0.027f}}, 12);
}

void DrawSpokes(MeshBuilder& mesh, const SteeringWheelDesign& design) {
    design.spokes.Dip(mesh);
    for (const float angle : SpokeAngles(design.spokeCount)) {
        const Vec3 way{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), 0.f};
        const Vec3 inner = way * (kHubRadius * 0.8f) + kForward * kDish * 0.7f;
        // Ends inside the rim: by default at 0.175 - 0.0096 = 0.1654, beyond the rim's inner edge
        // at 0.159.
        const Vec3 outer = way * (design.radius - design.grip * 0.6f);
        // Two bars side by side make a flat spoke.
        const Vec3 across = Cross(way, kForward) * (design.spokeWidth * 0.25f);
        for (const float side : {-1.f, 1.f}) mesh.Beam(inner + across * side, outer + across * side, 0.012f);
    }
}

void DrawMarker(MeshBuilder& mesh, const SteeringWheelDesign& design) {
    if (!design.marker) return;
    design.marker->Dip(mesh);
    // 8% more than the grip, so that the stripe stands proud of the rim.
    const float r = design.radius, g = design.grip * 1.08f;
    const auto top = mesh.Push({0.f, r, 0.f});
    mesh.RoundedBox(kZero, {0.022f, 2.f * g, 2.f * g * 1.15f}, 0.008f, 1);
}

}  // namespace

MeshPtr SteeringWheelMesh(const SteeringWheelDesign& design) {
    MeshBuilder mesh;
    DrawRim(mesh, design);
    DrawSpokes(mesh, design);
    DrawMarker(mesh, design);
    return mesh.Build();
}

}  // namespace art
