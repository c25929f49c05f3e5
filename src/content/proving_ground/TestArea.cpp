/*
 * Lays out the test apron: paving with markings, a skid pad, a slalom, ramps and kerbs, a wall,
 * strips of different ground and two moving decks. AddTestArea gives each its own child object,
 * and the helpers build around that origin. What is driven on goes through AddSolid or AddDeck and
 * gets a collider of its own triangles, while painted lines are only shown.
 */
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Props.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "shell/Layers.h"
#include "vehicle/gadgets/BodyGadgets.h"
#include "vehicle/ground/GroundEntity.h"

namespace content::proving_ground {

using namespace engine;
using namespace art;
using namespace Palette;
using Vantor::GroundType;
namespace Layers = KorvelStudios::Layers;

namespace {

constexpr float kPanel = 10.f;  ///< the paving is laid in squares
constexpr Color kWornConcrete = Color::Hex(0x8f8c86);
constexpr float kLane = 7.f;  ///< the width of an obstacle

void AddPaving(SceneObject& area) {
    MeshBuilder mesh;
    // A fixed seed gives the squares the same shades on each run.
    Random random(3);
    for (const Rect& paved : {kApron, kStraight}) {
        // Squares are laid whole, so a side that isn't a multiple of kPanel would leave the last
        // row sticking out.
        for (float z = paved.y; z < paved.Max().y; z += kPanel) {
            for (float x = paved.x; x < paved.Max().x; x += kPanel) {
                // Tests the middle of the square against half the lane's width, which takes the
                // lane to be centred on x = 0.
                const bool concrete = paved == kApron && std::abs(x + kPanel / 2) > kPitLane.width / 2;
                mesh.pen.color = (concrete ? kWornConcrete : kAsphalt).Shaded(random.Range(1.f, 1.07f));
                Slab(mesh, {x, z, kPanel, kPanel});
            }
        }
    }
    mesh.pen.color = kAsphalt;
    // Where the lane meets the circuit it passes just beneath it.
    Slab(mesh, kPitLane, -0.01f);
    AddSolid(area, "Paving", mesh, Finish::Paving, Layers::kRoad);

    mesh.pen.color = kChalk;
    // Dashes of 5 with gaps of 7.
    for (float x = kStraight.x + 4; x < kStraight.Max().x; x += 12)
        Slab(mesh, {x, kStraight.Center().y - 0.1f, 5, 0.2f});
    for (const float z : {kStraight.y + 0.5f, kStraight.Max().y - 0.7f})
        Slab(mesh, {kStraight.x, z, kStraight.width, 0.2f});
    for (float x = -21; x <= 21; x += 6) Slab(mesh, {x - 0.08f, -54, 0.16f, 8});
    mesh.pen.color = kYellow;
    for (const float x : {-28.f, 28.f}) Slab(mesh, {x - 0.25f, -68, 0.5f, 168});
    mesh.pen.color = kChalk;
    for (float z = -36; z < 70; z += 10)
        for (const float x : {-4.f, 4.f}) Slab(mesh, {x - 0.1f, z, 0.2f, 4});
    // The markings lie at the paving's own height and rely on the Paint material's decal setting
    // to show on top. They have no collider, so wheels don't feel them.
    Show(area.AddChild("Markings"), mesh, Finish::Paint);

    for (int metres = 100; metres < int(kStraight.width); metres += 100)
        AddSign(area, {kStraight.x + float(metres), 0, kStraight.y - 4}, 90, fmt::format("{} m", metres));
}

void AddSkidPad(SceneObject& pad) {
    MeshBuilder mesh;
    for (const float radius : {10.f, 20.f, 32.f}) {
        mesh.pen.color = radius == 20.f ? kYellow : kChalk;
        // A flat ring 0.3 wide. Listing the outer edge first makes it face up.
        mesh.Lathe({{radius + 0.15f, 0}, {radius - 0.15f, 0}}, 72);
    }
    Show(pad, mesh, Finish::Paint);
    AddSign(pad, {36, 0, -20}, -60, "CÍRCULO");
}

void AddSlalom(SceneObject& slalom) {
    constexpr int kCones = 7;
    constexpr float kSpacing = 15.f;
    MeshBuilder mesh;
    SceneObject& first = slalom.AddChild("Cone");
    first.SetLayer(Layers::kProps);
    mesh.pen.color = Color::Hex(0xf2601c);
    mesh.Box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f});
    mesh.Cone(kZero, 0.17f, 0.03f, 0.72f);
    mesh.pen.color = kChalk;
    mesh.Cone({0, 0.34f, 0}, 0.11f, 0.08f, 0.15f, 12, false);
    Show(first, mesh);
    first.Add<BoxCollider>(Vec3(0.3f, 0.72f, 0.3f), Vec3(0, 0.36f, 0));
    first.Add<Rigidbody>(Rigidbody::Settings{.mass = 4.f, .angularDrag = 0.5f});
    first.Add<Vantor::SetCOMRB>().ComPos = {0, 0.15f, 0};
    // Copies the finished cone, so its layer, collider and rigidbody have to be in place before
    // this loop. The first stays at zero and the last stands at 90.
    for (int i = 1; i < kCones; ++i)
        Clone(first, slalom.transform()).transform().SetLocalPosition(kForward * (kSpacing * float(i)));
}

