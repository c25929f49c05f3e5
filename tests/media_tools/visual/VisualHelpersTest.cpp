/*
 * Builds meshes in code and counts or measures what the visual helpers make of them. One test
 * breaks a cube into tagged pieces and inspects their tangents; the other generates a light cone
 * from its quality, range and angle.
 */
#include "art/geometry/MeshBuilder.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "media_tools/visual/VisualHelpers.h"
#include "support/Play.h"

using namespace engine;

namespace {

TEST(MeshExplosion, ACubeBreaksIntoAWedgeATriangleWithTangentsThatAreWhole) {
    SceneObject& cube = SceneObject::Create("cube");
    art::MeshBuilder mesh;
    mesh.Box({}, Vec3(1.f));
    auto& renderer = cube.Add<MeshRenderer>(mesh.Build(), Material::Lit());
    const int triangles = renderer.mesh->TriangleCount();
    ASSERT_EQ(triangles, 12);
    cube.Add<MeshExplosion>().Explode();
    test::PlayFrames(1);
    const auto pieces = Scenes::FindAllByTag(MeshExplosion::kPieceTag);
    EXPECT_EQ(int(pieces.size()), triangles);
    // As many renderers as pieces means that the cube's own renderer is gone after the frame.
    EXPECT_TRUE(Scenes::FindAll<MeshRenderer>().size() == pieces.size());

    // Two faces of each wedge repeat a UV: they add nothing, and every tangent is still a unit at right angles.
    const Mesh& piece = *pieces.front()->Get<MeshRenderer>()->mesh;
    ASSERT_EQ(piece.tangents.size(), 12u);
    for (std::size_t v = 0; v < piece.tangents.size(); ++v) {
        // The length is taken of x, y and z; w holds the handedness and has to be exactly 1 or -1.
        const Vec3 tangent(piece.tangents[v]);
        EXPECT_NEAR(Length(tangent), 1.f, 1e-4f) << v;
        EXPECT_NEAR(Dot(tangent, piece.normals[v]), 0.f, 1e-4f) << v;
        EXPECT_EQ(std::abs(piece.tangents[v].w), 1.f);
    }
}

TEST(VolumetricLightMesh, AConeOfQualityFourHasTenCornersAndEightTriangles) {
    SceneObject& lamp = SceneObject::Create("lamp");
    auto& renderer = lamp.Add<MeshRenderer>(nullptr, Material::Lit());
    auto& cone = lamp.Add<VolumetricLightMesh>();
    cone.quality = 4;
    cone.range = 3.f;
    cone.spotAngle = 60.f;
    ASSERT_TRUE(cone.Generate());
    // Quality 4 gives 2 * (4 + 1) = 10 corners and 2 * 4 = 8 triangles.
    EXPECT_EQ(renderer.mesh->positions.size(), 10u);
    EXPECT_EQ(renderer.mesh->TriangleCount(), 8);
    const Vec3 far = renderer.mesh->positions[5];
    // The spot angle spans the whole cone, so half of it, 30 degrees, gives a radius of 3 * tan 30
    // = 1.73.
    EXPECT_NEAR(Length(Vec2(far.x, far.y)), 3.f * std::tan(30.f * kDegToRad), 1e-4f);

    cone.quality = 0;
    // With no sides to build, Generate reports failure.
    EXPECT_FALSE(cone.Generate());
}

}  // namespace
