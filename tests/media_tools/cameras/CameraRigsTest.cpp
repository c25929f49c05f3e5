/*
 * Moves three camera rigs through a few frames each and checks the angles, focus points and flags
 * they settle on. Input for the orbit camera comes from on-screen axes, which keep their value
 * until they are set again.
 */
#include "art/geometry/MeshBuilder.h"
#include "engine/input/OnScreenInput.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "media_tools/cameras/CameraRigs.h"
#include "support/Play.h"

using namespace engine;

namespace {

TEST(OrbitCamera, PitchStaysWithinItsLimitsAndYawWrapsOnce) {
    // One full turn is taken off or added: 182 - 360 = -178 and -190 + 360 = 170.
    EXPECT_EQ(OrbitCamera::Clamp180Angle(182.f), -178.f);
    EXPECT_EQ(OrbitCamera::Clamp180Angle(-190.f), 170.f);

    SceneObject& target = SceneObject::Create("target");
    auto& orbit = SceneObject::Create("camera").Add<OrbitCamera>();
    orbit.target = target.transform();
    orbit.Angles = {10.f, 179.f};
    OnScreenInput::SetAxis(orbit, "Camera Y", 1.f);
    OnScreenInput::SetAxis(orbit, "Camera X", 1.f);
    test::PlayFrames(1);
    // One frame turns the yaw by 3 degrees, from 179 over the seam to -178. The pitch falls
    // meanwhile from 10 and stops at 5; with the axis reversed it climbs until it stops at 30.
    EXPECT_NEAR(orbit.Angles.y, -178.f, 1e-3f);
    test::PlayFrames(5);
    EXPECT_EQ(orbit.Angles.x, 5.f);
    OnScreenInput::SetAxis(orbit, "Camera Y", -1.f);
    test::PlayFrames(20);
    EXPECT_EQ(orbit.Angles.x, 30.f);
    EXPECT_NEAR(Length(orbit.transform().Position() - target.transform().Position()), orbit.distance, 1e-3f);
}

TEST(BoundsApoint, ObjectsAreFocusedByTheBoundsOfTheirMeshes) {
    auto& rig = SceneObject::Create("rig").Add<BoundsApoint>();
    SceneObject& bare = SceneObject::Create("bare");
    bare.transform().SetPosition({1.f, 2.f, 3.f});
    EXPECT_TRUE(test::Near(rig.GetPointOfObject(bare.transform()), {1.f, 2.f, 3.f}));
    EXPECT_EQ(rig.targetDistance, 3.f);

    SceneObject& crate = SceneObject::Create("crate");
    art::MeshBuilder mesh;
    mesh.Box({0.f, 1.f, 0.f}, Vec3(2.f));
    crate.AddChild("mesh").Add<MeshRenderer>(mesh.Build(), Material::Lit());
    // The renderer sits on a child, and the point is the middle of its mesh, 1 m above the crate's
    // own origin.
    EXPECT_TRUE(test::Near(rig.GetPointOfObject(crate.transform()), {0.f, 1.f, 0.f}));
    EXPECT_NEAR(rig.targetDistance, 4.f, 1e-3f);
}

TEST(CameraOficina, AFocusedPartThatGoesIsLetGoOf) {
    SceneObject& pivot = SceneObject::Create("pivot");
    auto& camera = SceneObject::Create("camera").Add<CameraOficina>();
    camera.transform().SetPosition({0.f, 1.f, -1.f});
    camera.pontoDePivoteInicial = pivot.transform();
    SceneObject& part = SceneObject::Create("part");
    test::PlayFrames(1);
    camera.FocarPeca(part.transform());
    EXPECT_TRUE(camera.emFoco);
    Destroy(part);
    // The camera finds out that its part is gone while frames run, so the flags are read after
    // them.
    test::PlayFrames(2);
    EXPECT_FALSE(camera.emFoco);
    EXPECT_TRUE(camera.podeOrbitarLivremente);
    EXPECT_EQ(camera.offsetOrbit, camera.offsetOrbitOriginal);
}

}  // namespace
