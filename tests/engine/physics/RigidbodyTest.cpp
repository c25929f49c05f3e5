/*
 * Sets up crates, blocks and meshes, runs the physics, and checks motion, contact notices, joints
 * and spatial queries. A Witness added to an object logs the notices that reach it, and a test
 * compares the log with the order it expects. Motion and notices come while Simulate or Play runs,
 * whereas the queries answer at once, even with time stopped. Layer rules and the time scale are
 * set for the physics as a whole, not for one object.
 */
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/render/Terrain.h"
#include "support/PhysicsScene.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

// Logs begin, end and break notices in the order they arrive. Stays are only counted, since their
// number depends on how many steps were run. The stored collision is overwritten by a later hit,
// so a test must read it before another one comes.
struct Witness : Component {
    std::vector<std::string> heard;
    Collision first;
    int stays = 0;

    void OnCollisionEnter(const Collision& collision) override { heard.push_back("hit"), first = collision; }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { heard.push_back("part"); }
    void OnTriggerEnter(Collider&) override { heard.push_back("in"); }
    void OnTriggerExit(Collider&) override { heard.push_back("out"); }
    void OnJointBreak(float) override { heard.push_back("snap"); }
};

TEST(Rigidbody, ACrashIsReportedOnceToEachSideAsItFeltIt) {
    Rigidbody& moving = AddCrate({0, 0, -2}, {.mass = 10, .useGravity = false});
    Rigidbody& standing = AddCrate(kZero, {.mass = 10, .useGravity = false});
    auto &hitter = moving.object().Add<Witness>(), &victim = standing.object().Add<Witness>();
    moving.SetVelocity({0, 0, 4});
    Simulate(0.5f);

    // As the hitter sees it: the other's velocity less its own, 0 - 4 = -4. The normal points from
    // the other object towards the one that is told, so the two sides get opposite normals.
    EXPECT_TRUE(Near(hitter.first.relativeVelocity, {0, 0, -4}));
    EXPECT_TRUE(Near(hitter.first.contacts.at(0).normal, kBack));
    // The crates do not bounce, so both leave at 2 m/s, and 10 kg losing 2 m/s makes an impulse of
    // 20 against the motion.
    EXPECT_TRUE(Near(hitter.first.impulse, {0, 0, -20}, 3.f));
    EXPECT_EQ(hitter.first.rigidbody, &standing);
    EXPECT_TRUE(Near(victim.first.contacts.at(0).normal, kForward));
    EXPECT_TRUE(Near(victim.first.impulse, -hitter.first.impulse));
    EXPECT_GT(victim.stays, 0);

    standing.SetPosition({0, 9, 0});
    Simulate(0.1f);
    // A face touches at several points, yet the log holds a single hit. Moving the other crate
    // away counts as parting.
    EXPECT_THAT(hitter.heard, ElementsAre("hit", "part"));
}

TEST(Rigidbody, AnObjectWhoseComponentsIgnoredItsContactsHearsTheListenerThatJoinsIt) {
    BoxCollider& floor = AddFloor();
    Rigidbody& crate = AddCrate({0, 2, 0});
    // Landing and settling: neither object has a component that takes the notices, and both learn it.
    Simulate(1.5f);
    auto& late = floor.object().Add<Witness>();
    crate.SetPosition({0, 3, 0});
    Simulate(1.5f);
    // The contact began before the listener joined, so the first thing it hears is the end of a
    // touch whose start it missed. Contacts therefore have to be tracked even while nobody
    // listens.
    EXPECT_THAT(late.heard, ElementsAre("part", "hit"));
    EXPECT_GT(late.stays, 0);
}

TEST(Rigidbody, IsDrawnSmoothlyBetweenStepsAndTeleportsWithoutATrail) {
    Rigidbody& crate = AddCrate(kZero, {.useGravity = false});
    crate.SetVelocity({0, 0, 10});
    // Lets the motion get going first, so that the loop below measures only steady frames.
    Play(0.1f, 1.f / 144);
    for (int i = 0; i < 20; ++i) {
        const float before = crate.transform().Position().z;
        PlayFrames(1, 1.f / 144);
        // At 10 m/s a frame of 1/144 s covers 0.069 m. Showing the bare step positions would make
        // the crate stand still in some frames and jump in others.
        EXPECT_NEAR(crate.transform().Position().z - before, 10.f / 144, 1e-3f);
    }
    crate.transform().SetPosition({100, 0, 0});
    PlayFrames(1, 1.f / 144);
    // Blending from the old place would draw the crate somewhere between 0 and 100. The tolerance
    // leaves room for its own 10 m/s, which is 0.069 m a frame.
    EXPECT_TRUE(Near(crate.transform().Position(), {100, 0, 0}, 0.2f));
}

