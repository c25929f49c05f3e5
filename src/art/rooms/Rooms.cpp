/*
 * Builds the garage bay, the shop hall, a turntable and a reward backdrop as vertex-coloured
 * meshes, along with the lamp lists and the shop's banner texture. Each mesh function fills its
 * own MeshBuilder through helpers that set the pen and then add shapes, so the order of pen
 * changes and shapes matters. The back wall is at the largest z and is seen from -z, so a smaller
 * z means nearer to the viewer; flat layers are kept millimetres apart that way. GarageLamps also
 * decides where the lamp shades hang.
 */
#include "art/rooms/Rooms.h"

#include "art/geometry/MeshBuilder.h"
#include "art/paint/Painter.h"
#include "engine/render/Texture.h"

namespace art::Rooms {

using namespace engine;

namespace {

// The garage bay, in metres.
constexpr float kBayLeft = -9.f, kBayRight = 9.f, kBayBack = 7.f, kBayFront = -12.f, kBayHeight = 5.2f;
// The shop hall.
constexpr float kHallLeft = -12.f, kHallRight = 12.f, kHallBack = 9.f, kHallFront = -14.f, kHallHeight = 6.f;

constexpr Color kConcrete = Color::Hex(0x8d8b86), kJoint = Color::Hex(0x4a4946), kBlock = Color::Hex(0x9a968e);
constexpr Color kPaint = Color::Hex(0xd8cdb8), kSteel = Color::Hex(0x5b6068), kDark = Color::Hex(0x2b2d31);
constexpr Color kHazard = Color::Hex(0xf2b417), kRubber = Color::Hex(0x1d1e20), kWarmBulb = Color::Hex(0xffd9a0);
constexpr Color kToolRed = Color::Hex(0xc0312b), kWood = Color::Hex(0xa8784a), kBoard = Color::Hex(0xb48d62);
constexpr Color kShopWhite = Color::Hex(0xf3f4f6), kShopTile = Color::Hex(0xdfe2e7), kShopAccent = Color::Hex(0x1f5fbf);
constexpr Color kGlass = Color::Hex(0x9cc7e6), kLeaf = Color::Hex(0x3f8a4a), kPot = Color::Hex(0x40444c);

/// A little noise that is the same on every run.
float Jitter(int a, int b) {
    // The products are computed as int before the cast, so a must stay within 29 and b within 110
    // either side of zero to avoid overflow. The result runs from 0 to 0.999: Jitter(0, 1) takes
    // the last three digits of 19349663 and gives 0.663.
    const unsigned hash = unsigned(a * 73856093) ^ unsigned(b * 19349663);
    return float(hash % 1000u) / 1000.f;
}

/// A floor tile seen from above.
void FloorQuad(MeshBuilder& mesh, float x0, float z0, float x1, float z1, float y = 0.f) {
    // The corners run anticlockwise seen from above, so the quad faces up. That holds only while
    // x0 < x1 and z0 < z1; swapping one pair turns it face down.
    mesh.Quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0});
}

/// A tile of the back wall, seen from the room.
void BackPanel(MeshBuilder& mesh, float back, float x0, float y0, float x1, float y1) {
    // Turns two corners into the centre and size that Panel takes, so x1 and y1 must be the larger
    // ones or the size goes negative.
    mesh.Panel({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, back}, {x1 - x0, y1 - y0});
}

void Glowing(MeshBuilder& mesh, Color color) {
    // Sets only the glow and leaves the gloss of the last Matte call in extras.x.
    mesh.pen.color = color;
    mesh.pen.extras.y = 1.f;
}

void Matte(MeshBuilder& mesh, Color color, float gloss = 0.f) {
    mesh.pen.color = color;
    // Replaces all four extras, so this also ends any glow left by Glowing.
    mesh.pen.extras = {gloss, 0.f, 0.f, 0.f};
}

