/*
 * Builds the paddock: two rows of garages, a control tower and six floodlight masts, each drawn
 * into one mesh around its own origin on the ground. AddPaddock chooses the places and headings,
 * and the helpers know only local space, with their fronts towards -z. Colliders are single simple
 * shapes, not the drawn triangles.
 */
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Props.h"
#include "engine/physics/Collider.h"

namespace content::proving_ground {

using namespace engine;
using namespace Palette;

namespace {

constexpr Color kGlass = Color::Hex(0x35566e);

/// A row that faces -z.
void AddGarages(SceneObject& row, std::string_view name) {
    constexpr int kDoors = 7;
    constexpr float kBay = 8.f, kLength = kBay * kDoors, kHeight = 7.5f, kDepth = 12.f;
    constexpr Color kTeams[] = {kRed, Color::Hex(0x1f9c55), kYellow, Color::Hex(0x2465b8)};
    // The building starts 0.1 below ground, so no gap shows under it, and its front is at z = 0.
    const Vec3 middle(0, kHeight / 2 - 0.1f, kDepth / 2), size(kLength, kHeight, kDepth);
    row.Add<BoxCollider>(size, middle);

    art::MeshBuilder mesh;
    mesh.pen.color = kChalk;
    mesh.Box(middle, size);
    mesh.pen.color = kNavy;
    mesh.Box({0, kHeight, kDepth / 2 - 0.6f}, {kLength + 1.f, 0.4f, kDepth + 2.f});
    mesh.Box({0, 4.3f, -0.9f}, {kLength, 0.25f, 1.8f});
    for (int door = 0; door < kDoors; ++door) {
        // Centres the bays on the row: door 0 is at 4 - 28 = -24 and door 6 at 24.
        const auto bay = mesh.Push({kBay * (float(door) + 0.5f) - kLength / 2, 0, 0});
        for (int slat = 0; slat < 6; ++slat) {
            mesh.pen.color = kTeams[door % 4].Shaded(slat % 2 ? 0.88f : 1.f);
            mesh.Box({0, 0.3f + 0.6f * float(slat), 0}, {6.f, 0.6f, 0.3f}, art::MeshBuilder::kWalls);
        }
        mesh.pen.color = kGlass, mesh.pen.extras = kLacquer;
        mesh.Box({0, 5.9f, 0}, {7.2f, 1.7f, 0.3f});
    }
    Show(row, mesh);
    AddBoard(row, {{0, kHeight + 1.4f, -1.f}}, {12.f, 2.4f}, name);
}

void AddTower(SceneObject& tower) {
    constexpr float kShaft = 15.f;
    // Centred on the ground point, so half the capsule is buried and the doubled height makes the
    // upper half cover the shaft.
    tower.Add<CapsuleCollider>(2.f, 2 * kShaft);
    art::MeshBuilder mesh;
    mesh.pen.smooth = false;
    mesh.pen.color = kChalk;
    mesh.Lathe({{2.2f, -0.1f}, {1.7f, kShaft - 2.f}, {4.f, kShaft}, {4.f, kShaft + 0.8f}}, 8);
    mesh.pen.color = kRed;
    mesh.Cone({0, kShaft + 3.2f, 0}, 5.2f, 0.2f, 1.5f, 8);
    mesh.pen.color = kGlass, mesh.pen.extras = kLacquer;
    mesh.Cone({0, kShaft + 0.8f, 0}, 3.9f, 4.5f, 2.4f, 8, false);
    Show(tower, mesh);
}

/// Shines towards -z.
void AddFloodlight(SceneObject& mast) {
    constexpr float kHeight = 16.f;
    mast.Add<CapsuleCollider>(0.3f, 2 * kHeight);
    art::MeshBuilder mesh;
    mesh.pen.color = kSteel;
    mesh.Cone({0, -0.1f, 0}, 0.3f, 0.16f, kHeight, 6);
    // Tips the lamp side, -z, down by 20 degrees. It applies to everything drawn from here on.
    const auto head = mesh.Push({0, kHeight, -0.3f}, Euler(-20, 0, 0));
    mesh.pen.color = kGraphite;
    mesh.Box(kZero, {3.2f, 1.7f, 0.3f});
    mesh.pen.color = kChalk;
    for (int lamp = 0; lamp < 6; ++lamp)
        mesh.Box({float(lamp % 3 - 1), lamp < 3 ? 0.4f : -0.4f, -0.2f}, {0.8f, 0.6f, 0.2f});
    Show(mast, mesh);
}

}  // namespace

void AddPaddock(SceneObject& root) {
    SceneObject& paddock = root.AddChild("Paddock");
    AddGarages(paddock.AddChild("Garages", {-64, 0, kPaddock.y}), "BOXES");
    AddGarages(paddock.AddChild("Garages", {60, 0, kPaddock.y}), "OFICINA");
    AddTower(paddock.AddChild("Tower", {-33, 0, kPaddock.Max().y + 6}));
    // A turn of 90 degrees at x = 29.5 points -z towards x = 0, and -90 does the same from the
    // other side.
    for (const float side : {-1.f, 1.f})
        for (const float z : {-62.f, -8.f, 46.f})
            AddFloodlight(paddock.AddChild("Floodlight", {side * 29.5f, 0, z}, Euler(0, side * 90, 0)));
}

}  // namespace content::proving_ground