TEST(Rigidbody, AChildColliderLeavesAndRejoinsItsBody) {
    AddFloor();
    Rigidbody& body = AddCrate({0, 3, 0}, {.kinematic = true});
    SceneObject& panel = body.object().AddChild("Panel", {3, 0, 0});
    auto& collider = panel.Add<BoxCollider>();
    // The panel has no body of its own yet, so its collider must travel with the parent to (3, 3,
    // 5), where the ray looks for it.
    body.MovePosition({0, 3, 5});
    Simulate(0.1f);
    EXPECT_EQ(Physics::Raycast({3, 9, 5}, kDown)->collider, &collider);

    // With its own body the panel stops following the kinematic parent and falls to the floor,
    // where a crate of height 1 rests at 0.5.
    Rigidbody& own = panel.Add<Rigidbody>();
    Simulate(4.f);
    EXPECT_TRUE(Near(panel.transform().Position(), {3, 0.5f, 5}, 0.05f));
    EXPECT_TRUE(own.IsSleeping());

    Destroy(own);
    // The fall has changed the panel's place under its parent, so it is put back before the
    // collider is expected at a height of 3, with its top at 3.5.
    panel.transform().SetLocalPosition({3, 0, 0});
    Simulate(0.5f);
    EXPECT_EQ(collider.AttachedBody(), &body);
    EXPECT_NEAR(Physics::Raycast({3, 9, 5}, kDown)->point.y, 3.5f, 1e-3f);
}

TEST(Rigidbody, AKinematicBodyPushesAndCanBeLetGo) {
    AddFloor();
    Rigidbody& pusher = AddCrate({0, 0.6f, -2}, {.kinematic = true});
    Rigidbody& crate = AddCrate({0, 0.5f, 0});
    // 0.04 m in each 0.02 s is 2 m/s, the velocity the body must report although it was only given
    // positions. After 100 moves it stands at z = 2 with its front at 2.5, so the crate's centre
    // must be near 3 or beyond.
    for (int i = 0; i < 100; ++i) pusher.MovePosition(pusher.Position() + kForward * 0.04f), Simulate(0.02f);
    EXPECT_TRUE(Near(pusher.Velocity(), {0, 0, 2}));
    EXPECT_GT(crate.Position().z, 2.9f);

    pusher.SetKinematic(false);
    Simulate(2.f);
    // It was carried 0.1 above the floor, and once it is let go gravity brings it down to 0.5.
    EXPECT_NEAR(pusher.Position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, LayersThatDoNotCollidePassThroughEachOther) {
    AddFloor().object().SetLayer(3);
    Rigidbody &ghost = AddCrate({0, 1, 0}), &solid = AddCrate({5, 1, 0});
    ghost.object().SetLayer(4);
    Physics::SetLayersCollide(3, 4, false);
    Simulate(1.5f);
    // Falling freely for 1.5 s covers about 11 m, so -5 is well past the floor. The second crate
    // kept its layer and shows that the floor itself still holds.
    EXPECT_LT(ghost.Position().y, -5.f);
    EXPECT_NEAR(solid.Position().y, 0.5f, 0.02f);
}

TEST(Rigidbody, StaticBlocksOfOneSizeEachCollideByTheirOwnLayer) {
    // The three blocks have the same size and differ in layer alone, so anything kept per size and
    // shared between them must not carry the layer along.
    BoxCollider& apart = AddBlock({0, -1, 0}, {4, 2, 4});
    AddBlock({10, -1, 0}, {4, 2, 4});
    BoxCollider& moved = AddBlock({20, -1, 0}, {4, 2, 4});
    apart.object().SetLayer(3);
    Rigidbody* crates[] = {&AddCrate({0, 1, 0}), &AddCrate({10, 1, 0}), &AddCrate({20, 1, 0})};
    for (Rigidbody* crate : crates) crate->object().SetLayer(4);
    Physics::SetLayersCollide(3, 4, false);
    Simulate(0.5f);
    // Makes sure that the crate already rests on the third block, so that the change of layer
    // below has to end an existing contact and not just prevent a new one.
    EXPECT_NEAR(crates[2]->Position().y, 0.5f, 0.02f);

    moved.object().SetLayer(3);
    Simulate(1.5f);
    EXPECT_LT(crates[0]->Position().y, -5.f);
    EXPECT_NEAR(crates[1]->Position().y, 0.5f, 0.02f);
    EXPECT_LT(crates[2]->Position().y, -5.f);
}

TEST(Rigidbody, SlidesOverTheSeamsOfAMesh) {
    SceneObject::Create("Road")
        .Add<MeshCollider>(GridMesh(100, 50))
        .SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{.friction = 0}));
    Rigidbody& crate = AddCrate({0.3f, 0.5f, -40});
    // Settles the crate on the mesh before it is given its speed.
    Simulate(0.5f);
    crate.SetVelocity({0, 0, 25});
    for (int i = 0; i < 150; ++i) {
        Simulate(0.02f);
        // The crate covers 75 m, from z = -40 to about 35, and stays on the 100 m mesh. With a
        // frictionless road, a lift or a loss of speed would come from catching on an inner edge.
        ASSERT_NEAR(crate.Position().y, 0.5f, 0.03f);
    }
    EXPECT_NEAR(crate.Velocity().z, 25.f, 0.3f);
}