void ConcreteFloor(MeshBuilder& mesh) {
    constexpr float kSlab = 1.5f, kGap = 0.025f;
    Matte(mesh, kJoint);
    // One dark sheet 2 mm below the slabs shows through the gaps between them, which saves drawing
    // each joint.
    FloorQuad(mesh, kBayLeft, kBayFront, kBayRight, kBayBack, -0.002f);
    int row = 0;
    for (float z = kBayFront; z < kBayBack; z += kSlab, ++row) {
        int column = 0;
        for (float x = kBayLeft; x < kBayRight; x += kSlab, ++column) {
            // The shade depends on row and column alone, so the floor looks the same on every
            // build. Row 0, column 1 gets 0.9 + 0.16 * 0.663, about 1.006.
            Matte(mesh, kConcrete.Shaded(0.9f + 0.16f * Jitter(row, column)), 0.08f);
            // Slabs are cut at the bay's edge. The 19 m depth holds twelve full rows and a last
            // one from z = 6 to 7; the 18 m width divides evenly into twelve.
            FloorQuad(mesh, x + kGap, z + kGap, std::min(x + kSlab, kBayRight) - kGap,
                      std::min(z + kSlab, kBayBack) - kGap);
        }
    }
    // The painted bay around the turntable, and a walkway along the back.
    Matte(mesh, kHazard.Shaded(0.92f));
    constexpr float kBay = 3.6f, kLine = 0.12f, kPaintY = 0.004f;
    // Left, right and back lines only: the side towards -z stays open.
    FloorQuad(mesh, -kBay, -kBay, -kBay + kLine, kBay, kPaintY);
    FloorQuad(mesh, kBay - kLine, -kBay, kBay, kBay, kPaintY);
    FloorQuad(mesh, -kBay, kBay - kLine, kBay, kBay, kPaintY);
    for (float x = kBayLeft + 0.3f; x < kBayRight - 0.6f; x += 0.9f) {
        FloorQuad(mesh, x, 5.6f, x + 0.45f, 5.75f, kPaintY);
    }
}

void BlockWall(MeshBuilder& mesh, float back, float left, float right, float top) {
    constexpr float kBlockWidth = 0.8f, kBlockHeight = 0.4f, kMortar = 0.02f;
    Matte(mesh, kJoint);
    // The mortar lies 3 mm behind the blocks and shows through the 0.04 gaps between them.
    BackPanel(mesh, back + 0.003f, left, 0.f, right, top);
    int row = 0;
    // The 0.01 allowance keeps rounding in the summed y from starting an extra, paper-thin row at
    // the top.
    for (float y = 0.f; y < top - 0.01f; y += kBlockHeight, ++row) {
        // Odd rows start half a block further left. The max and min below then cut blocks to the
        // wall, so such a row opens with a half block.
        const float shift = row % 2 == 0 ? 0.f : kBlockWidth * 0.5f;
        int column = 0;
        for (float x = left - shift; x < right; x += kBlockWidth, ++column) {
            // Adding 40 to the column takes different Jitter values from those of the floor, so
            // the two patterns don't repeat each other.
            Matte(mesh, kBlock.Shaded(0.86f + 0.18f * Jitter(row, column + 40)));
            BackPanel(mesh, back, std::max(x, left) + kMortar, y + kMortar, std::min(x + kBlockWidth, right) - kMortar,
                      std::min(y + kBlockHeight, top) - kMortar);
        }
    }
}

void RollUpDoor(MeshBuilder& mesh, float back) {
    constexpr float kLeft = 0.6f, kRight = 5.6f, kTop = 3.9f, kSlat = 0.16f;
    int slat = 0;
    // 3.9 m isn't a whole number of slats: the 25th starts at 3.84 and is cut to 0.06 high.
    for (float y = 0.f; y < kTop; y += kSlat, ++slat) {
        Matte(mesh, (slat % 2 == 0 ? Color::Hex(0xb9bcc0) : Color::Hex(0x9fa3a8)), 0.25f);
        BackPanel(mesh, back - 0.06f, kLeft, y, kRight, std::min(y + kSlat, kTop));
    }
    // The bottom bar, with its handle, and the warning stripes on the posts.
    Matte(mesh, kSteel, 0.3f);
    mesh.Box({(kLeft + kRight) * 0.5f, 0.08f, back - 0.1f}, {kRight - kLeft, 0.16f, 0.08f});
    mesh.Box({(kLeft + kRight) * 0.5f, 0.9f, back - 0.12f}, {0.5f, 0.06f, 0.06f});
    Matte(mesh, kDark, 0.2f);
    mesh.Box({(kLeft + kRight) * 0.5f, kTop + 0.25f, back - 0.2f}, {kRight - kLeft + 0.5f, 0.5f, 0.4f});
    for (const float post : {kLeft - 0.14f, kRight + 0.14f}) {
        // Bands are 0.3 high and centred at 0.15, 0.45 and so on, so twelve of them stack from the
        // floor to 3.6 without gaps.
        for (int band = 0; band < 12; ++band) {
            Matte(mesh, band % 2 == 0 ? kHazard : kDark);
            mesh.Box({post, 0.15f + 0.3f * float(band), back - 0.1f}, {0.24f, 0.3f, 0.2f}, MeshBuilder::kWalls);
        }
    }
}

