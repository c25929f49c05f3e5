/*
 * Walks a mover over blocks, slopes and triggers and checks where its feet end up. The fixture
 * supplies the ground and the walker, and Walk moves it frame by frame, playing a frame after each
 * move so that the rest of the scene keeps up. Many checks rest on its count of frames off the
 * ground, which must stay 0 on steps and gentle slopes.
 */
#include "engine/physics/CharacterMover.h"

#include "support/PhysicsScene.h"

using namespace engine;
using namespace test;

namespace {

class Mover : public testing::Test {
protected:
    Mover() { SceneObject::Create("Ground").Add<MeshCollider>(GridMesh(60, 12)); }

    /// Walks at 3 m/s, pressed to the ground, and gives the number of frames it spent off it.
    int Walk(Vec3 direction, float seconds) {
        int airborne = 0;
        for (float time = 0; time < seconds; time += kFrame) {
            mover.Move((direction * 3.f + kDown * 2.f) * kFrame);
            airborne += !mover.IsGrounded();
            PlayFrames(1);
        }
        return airborne;
    }
    Vec3 Feet() const { return mover.transform().Position(); }

    CharacterMover& mover = SceneObject::Create("Walker").Add<CharacterMover>();
};

TEST_F(Mover, TakesKerbsUpAndDownWithoutLosingPaceOrGround) {
    AddBlock({0, 0, 3}, {4, 0.5f, 2});
    EXPECT_EQ(Walk(kForward, 1.f), 0);
    // The block reaches from z = 2 to 4 with its top at 0.25, and the mover keeps a gap of 0.02
    // above what it stands on.
    EXPECT_TRUE(Near(Feet(), {0, 0.27f, 3}, 0.08f));
    EXPECT_EQ(Walk(kForward, 1.f), 0);
    EXPECT_TRUE(Near(Feet(), {0, 0.02f, 6.05f}, 0.1f));
}

TEST_F(Mover, SlidesAlongWhatIsTooHighAndReportsIt) {
    struct Feeler : Component {
        Vec3 normal;
        // Hits met while moving down come from the ground, so they leave the last sideways normal
        // in place.
        void OnMoverHit(const MoverHit& hit) override { normal = hit.moveDirection.y < -0.3f ? normal : hit.normal; }
    };
    auto& feeler = mover.object().Add<Feeler>();
    AddBlock({0, 0, 2}, {40, 1, 2});
    EXPECT_EQ(Walk(Normalized(Vec3(1, 0, 1)), 2.f), 0);
    // 6 m at 45 degrees give 4.24 m along the block. Its face is at z = 1, and the feet stop 0.32
    // short of it.
    EXPECT_TRUE(Near(Feet(), {4.26f, 0.02f, 0.68f}, 0.1f));
    EXPECT_TRUE(Near(feeler.normal, kBack, 0.01f));
}

TEST_F(Mover, ClimbsGentleSlopesOnly) {
    AddBlock({0, 0, 2}, {4, 0.01f, 20}, Euler(-30, 0, 0));
    AddBlock({0, 0, -2}, {4, 0.01f, 20}, Euler(65, 0, 0));
    Walk(kBack, 2.f);
    EXPECT_LT(Feet().y, 0.1f);
    Walk(kForward, 3.f);
    EXPECT_GT(Feet().y, 2.f);
    // At 3 m/s down a 30 degree slope the ground sinks by 1.73 m/s, which the downward push of 2
    // m/s can follow.
    EXPECT_EQ(Walk(kBack, 1.f), 0);
}

TEST_F(Mover, SetsOffTriggersAndStepsOutOfWhatMovesIntoIt) {
    struct Counter : Component {
        int entries = 0;
        void OnTriggerEnter(Collider&) override { ++entries; }
    };
    auto& counter = mover.object().Add<Counter>();
    AddBlock({0, 1, 2}, kOne).SetTrigger(true);
    Walk(kForward, 2.f);
    EXPECT_EQ(counter.entries, 1);

    AddCrate(Feet() + Vec3(0.6f, 1, 0), {.kinematic = true});
    Walk(kZero, 0.1f);
    // The crate's near face is 0.6 - 0.5 = 0.1 from the feet, and keeping 0.32 away from it puts
    // them at -0.22.
    EXPECT_NEAR(Feet().x, -0.22f, 0.02f);
}

}  // namespace
