/*
 * Checks how contacts become dents, engine wear and callbacks. The fixture gives the player's car
 * a grid mesh as its skin and measures dents by comparing the renderer's mesh with the shared one,
 * which has to stay undamaged. Some tests really drive into a wall; others hand a made-up
 * Collision straight to OnCollisionEnter, which lets them set the speed, the number of contacts
 * and the other body's mass exactly.
 */
#include "vehicle/damage/VehicleDamageController.h"

#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "support/PlayerAtTheWheel.h"
#include "support/Ui.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

// Half the length of the skin, 3.9 in all, so the front edge of the grid, the made-up contacts and
// the distance to the wall agree.
constexpr float kNose = 1.95f;

struct VehicleDamage : PlayerAtTheWheel {
    MeshPtr sharedSkin = GridMesh(2.f * kNose, 12);
    Ref<CarController> car;
    Ref<MeshRenderer> skin;
    Ref<VehicleDamageController> damage;

    VehicleDamage() {
        sharedSkin->RecalculateNormals();
        sharedSkin->Changed();
        car = GetIn([&](CarController& made) {
            skin = made.object().AddChild("Skin", kUp * 0.6f).Add<MeshRenderer>(sharedSkin, Material::Lit());
            damage = content::AddCarDamage(made, {0.f, 0.6f, 1.5f});
        });
    }

    /// The deepest dent at that end of the car.
    float Dent(float end) const {
        float deepest = 0.f;
        for (std::size_t i = 0; i < sharedSkin->positions.size(); ++i) {
            const Vec3 before = sharedSkin->positions[i];
            // `end` is 1 for the nose and -1 for the tail, and only inward movement along z
            // counts. At the nose a vertex pushed from 1.95 to 1.75 gives 0.2; at the tail, -1.95
            // to -1.75 gives (-0.2) * -1 = 0.2 as well.
            if (before.z * end > 0.f) deepest = std::max(deepest, (before.z - skin->mesh->positions[i].z) * end);
        }
        return deepest;
    }

    void CrashIntoWall(float speed) {
        Launch(*car, speed);
        // The block is 2 deep and centred 2 beyond the nose, which leaves a gap of 1 unit to its
        // face.
        AddBlock(car->transform().Position() + Vec3(0, 2, kNose + 2.f), {20, 4, 2});
        Simulate(1.f);
    }

    // All contacts are copies of one point in world space, on the nose of a car standing at the
    // origin. The normal points back, towards the car.
    static Collision OnTheNose(Vec3 relativeVelocity, std::size_t contacts = 1) {
        return {.relativeVelocity = relativeVelocity,
                .contacts = std::vector<ContactPoint>(contacts, {{0.f, 0.6f, kNose}, kBack})};
    }
};

TEST_F(VehicleDamage, ACrashDentsTheNoseWearsTheEngineAndIsReportedOnce) {
    std::vector<float> crashes;
    damage->onCollisionCallback.Connect(car, [&](float force) { crashes.push_back(force); });
    CrashIntoWall(15.f);
    EXPECT_GT(Dent(1.f), 0.05f);
    EXPECT_LT(Dent(1.f), 0.5f);
    EXPECT_EQ(Dent(-1.f), 0.f);
    EXPECT_THAT(car->EngineHealth(), testing::AllOf(testing::Gt(0.6f), testing::Lt(1.f)));
    ASSERT_EQ(crashes.size(), 1u);
    // The reported force divided by the mass gives back the impact speed.
    EXPECT_NEAR(crashes[0] / car->RB().Mass(), 15.f, 1.f);
}

TEST_F(VehicleDamage, TheRepairButtonUndoesEverythingAndTheCarDrivesOn) {
    CrashIntoWall(25.f);
    Click("repair");
    Play(0.3f);
    // Shortly after the repair the car is still in the air; the 2 seconds that follow let it come
    // down before the shape is compared.
    EXPECT_GT(car->transform().Position().y, 0.8f);
    Play(2.f);
    EXPECT_EQ(skin->mesh->positions, sharedSkin->positions);
    EXPECT_EQ(skin->mesh->normals, sharedSkin->normals);
    EXPECT_EQ(car->EngineHealth(), 1.f);
    // The wall still stands in front, so the way on is backwards.
    Hold(Key::S, 3.f);
    EXPECT_EQ(car->VehicleDirection(), -1);
}

TEST_F(VehicleDamage, SlowAndGlancingContactsLeaveNoMark) {
    int applied = 0, crashes = 0;
    damage->OnDamageAction.Connect(car, [&](const DamageData&) { ++applied; });
    damage->onCollisionCallback.Connect(car, [&](float) { ++crashes; });
    // The force grows with the mass, so a fixed mass keeps the reporting threshold between the 1.5
    // and 2.0 rows whatever the car weighs.
    car->RB().SetMass(1200.f);
    damage->settings.MaxContactPoints = 3;
    struct Case {
        Vec3 velocity;
        int applied, crashes;
    };
    // 0.9 is too slow to do anything, 1.5 damages without being reported, and 2.0 does both. The
    // last row is fast but runs at right angles to the contact normal, so it is reported and
    // leaves no damage. Four contacts are offered each time, and MaxContactPoints lets 3 through.
    for (const Case& test :
         {Case{kBack * 0.9f, 0, 0}, {kBack * 1.5f, 3, 0}, {kBack * 2.f, 3, 1}, {kRight * 20.f, 0, 1}}) {
        applied = crashes = 0;
        damage->OnCollisionEnter(OnTheNose(test.velocity, 4));
        EXPECT_EQ(applied, test.applied) << Length(test.velocity);
        EXPECT_EQ(crashes, test.crashes) << Length(test.velocity);
    }
}

TEST_F(VehicleDamage, OnlyAMuchLighterBodyHitsSofter) {
    float massFactor = 0.f;
    damage->OnDamageAction.Connect(car, [&](const DamageData& data) { massFactor = data.MassFactor; });
    // Both rows fit five times the share of the car's mass: 0.04 gives 0.2, and 0.2 gives the full
    // 1.
    for (const auto& [share, factor] : {std::pair{0.04f, 0.2f}, {0.2f, 1.f}}) {
        Collision collision = OnTheNose(kBack * 10.f);
        // The crate stands far from the car and never touches it; it only lends its mass to the
        // collision.
        collision.rigidbody = AddCrate({50, 1, 0}, {.mass = car->RB().Mass() * share});
        damage->OnCollisionEnter(collision);
        EXPECT_NEAR(massFactor, factor, 1e-4f);
    }
}

TEST_F(VehicleDamage, AVehicleWithoutMeshesStillWearsItsParts) {
    CarController& bare = AddCar({20, 0, 0}, [](CarController& made) {
        // Ignoring the car's own transform leaves the controller without a mesh to deform, which
        // it logs while the engine still wears.
        content::AddCarDamage(made, {0.f, 0.6f, 1.5f})
            .IgnoreFindInChildsMeshesAndColliders.emplace_back(made.transform());
    });
    PlayFrames(1);
    Collision collision = OnTheNose(kBack * 20.f);
    // The made-up contact belongs to a car at the origin, so it is moved to where this one stands.
    collision.contacts[0].point.x = 20.f;
    bare.object().Get<VehicleDamageController>()->OnCollisionEnter(collision);
    EXPECT_TRUE(Logged("DeformMeshes not found"));
    EXPECT_THAT(bare.EngineHealth(), testing::AllOf(testing::Gt(0.f), testing::Lt(1.f)));
}

}  // namespace
