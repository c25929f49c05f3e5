#include "art/props/Chest.h"

#include "art/geometry/MeshBuilder.h"

using namespace engine;

namespace art {
namespace {

constexpr Color kWood = Color::Hex(0x8A5A2B), kDarkWood = Color::Hex(0x5E3A1A), kBrass = Color::Hex(0xD4A537);
constexpr float kWidth = 0.9f, kDepth = 0.56f, kBodyHeight = 0.38f, kLidHeight = 0.2f;

/// The lid: a rounded slab on the body, a little larger than it.
void AddLid(MeshBuilder& mesh, Vec3 grow) {
    mesh.RoundedBox({0.f, kBodyHeight + kLidHeight / 2.f, 0.f}, Vec3(kWidth + 0.02f, kLidHeight, kDepth + 0.02f) + grow,
                    0.07f, 3);
}

}  // namespace

MeshPtr MakeChest() {
    MeshBuilder mesh;
    mesh.pen.color = kWood;
    mesh.Box({0.f, kBodyHeight / 2.f, 0.f}, {kWidth, kBodyHeight, kDepth});
    AddLid(mesh, {});

    // Planks: darker grooves across the front and the back.
    mesh.pen.color = kDarkWood;
    for (const float y : {0.13f, 0.26f})
        for (const float z : {kDepth / 2.f + 0.004f, -kDepth / 2.f - 0.004f})
            mesh.Box({0.f, y, z}, {kWidth - 0.06f, 0.018f, 0.008f});

    // Brass at the corners, round the lid, and the lock.
    mesh.pen.color = kBrass;
    mesh.Mirrored([&] {
        for (const float z : {kDepth / 2.f, -kDepth / 2.f})
            mesh.Box({kWidth / 2.f - 0.03f, kBodyHeight / 2.f, z}, {0.08f, kBodyHeight + 0.02f, 0.03f});
    });
    mesh.Mirrored([&] {
        mesh.RoundedBox({kWidth / 2.f - 0.16f, kBodyHeight + kLidHeight / 2.f, 0.f},
                        {0.06f, kLidHeight + 0.03f, kDepth + 0.05f}, 0.07f, 3);
    });
    mesh.Box({0.f, kBodyHeight - 0.04f, kDepth / 2.f + 0.02f}, {0.12f, 0.14f, 0.04f});
    mesh.pen.color = kDarkWood;
    mesh.Box({0.f, kBodyHeight - 0.06f, kDepth / 2.f + 0.042f}, {0.025f, 0.05f, 0.006f});
    return mesh.Build();
}

}  // namespace art