TEST(Trigger, ReportsOneBeginAndOneEndForEachBodyHoweverTheVisitEnds) {
    BoxCollider& zone = AddBlock(kZero, Vec3(6));
    zone.SetTrigger(true);
    auto& guard = zone.object().Add<Witness>();
    // Held through a Ref because the last change destroys the visitor.
    Ref<Rigidbody> visitor = AddCrate({50, 0, 0}, {.useGravity = false});
    // A second collider on the same body, also inside the zone. The notices go by body, so two
    // colliders still make one begin and one end.
    visitor->object().AddChild("Second", kUp).Add<SphereCollider>();

    // The changes alternate between starting and ending the visit, so even indices expect "in" and
    // odd ones "out". The order matters, because every change starts from the state the one before
    // it left.
    const std::function<void()> changes[] = {
        [&] { visitor->SetPosition(kZero); },
        [&] {
            visitor->SetPosition({50, 0, 0});
        },
        [&] {
            // This time the zone comes to the visitor, which stays where it is.
            zone.transform().SetPosition({50, 0, 0});
        },
        [&] { zone.SetEnabled(false); },
        [&] { zone.SetEnabled(true); },
        [&] { visitor->object().SetActive(false); },
        [&] { visitor->object().SetActive(true); },
        [&] { Destroy(visitor->object()); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        Simulate(0.1f);
        // One of the visitor's two colliders is switched off while the other stays inside. That
        // must add no notice, or the check below would find more than the single "in".
        if (i == 2) visitor->object().Get<BoxCollider>()->SetEnabled(false), Simulate(0.1f);
        // The exchange empties the log, so each change is judged by its own notices.
        EXPECT_THAT(std::exchange(guard.heard, {}), ElementsAre(i % 2 ? "out" : "in")) << "change " << i;
    }
}

TEST(Queries, FindEveryKindOfColliderWhilePaused) {
    // With time stopped no step carries new or moved colliders into the physics, so the queries
    // themselves have to see them.
    Time::SetScale(0.f);
    auto hill = std::make_shared<TerrainData>();
    hill->size = {4, 0, 4};
    hill->heights = {0, 2, 0, 2};
    auto tetrahedron = std::make_shared<Mesh>();
    tetrahedron->positions = {{-2, 1, -2}, {2, 1, -2}, {0, 1, 2}, {0, -1, 0}};
    tetrahedron->indices = {0, 1, 2};
    // Every kind is placed so that its surface is at y = 1 above the origin, and one set of checks
    // fits them all. The hill, for instance, climbs from 0 to 2 over 4 m and is moved by -2, which
    // puts its middle at 1.
    const std::function<Collider&(SceneObject&)> kinds[] = {
        [](SceneObject& o) -> Collider& { return o.transform().SetLocalScale(Vec3(2)), o.Add<BoxCollider>(); },
        [](SceneObject& o) -> Collider& { return o.Add<SphereCollider>(1.f); },
        [](SceneObject& o) -> Collider& { return o.Add<CapsuleCollider>(); },
        [&](SceneObject& o) -> Collider& { return o.Add<MeshCollider>(tetrahedron, true); },
        [](SceneObject& o) -> Collider& { return o.transform().SetPosition(kUp), o.Add<MeshCollider>(GridMesh(4, 2)); },
        [&](SceneObject& o) -> Collider& {
            return o.transform().SetPosition({-2, 0, -2}), o.Add<TerrainCollider>(hill);
        },
    };
    for (const auto& add : kinds) {
        Collider& collider = add(SceneObject::Create("Target"));
        SCOPED_TRACE(typeid(collider).name());
        const auto ray = Physics::Raycast({0, 5, 0}, kDown), ball = Physics::SphereCast({0, 5, 0}, 0.1f, kDown, 9);
        ASSERT_TRUE(ray && ball);
        EXPECT_EQ(ray->collider, &collider);
        EXPECT_NEAR(ray->distance, 4.f, 0.02f);
        // The hill rises 1 in 2, so its normal has a y of 0.894; the limit of 0.85 lets that pass.
        EXPECT_GT(ray->normal.y, 0.85f);
        // The ball's radius of 0.1 shortens the way from 4 to 3.9.
        EXPECT_NEAR(ball->distance, 3.9f, 0.02f);
        // With a radius of 0.3 the sphere at 1.2 reaches down to 0.9, below the surface, and the
        // one at 1.5 only to 1.2.
        EXPECT_TRUE(Physics::CheckSphere({0, 1.2f, 0}, 0.3f));
        EXPECT_FALSE(Physics::CheckSphere({0, 1.5f, 0}, 0.3f));
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown, 3.9f));
        EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, kDown)) << "it starts inside, or below";
        // Clears the place for the next kind, which is tested at the same spot.
        collider.object().SetActive(false);
    }
}