/// A pegboard with spanners, hammers, screwdrivers and pliers hung on it, over a bench.
void ToolWall(MeshBuilder& mesh, float back) {
    constexpr float kLeft = -6.2f, kRight = -0.6f, kBottom = 1.15f, kTop = 3.2f;
    Matte(mesh, kBoard);
    BackPanel(mesh, back - 0.03f, kLeft, kBottom, kRight, kTop);
    Matte(mesh, kBoard.Shaded(0.55f));
    // The holes are dark squares laid 2 mm in front of the board, not openings. Stopping 0.05
    // before the edges keeps each 0.03 square on the board.
    for (float y = kBottom + 0.12f; y < kTop - 0.05f; y += 0.16f)
        for (float x = kLeft + 0.12f; x < kRight - 0.05f; x += 0.16f)
            BackPanel(mesh, back - 0.032f, x, y, x + 0.03f, y + 0.03f);

    // Common depth for the hung tools, in front of both the board and its holes.
    const float face = back - 0.05f;
    // Spanners, from large to small.
    for (int i = 0; i < 7; ++i) {
        // Lengths go from 0.62 down to 0.32. Lowering each shaft by half its own length keeps all
        // the tops level at kTop - 0.25, where the heads are.
        const float x = kLeft + 0.4f + 0.22f * float(i), length = 0.62f - 0.05f * float(i);
        Matte(mesh, Color::Hex(0xc9ccd1), 0.5f);
        mesh.Box({x, kTop - 0.25f - length * 0.5f, face}, {0.05f, length, 0.02f});
        mesh.Box({x, kTop - 0.25f, face}, {0.12f, 0.09f, 0.02f});
    }
    // Hammers.
    for (int i = 0; i < 3; ++i) {
        const float x = kLeft + 2.3f + 0.42f * float(i);
        Matte(mesh, kWood);
        mesh.Box({x, kTop - 0.62f, face}, {0.06f, 0.6f, 0.03f});
        Matte(mesh, kDark, 0.3f);
        mesh.Box({x, kTop - 0.3f, face}, {0.26f, 0.09f, 0.05f});
    }
    // Screwdrivers with coloured handles.
    const Color handles[] = {kToolRed, kHazard, Color::Hex(0x2f6fd0), kToolRed, Color::Hex(0x3a9a4a), kHazard};
    // The count must match the entries in handles, which is indexed without a check.
    for (int i = 0; i < 6; ++i) {
        const float x = kLeft + 3.7f + 0.17f * float(i);
        Matte(mesh, handles[i], 0.4f);
        // Handle and shank meet at kTop - 0.42: one is centred 0.1 above that height, the other
        // 0.16 below it.
        mesh.Box({x, kTop - 0.32f, face}, {0.07f, 0.2f, 0.05f});
        Matte(mesh, Color::Hex(0xb5b8bd), 0.5f);
        mesh.Box({x, kTop - 0.58f, face}, {0.018f, 0.32f, 0.02f});
    }
    // A saw and a coil of cable lower down.
    Matte(mesh, Color::Hex(0xc4c7cc), 0.4f);
    // This corner order makes the blade face -z, into the room; reversed, it would face the wall.
    mesh.Polygon({{kLeft + 0.4f, kBottom + 0.55f, face},
                  {kLeft + 0.4f, kBottom + 0.85f, face},
                  {kLeft + 1.5f, kBottom + 0.75f, face},
                  {kLeft + 1.5f, kBottom + 0.6f, face}});
    Matte(mesh, kToolRed);
    mesh.Box({kLeft + 0.3f, kBottom + 0.7f, face}, {0.22f, 0.2f, 0.04f});
    Matte(mesh, Color::Hex(0xe07a1c));
    // The first point is repeated at the end to close the loop.
    mesh.Tube({{kLeft + 2.6f, kBottom + 0.7f, face},
               {kLeft + 2.9f, kBottom + 0.95f, face},
               {kLeft + 3.2f, kBottom + 0.7f, face},
               {kLeft + 2.9f, kBottom + 0.45f, face},
               {kLeft + 2.6f, kBottom + 0.7f, face}},
              0.03f, 6);

    // The bench, with a vice and a lamp-lit top.
    Matte(mesh, kWood.Shaded(0.9f), 0.1f);
    mesh.Box({(kLeft + kRight) * 0.5f, 0.92f, back - 0.45f}, {kRight - kLeft, 0.08f, 0.8f});
    Matte(mesh, kSteel);
    for (const float x : {kLeft + 0.1f, kRight - 0.1f})
        for (const float z : {back - 0.1f, back - 0.8f}) mesh.Box({x, 0.45f, z}, {0.06f, 0.9f, 0.06f});
    mesh.Box({(kLeft + kRight) * 0.5f, 0.25f, back - 0.45f}, {kRight - kLeft - 0.2f, 0.04f, 0.7f});
    Matte(mesh, Color::Hex(0x2d5fa8), 0.3f);
    // The bench top is at 0.92 + 0.04 = 0.96, so a 0.18 high box centred at 1.05 stands right on
    // it.
    mesh.Box({kRight - 0.7f, 1.05f, back - 0.55f}, {0.3f, 0.18f, 0.2f});
    Matte(mesh, kToolRed, 0.3f);
    mesh.RoundedBox({kLeft + 1.2f, 1.08f, back - 0.5f}, {0.7f, 0.25f, 0.35f}, 0.03f);
}