/// Something to drive over along z, by its profile of (z, height) points.
void AddHump(SceneObject& row, float x, const Outline& profile, std::string_view label) {
    SceneObject& hump = row.AddChild("Hump", {x, 0, 0});
    MeshBuilder mesh;
    // Turns the profile's x axis to +z. It affects only this builder; the edging below swaps the
    // coordinates itself.
    const auto alongZ = mesh.Push(kZero, Euler(0, -90, 0));
    mesh.pen.color = kConcrete;
    mesh.Extrude(profile, -kLane / 2, kLane / 2);
    AddSolid(hump, "Surface", mesh, Finish::Object, Layers::kRoad);

    MeshBuilder edging;
    edging.pen.color = kYellow;
    edging.Mirrored([&] {
        const auto at = [&](float across, std::size_t i) { return Vec3(across, profile[i].y, profile[i].x); };
        // One quad for each profile segment, so the yellow strip also follows upright steps such
        // as the kerb's.
        for (std::size_t i = 1; i < profile.size(); ++i)
            edging.Quad(at(kLane / 2 - 0.5f, i - 1), at(kLane / 2 - 0.5f, i), at(kLane / 2, i), at(kLane / 2, i - 1));
    });
    Show(hump, edging, Finish::Paint);
    AddSign(hump, {-kLane / 2 - 2.5f, 0, 0}, 0, label);
}

void AddSlopes(SceneObject& row) {
    constexpr float kHeight = 2.4f, kTop = 8.f;
    float x = 0;
    for (const int percent : {10, 15, 25}) {
        // Length needed for the same height: 24 at 10 %, 16 at 15 % and 9.6 at 25 %.
        const float run = kHeight * 100.f / float(percent);
        AddHump(row, x, {{0, 0}, {run, kHeight}, {run + kTop, kHeight}, {2 * run + kTop, 0}},
                fmt::format("{} %", percent));
        // Two lane widths on, which leaves a free lane between ramps for the next one's sign.
        x += 2 * kLane;
    }
}

void AddJumpsAndKerbs(SceneObject& row) {
    AddHump(row, 0, {{0, 0}, {0, 0.15f}, {6, 0.15f}, {6, 0}}, "MEIO-FIO");
    AddHump(row, 2 * kLane, {{0, 0}, {1.2f, 0.13f}, {2.4f, 0.13f}, {3.6f, 0}}, "LOMBADA");
    // The slope steepens from about 9 % to 21 % and then drops straight from 1.4, so it is a jump
    // in one direction only.
    AddHump(row, 4 * kLane, {{0, 0}, {4, 0.35f}, {9, 1.4f}, {9, 0}}, "SALTO");
}

void AddWall(SceneObject& wall) {
    constexpr int kBlocks = 8;
    constexpr float kBlock = 3.f;
    MeshBuilder mesh;
    for (int i = 0; i < kBlocks; ++i) {
        mesh.pen.color = i % 2 ? kRed : kChalk;
        // Centres the row: the blocks stand at -10.5 to 10.5 and reach 0.1 into the ground.
        mesh.RoundedBox({kBlock * (float(i) - (kBlocks - 1) / 2.f), 0.9f, 0}, {kBlock, 2.f, 1.f}, 0.08f, 1);
    }
    Show(wall, mesh);
    // One box spans all the blocks, so a car can't catch on the joints.
    wall.Add<BoxCollider>(Vec3(kBlock * kBlocks, 2.f, 1.f), Vec3(0, 0.9f, 0));
    AddSign(wall, {0, 0, 1}, 0, "MURO");
}

