/*
 * Asks for a safe spot near a stuck player, first with a floor and a street, then over terrain
 * with no streets. The answer arrives through a callback.
 */
#include "places/world/RepositionPlayer.h"

#include "engine/navigation/NavMesh.h"
#include "shell/Layers.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

Pose SafePoseNear(Vec3 position) {
    // Starts below ground, so a callback that has not run by the return shows up as a wrong
    // position.
    Pose found{kUp * -1.f, kIdentity};
    RepositionPlayer::FindSafePosition(position, [&](Vec3 spot, Quat rotation) { found = {spot, rotation}; });
    return found;
}

TEST(RepositionPlayer, InTownItGoesToTheNearestStreetFacingOutOfTown) {
    test::AddFloor();
    const Vec3 stuck(60.f, 0.f, 20.f);
    EXPECT_EQ(SafePoseNear(stuck).position, stuck) << "there are no streets yet";

    NavGeometry street;
    street.AddQuad({-100.f, 0.f, -5.f}, {-100.f, 0.f, 5.f}, {100.f, 0.f, 5.f}, {100.f, 0.f, -5.f});
    SceneObject::Create("Streets").Add<NavMeshSurface>().Build(street);
    const Pose pose = SafePoseNear(stuck);
    // The nearest street edge is at z = 5, and the spot lies a little inside it.
    EXPECT_TRUE(test::Near(pose.position, {60.f, 0.f, 3.f}, 1.5f));
    EXPECT_TRUE(test::Near(pose.rotation * kForward, kRight, 0.1f));
}

TEST(RepositionPlayer, OverBareTerrainItTakesTheFirstClearShaft) {
    test::AddFloor().object().SetLayer(Layers::kTerrain);
    test::AddBlock(kForward * 10.f, kOne);
    const Pose pose = SafePoseNear(kZero);
    // The block fills the spot straight ahead, so the next direction, 36 degrees round, is taken.
    EXPECT_TRUE(test::Near(pose.position, Euler(0.f, 36.f, 0.f) * kForward * 10.f + kUp * 50.f));
    EXPECT_EQ(pose.rotation, kIdentity) << "there is no route to face along";
}

}  // namespace