void ToolChest(MeshBuilder& mesh, Vec3 at) {
    Matte(mesh, kToolRed, 0.45f);
    mesh.RoundedBox(at + Vec3(0, 0.55f, 0), {1.0f, 1.1f, 0.55f}, 0.03f);
    for (int drawer = 0; drawer < 5; ++drawer) {
        // Each step places a dark seam with its handle 0.08 above. The body's front is at -0.275,
        // so seam and handle both stick out towards -z.
        const float y = 0.2f + 0.19f * float(drawer);
        Matte(mesh, kToolRed.Shaded(0.7f));
        mesh.Box(at + Vec3(0, y, -0.28f), {0.92f, 0.015f, 0.01f});
        Matte(mesh, Color::Hex(0xd8dadd), 0.7f);
        mesh.Box(at + Vec3(0, y + 0.08f, -0.29f), {0.5f, 0.025f, 0.02f});
    }
    Matte(mesh, kRubber);
    for (const float x : {-0.4f, 0.4f})
        for (const float z : {-0.2f, 0.2f}) mesh.Cylinder(at + Vec3(x, 0, z), 0.05f, 0.06f, 8);
}

void TyreStack(MeshBuilder& mesh, Vec3 at, int count) {
    for (int i = 0; i < count; ++i) {
        // Each tyre is pushed up to 3 cm along x and z, so the stack looks uneven but stays the
        // same between builds. The 0.25 pitch leaves 1 cm above a 0.24 tyre, where the disc below
        // fits.
        const Vec3 base = at + Vec3(0.03f * Jitter(i, 7), 0.25f * float(i), 0.03f * Jitter(7, i));
        Matte(mesh, kRubber, 0.05f);
        mesh.Cylinder(base, 0.36f, 0.24f, 18);
        Matte(mesh, Color::Hex(0x3a3c40));
        mesh.Cylinder(base + Vec3(0, 0.241f, 0), 0.2f, 0.002f, 14);
    }
}

void OilDrum(MeshBuilder& mesh, Vec3 at, Color color) {
    Matte(mesh, color, 0.3f);
    mesh.Cylinder(at, 0.3f, 0.9f, 16);
    Matte(mesh, color.Shaded(0.7f), 0.3f);
    // The hoops are 5 mm wider than the drum so that they show on its side.
    for (const float y : {0.3f, 0.6f}) mesh.Cylinder(at + Vec3(0, y, 0), 0.305f, 0.03f, 16, false);
}

