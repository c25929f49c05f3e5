/*
 * Lays out streets or colliders, builds a walkable mesh from them on a scene object, and checks
 * the routes and nearest points that NavMesh then gives. NavMesh is asked through static calls, so
 * a surface has to be built first, and its ground is gone a frame after its object is destroyed.
 */
#include "engine/navigation/NavMesh.h"

#include "support/PhysicsScene.h"

using namespace engine;
using namespace test;

namespace {

void AddStreet(NavGeometry& streets, Vec3 from, Vec3 to, int area = 0) {
    // Both vectors are 6 long, so a street is 12 wide and runs 6 past its ends, which makes
    // streets that meet overlap at the corner. The two points must differ and must not lie
    // straight above each other.
    const Vec3 along = Normalized(to - from) * 6.f, side = Cross(kUp, along);
    streets.AddQuad(from - along - side, from - along + side, to + along + side, to + along - side, area);
}

TEST(NavMesh, RoutesGoRoundCornersAndSayWhetherTheyArrive) {
    NavGeometry streets;
    AddStreet(streets, kZero, {0, 0, 200});
    AddStreet(streets, {0, 0, 200}, {200, 0, 200});
    AddStreet(streets, {300, 0, 200}, {400, 0, 200}, 1);
    SceneObject& town = SceneObject::Create("Town");
    town.Add<NavMeshSurface>().Build(streets);

    const NavPath path = NavMesh::CalculatePath(kZero, {200, 0, 200});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The walkable strip ends 2 inside the street's edge, so the inner corner lies near (4, 196).
    // Two legs of about 196 make 392, against 400 along the middle.
    EXPECT_NEAR(path.Length(), 392.f, 5.f);
    EXPECT_TRUE(Near(path.corners.back(), {200, 0, 200}, 0.3f));

    const NavPath cutOff = NavMesh::CalculatePath(kZero, {350, 0, 200});
    EXPECT_EQ(cutOff.status, NavPathStatus::Partial);
    EXPECT_NEAR(cutOff.corners.back().x, 204.f, 2.f);
    EXPECT_EQ(NavMesh::CalculatePath(kZero, {100, 0, 0}).status, NavPathStatus::Invalid);

    EXPECT_NEAR(NavMesh::SamplePosition({1000, 0, 200}, 1000)->x, 404.f, 2.f);
    // The last argument is a mask with the bit of area 0 alone, so the street laid as area 1 is
    // passed over.
    EXPECT_NEAR(NavMesh::SamplePosition({1000, 0, 200}, 1000, 1)->x, 204.f, 2.f);
    // The nearest walkable point is about (-4, -4): 46 away along x and z, but 65 in a straight
    // line.
    EXPECT_FALSE(NavMesh::SamplePosition({-50, 0, -50}, 60)) << "within the box, but not within the radius";

    Destroy(town);
    PlayFrames(1);
    EXPECT_FALSE(NavMesh::SamplePosition(kZero, 10));
}

TEST(NavMesh, ConnectsAWholeTownOfNarrowStreets) {
    NavGeometry streets;
    for (float at = 0; at <= 900; at += 100) {
        AddStreet(streets, {at, 0, 0}, {at, 0, 900});
        AddStreet(streets, {0, 0, at}, {900, 0, at});
    }
    // A radius of 4 on either side leaves a strip only 4 wide out of the street's 12.
    SceneObject::Create("Town").Add<NavMeshSurface>().Build(streets, {.agentRadius = 4.f});
    const NavPath path = NavMesh::CalculatePath({0, 0, 50}, {850, 0, 900});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // Along the middle of the streets it is 850 + 850 = 1700; cutting the corners shortens that.
    EXPECT_NEAR(path.Length(), 1650.f, 50.f);
}

TEST(NavMesh, CollidersMakeGroundAndObstacles) {
    SceneObject& yard = SceneObject::Create("Yard");
    yard.Add<MeshCollider>(GridMesh(80, 2));
    yard.AddChild("Wall", {0, 1, 0}).Add<BoxCollider>(Vec3(40, 2, 1));
    NavGeometry geometry;
    geometry.AddColliders(yard, kAllLayers);
    yard.Add<NavMeshSurface>().Build(geometry);
    // Straight through the wall it would be 40. The detour goes round the wall's end at x = 20,
    // with room for the agent.
    EXPECT_NEAR(NavMesh::CalculatePath({0, 0, -20}, {0, 0, 20}).Length(), 62.f, 4.f);
}

}  // namespace
