/*
 * Builds a roadside post from three parts that are made once and then shared: a mesh coloured by
 * its vertices, a flat panel, and the texture painted for that panel. The two mesh makers place
 * their shapes by the same constants, in metres from the ground at y = 0 with the road towards -z,
 * so the panel lands inside its frame. The first call of SharedRadarPost runs all three makers;
 * later calls return the same object.
 */
#include "art/city/props/RadarPost.h"

#include "art/geometry/MeshBuilder.h"
#include "art/paint/Painter.h"

using namespace engine;

namespace art::city {
namespace {

constexpr Color kPostGrey = Color::Hex(0x8d949c), kHousing = Color::Hex(0x5d646d), kHood = Color::Hex(0x3b4149);
constexpr Color kLens = Color::Hex(0x12161c), kLensRing = Color::Hex(0xb9c1ca), kFlash = Color::Hex(0xe8eef5);
constexpr Color kPlateBlue = Color::Hex(0x1f4e9c), kPlateRim = Color::Hex(0xf2f4f7);

// Metres
constexpr float kPostRadius = 0.085f, kPostTop = 3.9f;
constexpr Vec3 kBoxSize{0.56f, 0.6f, 0.76f};
constexpr Vec2 kPlateSize{1.1f, 0.38f};
constexpr float kPlateHeight = 2.5f;

MeshPtr MakeBody() {
    MeshBuilder mesh;
    mesh.pen.color = kPostGrey;
    // Starts 0.2 m below the ground, so the length adds that back to end at kPostTop.
    mesh.Cylinder({0.f, -0.2f, 0.f}, kPostRadius, kPostTop + 0.2f, 10);
    mesh.Cylinder({0.f, -0.2f, 0.f}, kPostRadius * 1.9f, 0.32f, 10);  // the foot, bolted to the pavement
    // The camera box sits on a bracket, leaning a little towards the road.
    const float boxMiddle = kPostTop + kBoxSize.y / 2.f;
    mesh.Box({0.f, kPostTop + 0.03f, 0.f}, {0.2f, 0.06f, 0.3f});
    {
        const auto box = mesh.Push({0.f, boxMiddle, -0.05f}, Euler(6.f, 0.f, 0.f));
        mesh.pen.color = kHousing;
        mesh.RoundedBox(kZero, kBoxSize, 0.05f);
        mesh.pen.color = kHood;
        mesh.Box({0.f, kBoxSize.y / 2.f + 0.02f, -0.05f}, {kBoxSize.x + 0.06f, 0.04f, kBoxSize.z + 0.14f});
        // Lens and flash on the face towards the road.
        const float face = -kBoxSize.z / 2.f;
        const auto lens = mesh.Push({-0.08f, -0.02f, face}, Euler(-90.f, 0.f, 0.f));
        mesh.pen.color = kLensRing;
        mesh.Cylinder({0.f, 0.f, 0.f}, 0.15f, 0.04f, 16);
        mesh.pen.color = kLens;
        mesh.Cylinder({0.f, 0.04f, 0.f}, 0.11f, 0.01f, 16);
    }
    mesh.pen.color = kFlash;
    // The tilt ended with the braces above, so the housing's offset of -0.05 has to be repeated
    // here: -0.05 - 0.38 - 0.02 = -0.45.
    mesh.Box({0.14f, boxMiddle + 0.1f, -0.05f - kBoxSize.z / 2.f - 0.02f}, {0.1f, 0.1f, 0.03f});
    // The plate's frame, on the road side of the post.
    mesh.pen.color = kPlateRim;
    mesh.Box({0.f, kPlateHeight, -kPostRadius - 0.02f}, {kPlateSize.x + 0.06f, kPlateSize.y + 0.06f, 0.03f});
    mesh.pen.color = kPostGrey;
    mesh.Box({0.f, kPlateHeight, -kPostRadius / 2.f}, {0.12f, kPlateSize.y, 0.06f});
    return mesh.Build();
}

MeshPtr MakePlate() {
    MeshBuilder mesh;
    mesh.pen.color = kWhite;
    // The frame's front is at -0.085 - 0.02 - 0.015 = -0.12 and this panel at -0.125; in one plane
    // the two would flicker.
    mesh.Panel({0.f, kPlateHeight, -kPostRadius - 0.04f}, kPlateSize);
    return mesh.Build();
}

std::shared_ptr<Texture> PaintPlate() {
    constexpr int kWidth = 288, kHeight = 100;
    Painter face(kWidth, kHeight, kPlateBlue);
    face.Frame(face.Area(), 7.f, kPlateRim, 10.f);
    face.Icon({54.f, kHeight / 2.f}, 60.f, "photo_camera", kPlateRim);
    face.Text({92.f, 12.f, kWidth - 108.f, kHeight - 24.f}, "RADAR",
              {.size = 64.f, .color = kPlateRim, .tracking = 0.06f});
    return face.ToTexture();
}

}  // namespace

const RadarPost& SharedRadarPost() {
    static const RadarPost post{MakeBody(), MakePlate(), PaintPlate()};
    return post;
}

}  // namespace art::city