void AddGrounds(SceneObject& row) {
    struct Strip {
        GroundType type;
        const char* label;
        Color color;
    };
    constexpr Strip kStrips[] = {{GroundType::Ground, "GRAMA", Color::Hex(0x6f9a45)},
                                 {GroundType::Sand, "AREIA", Color::Hex(0xecd9a4)},
                                 {GroundType::Gravel, "CASCALHO", Color::Hex(0x9d988e)},
                                 {GroundType::Dirt, "TERRA", Color::Hex(0x9a5736)},
                                 {GroundType::Desert, "DESERTO", Color::Hex(0xd7a666)}};
    float x = 0;
    for (const Strip& strip : kStrips) {
        MeshBuilder mesh;
        mesh.pen.color = strip.color;
        // Raised by 0.03 so the strip doesn't share a plane with ground at height zero. Strips are
        // 14 wide at a step of 17, which leaves 3 between them.
        Slab(mesh, {x, 0, 14, 42}, 0.03f);
        // The ground type goes on the object that carries the collider.
        AddSolid(row, strip.label, mesh, Finish::Paving, Layers::kTerrain).Add<Vantor::ObjectGroundEntity>(strip.type);
        AddSign(row, {x + 7, 0, 43}, 0, strip.label);
        x += 17;
    }
}

/// A low steel deck that something else moves.
SceneObject& AddDeck(SceneObject& parent, Vec3 position, MeshBuilder& mesh) {
    SceneObject& deck = parent.AddChild("Deck", position);
    deck.SetLayer(Layers::kRoad);
    deck.Add<MeshCollider>(Show(deck, mesh).mesh, true);
    // Kinematic, so the weight of a car doesn't move the deck; the component that the caller adds
    // does.
    deck.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
    return deck;
}

void AddMachines(SceneObject& yard) {
    constexpr float kDeck = 0.08f;
    MeshBuilder mesh;
    mesh.pen.color = kNavy;
    mesh.Cylinder(kZero, 5.f, kDeck, 32);
    mesh.pen.color = kYellow;
    // The bars cross in the middle, so their heights differ by 0.002 to keep the tops from
    // flickering. Both stand just above the deck.
    for (const Vec3 bar : {Vec3(9.6f, kDeck + 0.01f, 0.4f), Vec3(0.4f, kDeck + 0.012f, 9.6f)})
        mesh.Box(kUp * (bar.y / 2), bar);
    AddDeck(yard, kZero, mesh).Add<Vantor::RotateRB>().RotateVelocity = {0, 18, 0};

    mesh.Box(kUp * (kDeck / 2), {5.f, kDeck, 8.f});
    mesh.pen.color = kNavy;
    // Smaller by 0.6 each way and 0.01 higher, so a yellow border 0.3 wide remains around it.
    mesh.Box(kUp * (kDeck / 2 + 0.01f), {4.4f, kDeck, 7.4f});
    auto& shuttle = AddDeck(yard, {14, 0, -8}, mesh).Add<Vantor::MoveRB>();
    // Repeats the place given to AddDeck, so the deck is created at one end of its path. Move both
    // together.
    shuttle.StartPosition = {14, 0, -8};
    shuttle.EndPosition = {14, 0, 8};
    shuttle.Speed = 1.5f;
    shuttle.UseRBMovePosition = true;
}

}  // namespace

void AddTestArea(SceneObject& root) {
    SceneObject& area = root.AddChild("TestArea");
    AddPaving(area);
    AddSkidPad(area.AddChild("SkidPad", {-80, 0, -30}));
    AddGrounds(area.AddChild("Grounds", {-118, 0, 20}));
    AddSlalom(area.AddChild("Slalom", {-12, 0, -24}));
    AddSlopes(area.AddChild("Slopes", {38, 0, 0}));
    AddJumpsAndKerbs(area.AddChild("JumpsAndKerbs", {88, 0, -20}));
    AddWall(area.AddChild("Wall", {102, 0, 64}));
    AddMachines(area.AddChild("Machines", {38, 0, -40}));
}

}  // namespace content::proving_ground