TEST(Queries, AMeshColliderKeepsItsTrianglesWhateverBecomesOfItsMesh) {
    Time::SetScale(0.f);
    struct Case {
        const char* name;
        float scale;
        bool drawnOnly;
    };
    for (const Case& kind : {Case{"at its own size", 1.f, false}, {"scaled", 2.f, false}, {"only drawn", 1.f, true}}) {
        SCOPED_TRACE(kind.name);
        MeshPtr mesh = GridMesh(4, 2);
        mesh->drawnOnly = kind.drawnOnly;
        SceneObject& object = SceneObject::Create("Ground");
        object.transform().SetPosition(kUp);
        object.transform().SetLocalScale(Vec3(kind.scale));
        MeshCollider& collider = object.Add<MeshCollider>(mesh);
        // The collider works before its mesh is given away, so a miss further down can only come
        // from what happens in between.
        ASSERT_TRUE(Physics::Raycast({0, 5, 0}, kDown));
        // The graphics card takes the streams of a mesh that is only drawn, and the town lets go of its own.
        mesh->Uploaded();
        mesh.reset();
        // One ray goes through the middle and one close to a corner. The mesh is 4 wide, so its
        // edge is at 2, or at 4 when scaled by 2: 1.9 and 3.8 hit, 2.1 and 4.2 miss.
        for (const Vec3 from : {Vec3(0, 5, 0), Vec3(-1.9f * kind.scale, 5, -1.9f * kind.scale)}) {
            const auto ray = Physics::Raycast(from, kDown);
            ASSERT_TRUE(ray);
            EXPECT_EQ(ray->collider, &collider);
            EXPECT_NEAR(ray->distance, 4.f, 0.001f);
        }
        EXPECT_FALSE(Physics::Raycast({2.1f * kind.scale, 5, 0}, kDown));
        object.SetActive(false);
    }
}

TEST(Queries, HonourMaskTriggersTheIgnoredObjectAndBodies) {
    BoxCollider &zone = AddBlock({0, 0, 2}, kOne), &near = AddBlock({0, 0, 4}, kOne), &far = AddBlock({0, 0, 6}, kOne);
    zone.SetTrigger(true);
    far.object().SetLayer(5);
    // The result is used without a check, so a filter passed here must leave something to hit.
    const auto found = [](QueryFilter filter) { return Physics::Raycast(kZero, kForward, 10, filter)->collider; };
    // The trigger stands in front, but a default filter passes through it.
    EXPECT_EQ(found({}), &near);
    EXPECT_EQ(found({kAllLayers, Triggers::Include}), &zone);
    EXPECT_EQ(found(MaskOf(5)), &far);
    EXPECT_EQ(found({kAllLayers, Triggers::Ignore, &near.transform()}), &far);

    std::vector<RaycastHit> hits;
    Physics::SphereCastAll({0, 0, 4}, 0.2f, kForward, 10, hits);
    ASSERT_EQ(hits.size(), 2u);
    // The sphere starts inside the nearer block, which counts as a hit at distance 0. The far
    // block's face is at 5.5, so its distance is 5.5 - 0.2 - 4 = 1.3.
    EXPECT_EQ(hits[0].distance, 0.f);
    EXPECT_NEAR(hits[1].distance, 1.3f, 1e-3f);
    EXPECT_TRUE(Near(near.ClosestPoint({3, 0, 4}), {0.5f, 0, 4}));

    const Rigidbody& crate = AddCrate({0, 0, 3}, {.kinematic = true});
    // The crate stands before both solid blocks, so it is found until bodies are ignored.
    EXPECT_EQ(found({}).Get(), crate.object().Get<Collider>().Get());
    EXPECT_EQ(found({kAllLayers, Triggers::Ignore, nullptr, Bodies::Ignore}), &near);
}