void Shade(MeshBuilder& mesh, Vec3 bulb) {
    Matte(mesh, Color::Hex(0x1f4a3a), 0.4f);
    mesh.Cone(bulb + Vec3(0, -0.05f, 0), 0.42f, 0.1f, 0.32f, 18, false);
    Matte(mesh, kDark);
    // The cord starts 0.35 above the bulb and ends 0.05 past the ceiling, so no gap shows there.
    // The bulb must hang more than 0.3 below the ceiling, or the length is no longer positive; at
    // 3.9 it is 1.0.
    mesh.Box(bulb + Vec3(0, (kBayHeight - bulb.y) * 0.5f + 0.2f, 0), {0.015f, kBayHeight - bulb.y - 0.3f, 0.015f});
    Glowing(mesh, kWarmBulb);
    mesh.Sphere(bulb, 0.1f, 10, 6);
    // The pen is handed back without glow, for whatever the caller draws next.
    mesh.pen.extras.y = 0.f;
}

}  // namespace

MeshPtr GarageShell() {
    MeshBuilder mesh;
    ConcreteFloor(mesh);
    // Blocks end at 1.2, where the painted part starts, and the green stripe added after it runs
    // along the join.
    BlockWall(mesh, kBayBack, kBayLeft, kBayRight, 1.2f);
    Matte(mesh, kPaint);
    BackPanel(mesh, kBayBack, kBayLeft, 1.2f, kBayRight, kBayHeight);
    Matte(mesh, Color::Hex(0x3d6b5a));
    BackPanel(mesh, kBayBack - 0.004f, kBayLeft, 1.2f, kBayRight, 1.32f);
    RollUpDoor(mesh, kBayBack);
    // Side walls, the ceiling and its steel beams.
    Matte(mesh, kPaint.Shaded(0.82f));
    // Only the face towards the room is drawn, and moving the centre out by half the thickness
    // puts that face exactly on kBayLeft. The other side wall and the ceiling work the same way.
    mesh.Box({kBayLeft - 0.15f, kBayHeight * 0.5f, (kBayBack + kBayFront) * 0.5f},
             {0.3f, kBayHeight, kBayBack - kBayFront}, MeshBuilder::kRight);
    mesh.Box({kBayRight + 0.15f, kBayHeight * 0.5f, (kBayBack + kBayFront) * 0.5f},
             {0.3f, kBayHeight, kBayBack - kBayFront}, MeshBuilder::kLeft);
    Matte(mesh, kDark.Shaded(1.2f));
    mesh.Box({0.f, kBayHeight + 0.1f, (kBayBack + kBayFront) * 0.5f},
             {kBayRight - kBayLeft, 0.2f, kBayBack - kBayFront}, MeshBuilder::kBottom);
    Matte(mesh, kSteel, 0.2f);
    // Gives beams at z = -10, -7, -4, -1, 2 and 5; their tops touch the ceiling at kBayHeight.
    for (float z = kBayFront + 2.f; z < kBayBack; z += 3.f)
        mesh.Box({0.f, kBayHeight - 0.15f, z}, {kBayRight - kBayLeft, 0.3f, 0.18f});
    // Conduit along the wall to a switch box by the door.
    mesh.Box({0.f, 4.5f, kBayBack - 0.05f}, {kBayRight - kBayLeft, 0.05f, 0.05f});
    Matte(mesh, Color::Hex(0x8a8f96), 0.2f);
    mesh.Box({6.3f, 1.5f, kBayBack - 0.08f}, {0.3f, 0.42f, 0.12f});
    Glowing(mesh, Color::Hex(0x56e07a));
    mesh.Box({6.3f, 1.6f, kBayBack - 0.15f}, {0.06f, 0.06f, 0.02f});
    return mesh.Build();
}

