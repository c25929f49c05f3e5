/*
 * Builds the hall as three separate meshes, each drawn into its own MeshBuilder. Colour and glow
 * live in the builder's pen and last until changed, so Glowing or Plain runs before the shapes it
 * is meant for, and Plain follows a lit part before anything unlit is drawn. Boxes are placed by
 * their centre and cylinders by their base, with the stand at the origin and the floor at y = 0.
 * Face masks leave out sides that can't be seen.
 */
#include "art/places/WorkshopHall.h"

#include "art/geometry/MeshBuilder.h"

namespace art {

using namespace engine;

namespace {

constexpr float kHalfWidth = WorkshopHall::kWidth / 2.f, kHalfDepth = WorkshopHall::kDepth / 2.f;
constexpr float kHeight = WorkshopHall::kHeight;

constexpr Color kEpoxy = Color::Hex(0xc9ccd0), kEpoxyDark = Color::Hex(0x9ea3aa), kLaneYellow = Color::Hex(0xf2c230);
constexpr Color kPanel = Color::Hex(0xf1efe9), kSkirting = Color::Hex(0x2f5f8f), kColumn = Color::Hex(0xd9dbdf);
constexpr Color kCeiling = Color::Hex(0xe4e6ea), kLamp = Color::Hex(0xfff8ec), kSky = Color::Hex(0xcfe6f6);
constexpr Color kStand = Color::Hex(0x3b3f47), kStandTop = Color::Hex(0x565b64), kStandGlow = Color::Hex(0x7cc4ff);
constexpr Color kToolRed = Color::Hex(0xc8322a), kSteel = Color::Hex(0x8b9098), kRubber = Color::Hex(0x1f2124);
constexpr Color kWood = Color::Hex(0xa8764a), kLiftBlue = Color::Hex(0x2a62b8);

void Glowing(MeshBuilder& mesh, Color color) {
    mesh.pen.color = color;
    mesh.pen.extras.y = 1.f;
}

void Plain(MeshBuilder& mesh, Color color) {
    mesh.pen.color = color;
    mesh.pen.extras.y = 0.f;
}

MeshPtr Floor() {
    MeshBuilder mesh;
    Plain(mesh, kEpoxy);
    mesh.Box({0.f, -0.05f, 0.f}, {WorkshopHall::kWidth, 0.1f, WorkshopHall::kDepth}, MeshBuilder::kTop);
    // Bays marked out either side, and a walkway along the back.
    Plain(mesh, kLaneYellow);
    // Each line is 8 m long and centred on z = -5 or 5, so the pair on a side covers -9 to -1 and
    // 1 to 9, with a 2 m gap level with the stand.
    for (const float x : {-7.5f, 7.5f})
        for (const float z : {-5.f, 5.f}) mesh.Box({x, 0.006f, z}, {0.12f, 0.01f, 8.f}, MeshBuilder::kTop);
    mesh.Box({0.f, 0.006f, kHalfDepth - 2.2f}, {WorkshopHall::kWidth - 2.f, 0.01f, 0.12f}, MeshBuilder::kTop);
    Plain(mesh, kEpoxyDark);
    mesh.Cylinder({0.f, 0.f, 0.f}, WorkshopHall::kStandRadius + 0.9f, 0.008f, 64);

    // The turntable, with a lit rim.
    Plain(mesh, kStand);
    mesh.Cylinder({0.f, 0.f, 0.f}, WorkshopHall::kStandRadius, WorkshopHall::kStandHeight - 0.02f, 72);
    Plain(mesh, kStandTop);
    // The body below stops 0.02 short, so this disc brings the top to exactly kStandHeight: 0.10 +
    // 0.02 = 0.12.
    mesh.Cylinder({0.f, WorkshopHall::kStandHeight - 0.02f, 0.f}, WorkshopHall::kStandRadius - 0.15f, 0.02f, 72);
    Glowing(mesh, kStandGlow);
    // Equal radii make the cone a straight band, 0.01 outside the stand's side so that it isn't
    // buried in it.
    mesh.Cone({0.f, WorkshopHall::kStandHeight - 0.035f, 0.f}, WorkshopHall::kStandRadius + 0.01f,
              WorkshopHall::kStandRadius + 0.01f, 0.02f, 72, false);
    return mesh.Build();
}

/// One wall of panels facing -z, `length` wide, with columns, a blue skirting and a band of high windows.
void Wall(MeshBuilder& mesh, float length) {
    constexpr float kBay = 4.f;
    Plain(mesh, kPanel);
    // The inner face lies at local z = 0 and the thickness goes outwards, so Walls can place a
    // wall by its distance from the centre alone.
    mesh.Box({0.f, kHeight / 2.f, 0.1f}, {length, kHeight, 0.2f}, MeshBuilder::kBack);
    Plain(mesh, kSkirting);
    mesh.Box({0.f, 0.6f, -0.02f}, {length, 1.2f, 0.06f}, MeshBuilder::kBack | MeshBuilder::kTop);
    Glowing(mesh, kSky);
    mesh.Box({0.f, kHeight - 1.4f, -0.02f}, {length - 1.f, 1.1f, 0.04f}, MeshBuilder::kBack);
    Plain(mesh, kColumn);
    // Columns start 0.3 in from one end and step by kBay, so the far end gets what is left over:
    // for a length of 26 they run from -12.7 to 11.3.
    for (float x = -length / 2.f + 0.3f; x <= length / 2.f; x += kBay)
        mesh.Box({x, kHeight / 2.f, -0.15f}, {0.5f, kHeight, 0.3f}, MeshBuilder::kAll & ~MeshBuilder::kFront);
}

MeshPtr Walls() {
    MeshBuilder mesh;
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        const bool sides = turn == 90.f || turn == 270.f;
        const float reach = sides ? kHalfWidth : kHalfDepth;
        // The turn comes first and the shift second, so reach is measured along the turned z axis;
        // swapped, all four walls would spin on one spot. Both scope objects must live until Wall
        // returns.
        const auto scope = mesh.Push(kZero, Euler(0, turn, 0));
        const auto out = mesh.Push({0.f, 0.f, reach});
        Wall(mesh, sides ? WorkshopHall::kDepth : WorkshopHall::kWidth);
    }
    Plain(mesh, kCeiling);
    mesh.Box({0.f, kHeight + 0.1f, 0.f}, {WorkshopHall::kWidth, 0.2f, WorkshopHall::kDepth}, MeshBuilder::kBottom);
    // Long lamps over the stand and the bays.
    for (const float x : {-6.f, -2.f, 2.f, 6.f}) {
        Plain(mesh, kSteel);
        mesh.Box({x, kHeight - 0.55f, 0.f}, {0.36f, 0.12f, 12.f}, MeshBuilder::kAll & ~MeshBuilder::kBottom);
        Glowing(mesh, kLamp);
        mesh.Box({x, kHeight - 0.62f, 0.f}, {0.3f, 0.02f, 11.8f}, MeshBuilder::kBottom);
        Plain(mesh, kSteel);
        for (const float z : {-5.f, 5.f}) mesh.Beam({x, kHeight - 0.5f, z}, {x, kHeight, z}, 0.02f);
    }
    return mesh.Build();
}

void ToolCabinet(MeshBuilder& mesh, Vec3 foot) {
    Plain(mesh, kToolRed);
    mesh.RoundedBox(foot + Vec3(0.f, 0.55f, 0.f), {1.6f, 1.1f, 0.6f}, 0.03f);
    Plain(mesh, kSteel);
    for (int drawer = 0; drawer < 5; ++drawer)
        mesh.Box(foot + Vec3(0.f, 0.2f + 0.2f * float(drawer), -0.31f), {1.2f, 0.03f, 0.02f});
    Plain(mesh, kWood);
    mesh.Box(foot + Vec3(0.f, 1.13f, 0.f), {1.7f, 0.05f, 0.66f});
}

void TyreStack(MeshBuilder& mesh, Vec3 foot, int count) {
    for (int tyre = 0; tyre < count; ++tyre) {
        Plain(mesh, kRubber);
        // A tyre is 0.22 high but the pitch is 0.24; the steel disc sits in that gap, from 0.221
        // to 0.226.
        mesh.Cylinder(foot + kUp * (0.24f * float(tyre)), 0.33f, 0.22f, 16);
        Plain(mesh, kSteel);
        mesh.Cylinder(foot + kUp * (0.24f * float(tyre) + 0.221f), 0.2f, 0.005f, 16);
    }
}

void Workbench(MeshBuilder& mesh, Vec3 foot) {
    Plain(mesh, kWood);
    mesh.Box(foot + Vec3(0.f, 0.9f, 0.f), {2.6f, 0.06f, 0.8f});
    Plain(mesh, kSteel);
    for (const float x : {-1.2f, 1.2f})
        for (const float z : {-0.32f, 0.32f}) mesh.Box(foot + Vec3(x, 0.45f, z), {0.06f, 0.9f, 0.06f});
    mesh.Box(foot + Vec3(0.f, 1.5f, 0.38f), {2.6f, 1.1f, 0.04f});
    Plain(mesh, kToolRed);
    for (int tool = 0; tool < 6; ++tool)
        mesh.Box(foot + Vec3(-1.f + 0.4f * float(tool), 1.5f, 0.34f), {0.05f, 0.5f, 0.03f});
}

/// A two-post lift with its arms down.
void Lift(MeshBuilder& mesh, Vec3 foot) {
    Plain(mesh, kLiftBlue);
    for (const float x : {-1.7f, 1.7f}) {
        mesh.Box(foot + Vec3(x, 1.9f, 0.f), {0.32f, 3.8f, 0.32f});
        mesh.Box(foot + Vec3(x, 0.05f, 0.f), {0.6f, 0.1f, 0.6f});
        Plain(mesh, kSteel);
        // The 0.72 pulls the arms inwards from their post: 1.7 * 0.72 = 1.224, so a 0.9 long arm
        // spans 0.774 to 1.674.
        for (const float z : {-0.8f, 0.8f}) mesh.Box(foot + Vec3(x * 0.72f, 0.18f, z * 0.6f), {0.9f, 0.08f, 0.1f});
        Plain(mesh, kLiftBlue);
    }
    mesh.Box(foot + Vec3(0.f, 3.9f, 0.f), {3.8f, 0.2f, 0.24f});
}

MeshPtr Props() {
    MeshBuilder mesh;
    ToolCabinet(mesh, {-9.f, 0.f, kHalfDepth - 0.6f});
    ToolCabinet(mesh, {-7.1f, 0.f, kHalfDepth - 0.6f});
    Workbench(mesh, {8.f, 0.f, kHalfDepth - 0.7f});
    TyreStack(mesh, {-11.8f, 0.f, 4.f}, 5);
    TyreStack(mesh, {-11.8f, 0.f, 5.f}, 3);
    TyreStack(mesh, {11.8f, 0.f, -3.f}, 4);
    {
        // The quarter turn lines the posts up along z. The braces end the transform, so the next
        // lift starts from the hall's own axes.
        const auto scope = mesh.Push({-10.f, 0.f, -4.f}, Euler(0, 90, 0));
        Lift(mesh, kZero);
    }
    {
        const auto scope = mesh.Push({10.f, 0.f, 5.f}, Euler(0, 90, 0));
        Lift(mesh, kZero);
    }
    return mesh.Build();
}

}  // namespace

WorkshopHall WorkshopHall::Make() {
    // Filled by position: all three members have the same type, so reordering them in the struct
    // would swap meshes without a compile error.
    return {Floor(), Walls(), Props()};
}

}  // namespace art