TEST(Queries, TellOverlappingBoxesByTheirRoundedEdgesAndCorners) {
    // The block's edges are rounded by 1 cm, the probe's by 4 cm, within their full sizes.
    const BoxCollider& block = AddBlock(kZero, kOne);
    const Quat square = kIdentity, turned = Euler(0.f, 45.f, 0.f);
    struct Case {
        Vec3 center;
        Quat rotation;
        bool meets;
    };
    // Side by side, the edge arcs have their centres at 0.49 and x - 0.46 and meet within 0.01 +
    // 0.04 = 0.05. At 0.96 they are 0.014 apart, at 0.995 already 0.064. Turned, the probe's
    // corner reaches 0.46 * 1.414 + 0.04 = 0.69 from its centre, so it meets the face at 0.5 up to
    // x = 1.19; with sharp corners 1.2 would still touch.
    for (const auto& [center, rotation, meets] : {
             Case{{0.9f, 0.9f, 0.f}, square, true},       // deep
             Case{{0.96f, 0.96f, 0.f}, square, true},     // by the rounded edges
             Case{{0.995f, 0.995f, 0.f}, square, false},  // the full boxes would, the rounded edges do not
             Case{{1.05f, 1.05f, 0.f}, square, false},
             Case{{1.f, 0.f, 0.f}, turned, true},  // a corner deep in a face
             Case{{1.17f, 0.f, 0.f}, turned, true},
             Case{{1.2f, 0.f, 0.f}, turned, false},
             Case{{1.25f, 0.f, 0.f}, turned, false},
         }) {
        const auto found = Physics::OverlapBox(center, Vec3(0.5f), rotation);
        ASSERT_EQ(found.size(), meets ? 1u : 0u) << center.x << ", " << center.y;
        EXPECT_TRUE(found.empty() || found.front() == &block);
    }
}

TEST(HingeJoint, KeepsToItsLimitsFollowsItsSpringAndBreaks) {
    Rigidbody& post = AddCrate(kZero, {.kinematic = true});
    Rigidbody& door = AddCrate({1, 0, 0});
    auto& witness = door.object().Add<Witness>();
    // A Ref, because breaking destroys the joint and the test then asks whether it is gone.
    const Ref<HingeJoint> hinge = door.object().Add<HingeJoint>();
    hinge->Connect(post);
    hinge->axis = kUp;
    // Both anchors name the same point, (0.5, 0, 0) in the world, midway between the two crates.
    // If they differed, the joint would pull the door there at once.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->connectedAnchor = {0.5f, 0, 0};
    hinge->useLimits = hinge->useSpring = true;
    hinge->limits = {-10, 70};
    hinge->breakForce = 200;

    // The first target lies within the limits; the other two lie beyond them, and the door must
    // stop at 70 and at -10.
    for (const auto& [target, expected] : {std::pair{40.f, 40.f}, {100.f, 70.f}, {-30.f, -10.f}}) {
        hinge->spring = {20, 5, target};
        // The door may have fallen asleep at the previous target, and a sleeping body would not
        // follow the new one.
        door.WakeUp();
        Simulate(2.f);
        EXPECT_NEAR(hinge->Angle(), expected, 2.f);
        // Euler angles read from 0 to 360, so -10 appears as 350, and DeltaAngle turns it back
        // into -10.
        EXPECT_NEAR(DeltaAngle(0, door.transform().EulerAngles().y), expected, 2.f);
        // Gravity acts on the door, so staying at 0 shows that the hinge carries it.
        EXPECT_NEAR(door.Position().y, 0.f, 0.01f);
    }
    // 300 is more than the break force of 200. The joint goes, the door is told once, and it
    // falls.
    door.AddForce(kDown * 300.f);
    Simulate(1.f);
    EXPECT_FALSE(hinge);
    EXPECT_THAT(witness.heard, testing::Contains("snap").Times(1));
    EXPECT_LT(door.Position().y, -2.f);
}

}  // namespace