MeshPtr GarageProps() {
    MeshBuilder mesh;
    ToolWall(mesh, kBayBack);
    ToolChest(mesh, {-7.2f, 0.f, kBayBack - 0.4f});
    TyreStack(mesh, {6.8f, 0.f, 5.6f}, 5);
    TyreStack(mesh, {7.6f, 0.f, 4.7f}, 3);
    OilDrum(mesh, {5.9f, 0.f, 4.4f}, Color::Hex(0x2a62b0));
    OilDrum(mesh, {-8.0f, 0.f, 4.8f}, kToolRed);
    // A creeper and a jack on the floor.
    Matte(mesh, kHazard.Shaded(0.9f), 0.3f);
    // The creeper and the jack stand at x = 4.6 and -4.6, outside the painted bay, whose lines end
    // at 3.6.
    mesh.Box({4.6f, 0.12f, -4.4f}, {0.5f, 0.08f, 1.1f});
    Matte(mesh, kToolRed, 0.3f);
    mesh.Box({-4.6f, 0.1f, -4.2f}, {0.35f, 0.16f, 0.8f});
    mesh.Beam({-4.6f, 0.15f, -4.6f}, {-4.6f, 0.9f, -5.5f}, 0.04f);
    return mesh.Build();
}

MeshPtr GarageLampShades() {
    MeshBuilder mesh;
    // Positions come from GarageLamps, so moving a lamp there moves its shade as well.
    for (const Lamp& lamp : GarageLamps()) Shade(mesh, lamp.position);
    return mesh.Build();
}

std::vector<Lamp> GarageLamps() {
    const Color warm = Color::Hex(0xffc27a);
    // The first two hang over the middle of the workbench (x = -3.4) and of the roll-up door (x =
    // 3.1), the third near the turntable's centre. A new position has to respect the height limit
    // in Shade.
    return {{{-3.4f, 3.9f, 5.2f}, warm}, {{3.1f, 3.9f, 5.2f}, warm}, {{0.f, 4.1f, -0.5f}, warm}};
}

MeshPtr Turntable(float radius, Color top, Color rim) {
    MeshBuilder mesh;
    Matte(mesh, top, 0.35f);
    mesh.Cylinder({0.f, 0.f, 0.f}, radius, 0.03f, 64);
    // A darker hub, where the plate turns.
    Matte(mesh, top.Shaded(0.78f), 0.35f);
    // The hub is 4 mm higher than the plate; at equal height the two tops would flicker against
    // each other.
    mesh.Cylinder({0.f, 0.f, 0.f}, radius * 0.3f, 0.034f, 48);
    Glowing(mesh, rim);
    // The lit ring lies 0.06 outside the plate and ends 5 mm below its top.
    mesh.Cylinder({0.f, 0.f, 0.f}, radius + 0.06f, 0.025f, 64, false);
    return mesh.Build();
}

MeshPtr RewardBackdrop() {
    constexpr float kRadius = 9.f, kHeight = 6.f;
    constexpr int kSlats = 64, kSlatsToALight = 6;
    MeshBuilder mesh;
    Matte(mesh, Color::Hex(0x17221f));
    FloorQuad(mesh, -kRadius, -kRadius, kRadius, kRadius, -0.002f);
    // Only the far half, which the camera sees.
    for (int slat = -kSlats / 4; slat <= kSlats / 4; ++slat) {
        // A full circle would take 64 slats, so each step turns 5.625 degrees, and -16 to 16
        // covers -90 to 90 degrees around +z. The scope must last until the slat's panels are
        // added.
        const auto place = mesh.Push(kZero, Euler(0, 180.f * float(slat) / float(kSlats / 2), 0));
        // A slat's share of the circumference is about 0.884; the extra 0.02 makes neighbours
        // overlap and hides the seams.
        const float width = 2.f * kPi * kRadius / float(kSlats) + 0.02f;
        // The remainder is also zero for negative multiples, so slats -12, -6, 0, 6 and 12 carry a
        // light.
        if (slat % kSlatsToALight == 0) {
            Glowing(mesh, Color::Hex(0x9ef0c8));
            mesh.Panel({0.f, kHeight * 0.45f, kRadius - 0.05f}, {0.06f, kHeight * 0.7f});
            mesh.pen.extras.y = 0.f;
        }
        Matte(mesh, (slat % 2 == 0 ? Color::Hex(0x24403a) : Color::Hex(0x1e3531)));
        mesh.Panel({0.f, kHeight * 0.5f, kRadius}, {width, kHeight});
    }
    return mesh.Build();
}

