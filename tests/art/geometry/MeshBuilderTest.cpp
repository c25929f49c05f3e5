/*
 * Checks the meshes that MeshBuilder makes by measuring them. Solids are compared with their known
 * volumes after being moved, turned and mirrored, and panels are checked for landing in the index
 * range of their sub-mesh.
 */
#include "art/geometry/MeshBuilder.h"

#include "support/Play.h"

using namespace engine;
using art::MeshBuilder;

namespace {

/// Positive only when the faces point outwards, and the same wherever it stands only when it has no hole.
float Volume(const Mesh& mesh) {
    float volume = 0.f;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // Adds the signed volume of the tetrahedron between the origin and the triangle. Faces
        // turned away from the origin add and faces turned towards it subtract, which for a closed
        // mesh leaves the volume inside.
        volume += Dot(a, Cross(b, c)) / 6.f;
        // The winding must agree with the stored normal. A triangle without area fails too, as its
        // cross product is zero.
        EXPECT_GT(Dot(Cross(b - a, c - a), mesh.normals[mesh.indices[i]]), 0.f);
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // The L covers 3 units of area, so a height of 2 gives the 6 expected below, for either
    // winding.
    const art::Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, backwards(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> draw;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box(kZero, {1, 2, 3});
         },
         6.f},
        {"rounded box",
         [](MeshBuilder& m) {
             m.RoundedBox(kZero, {2, 2, 2}, 0.2f);
         },
         7.75f},
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(kZero, 1.f, 2.f, 48); }, 2.f * kPi},
        {"cone", [](MeshBuilder& m) { m.Cone(kZero, 1.f, 0.f, 3.f, 48); }, kPi},
        {"sphere", [](MeshBuilder& m) { m.Sphere(kZero, 1.f, 48, 32); }, 4.f / 3.f * kPi},
        {"tube",
         [](MeshBuilder& m) {
             m.Tube({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1.f, 48, true);
         },
         2.f * kPi},
        {"concave extrusion", [&](MeshBuilder& m) { m.Extrude(ell, 0.f, 2.f); }, 6.f},
        {"prism of the other winding", [&](MeshBuilder& m) { m.Prism(backwards, 0.f, 2.f); }, 6.f},
    };
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.name);
        MeshBuilder once, twice;
        solid.draw(once);
        const MeshPtr mesh = once.Build();
        // Away from the origin a missing face would change the sum. The scope is kept in a
        // variable so that it lasts through the drawing below.
        const auto away = twice.Push({3, 4, 5}, Euler(20, 30, 40));
        twice.Mirrored([&] {
            solid.draw(twice);
            twice.Append(*mesh);
        });
        // The solid and its appended copy are each made plain and mirrored, which gives four
        // volumes: 24 for the box, give or take 0.36. The margin is for round shapes, whose flat
        // facets enclose slightly less.
        EXPECT_NEAR(Volume(*twice.Build()), 4.f * solid.volume, 0.06f * solid.volume);
    }
}

TEST(MeshBuilder, GroupsFacesBySubMeshWhateverOrderTheyCameIn) {
    MeshBuilder builder;
    // Sub-mesh 1 comes on both sides of 0, so its two panels have to be brought together: 2 panels
    // of 6 indices make 12.
    for (const int subMesh : {1, 0, 1}) {
        const auto scope = builder.Push(kRight * float(subMesh));
        builder.pen.subMesh = subMesh;
        builder.Panel(kZero, Vec2(0.5f));
    }
    const MeshPtr mesh = builder.Build();
    ASSERT_EQ(mesh->subMeshes.size(), 2u);
    EXPECT_EQ(mesh->subMeshes[1].indexCount, 12u);
    // The panels of sub-mesh 1 are centred on x = 1 and that of sub-mesh 0 on x = 0, so x = 0.5
    // tells whose corner an index refers to.
    for (size_t i = 0; i < mesh->indices.size(); ++i)
        EXPECT_EQ(mesh->positions[mesh->indices[i]].x > 0.5f, i >= mesh->subMeshes[1].firstIndex);
}

}  // namespace