MeshPtr ShopShell() {
    MeshBuilder mesh;
    // Polished tiles, large and light.
    constexpr float kTile = 2.f;
    int row = 0;
    for (float z = kHallFront; z < kHallBack; z += kTile, ++row) {
        int column = 0;
        for (float x = kHallLeft; x < kHallRight; x += kTile, ++column) {
            Matte(mesh, (row + column) % 2 == 0 ? kShopTile : kShopTile.Shaded(0.95f), 0.85f);
            // Only z needs cutting: the 24 m width holds twelve whole tiles, while the last row
            // starts at z = 8 and has just 1 m left.
            FloorQuad(mesh, x + 0.01f, z + 0.01f, x + kTile - 0.01f, std::min(z + kTile, kHallBack) - 0.01f);
        }
    }
    // Added after the tiles but 2 mm lower, so it shows only in the joints.
    Matte(mesh, kShopTile.Shaded(0.7f));
    FloorQuad(mesh, kHallLeft, kHallFront, kHallRight, kHallBack, -0.002f);

    // The back wall: an accent panel, the banner's board, and a glass front to the street.
    Matte(mesh, kShopWhite);
    BackPanel(mesh, kHallBack, kHallLeft, 0.f, kHallRight, kHallHeight);
    Matte(mesh, kShopAccent);
    BackPanel(mesh, kHallBack - 0.01f, kHallLeft, 0.f, -3.5f, kHallHeight);
    Glowing(mesh, Color::Hex(0x8fc2ff));
    // Covers the last 0.1 of the accent panel, so it needs to be 5 mm nearer to the viewer than
    // that panel.
    BackPanel(mesh, kHallBack - 0.015f, -3.6f, 0.f, -3.5f, kHallHeight);
    mesh.pen.extras.y = 0.f;
    Matte(mesh, kGlass, 0.9f);
    BackPanel(mesh, kHallBack - 0.01f, 5.f, 0.f, 11.5f, 2.1f);
    Matte(mesh, Color::Hex(0x6f7680), 0.5f);
    // Four steps of 1.625 span the 6.5 m of glass, giving five posts. The bound is a little over
    // 11.5 so that rounding can't drop the last one.
    for (float x = 5.f; x <= 11.51f; x += 1.625f) mesh.Box({x, 1.05f, kHallBack - 0.05f}, {0.08f, 2.1f, 0.08f});
    mesh.Box({8.25f, 2.1f, kHallBack - 0.05f}, {6.6f, 0.1f, 0.1f});
    mesh.Box({8.25f, 0.9f, kHallBack - 0.05f}, {6.6f, 0.05f, 0.06f});
    // Skirting, columns and side walls.
    Matte(mesh, Color::Hex(0xb9bec6));
    mesh.Box({0.f, 0.06f, kHallBack - 0.03f}, {kHallRight - kHallLeft, 0.12f, 0.06f});
    Matte(mesh, kShopWhite, 0.2f);
    // The right column is centred beyond the side wall at x = 12, so only 0.15 of its width shows
    // inside the hall.
    for (const float x : {-7.5f, 12.2f}) mesh.Box({x, kHallHeight * 0.5f, kHallBack - 0.4f}, {0.7f, kHallHeight, 0.7f});
    Matte(mesh, kShopWhite.Shaded(0.93f));
    mesh.Box({kHallLeft - 0.15f, kHallHeight * 0.5f, (kHallBack + kHallFront) * 0.5f},
             {0.3f, kHallHeight, kHallBack - kHallFront}, MeshBuilder::kRight);
    mesh.Box({kHallRight + 0.15f, kHallHeight * 0.5f, (kHallBack + kHallFront) * 0.5f},
             {0.3f, kHallHeight, kHallBack - kHallFront}, MeshBuilder::kLeft);
    // A white ceiling with strips of light.
    Matte(mesh, kShopWhite.Shaded(0.9f));
    mesh.Box({0.f, kHallHeight + 0.1f, (kHallBack + kHallFront) * 0.5f},
             {kHallRight - kHallLeft, 0.2f, kHallBack - kHallFront}, MeshBuilder::kBottom);
    Glowing(mesh, kWhite);
    // Strips lie at z = -11 to 7, every 3 m, and stop 2 m short of each side wall.
    for (float z = kHallFront + 3.f; z < kHallBack - 1.f; z += 3.f)
        mesh.Box({0.f, kHallHeight - 0.02f, z}, {kHallRight - kHallLeft - 4.f, 0.04f, 0.25f}, MeshBuilder::kBottom);
    return mesh.Build();
}

MeshPtr ShopProps() {
    MeshBuilder mesh;
    // The counter on the left, with an accent band.
    Matte(mesh, kShopWhite, 0.5f);
    mesh.RoundedBox({-7.f, 0.55f, 5.6f}, {3.2f, 1.1f, 0.9f}, 0.08f);
    Matte(mesh, kShopAccent, 0.5f);
    // The counter's front is at 5.6 - 0.45 = 5.15, and the band lies directly on it, reaching
    // 5.13.
    mesh.Box({-7.f, 0.8f, 5.14f}, {3.2f, 0.12f, 0.02f});
    Matte(mesh, kDark, 0.4f);
    mesh.Box({-6.4f, 1.32f, 5.7f}, {0.7f, 0.44f, 0.04f});
    // Plants by the glass.
    for (const float x : {-10.f, 4.4f, 10.f}) {
        Matte(mesh, kPot, 0.3f);
        mesh.Cone({x, 0.f, kHallBack - 0.8f}, 0.32f, 0.42f, 0.7f, 16);
        Matte(mesh, kLeaf);
        // The leaves start at 1.25 - 0.7 = 0.55, below the pot's rim at 0.7, so no gap shows
        // between them.
        mesh.Ellipsoid({x, 1.25f, kHallBack - 0.8f}, {0.55f, 0.7f, 0.55f}, 12, 8);
        Matte(mesh, kLeaf.Shaded(0.8f));
        mesh.Ellipsoid({x + 0.3f, 1.0f, kHallBack - 1.f}, {0.35f, 0.45f, 0.35f}, 10, 6);
    }
    // Price stands beside the platform.
    Matte(mesh, kDark, 0.6f);
    mesh.Cylinder({4.4f, 0.f, 1.8f}, 0.02f, 1.1f, 8);
    Matte(mesh, kShopAccent, 0.4f);
    // The board's lower edge, at 1.025, overlaps the top of the 1.1 high pole, so the two look
    // joined.
    mesh.Box({4.4f, 1.2f, 1.8f}, {0.5f, 0.35f, 0.03f});
    return mesh.Build();
}

MeshPtr ShopBannerBoard() {
    MeshBuilder mesh;
    mesh.pen.color = kWhite;
    constexpr float kWidth = 7.4f, kHeight = 1.32f;
    // Spans x = -2.9 to 4.5, between the accent panel and the glass. Its proportions, about 5.6 to
    // 1, are close to those of ShopBanner's 1024 x 182 picture; changing only one of them would
    // stretch the lettering.
    mesh.Panel({0.8f, 3.f, kHallBack - 0.03f}, {kWidth, kHeight});
    return mesh.Build();
}

std::shared_ptr<Texture> ShopBanner() {
    constexpr int kWidth = 1024, kHeight = 182;
    Painter painter(kWidth, kHeight, kShopAccent);
    painter.Box({0, 0, float(kWidth), 10.f}, Color::Hex(0xffc233));
    // The icon is centred on this point, so its right edge is at 110 + 56 = 166, clear of the text
    // that starts at 190.
    painter.Icon({110.f, 96.f}, 112.f, "directions_car", kWhite);
    TextStyle style;
    style.size = 96.f;
    style.align = TextStyle::Align::Left;
    painter.Text({190.f, 28.f, 820.f, 130.f}, "Tarvane Veículos", style);
    return painter.ToTexture();
}

std::vector<Lamp> ShopLamps() {
    const Color daylight = Color::Hex(0xf4f7ff);
    // All three hang 0.5 below the ceiling. The glowing strips in ShopShell are placed on their
    // own, so moving a lamp here doesn't move them.
    return {{{-3.f, 5.5f, 2.f}, daylight}, {{4.f, 5.5f, 2.f}, daylight}, {{0.5f, 5.5f, -4.f}, daylight}};
}

}  // namespace art::Rooms
