/*
 * Makes the player's car skid, raise dust, take impacts and lose engine health, and checks which
 * trails and particles show. Skid marks are pooled, so the tests count the marks showing apart
 * from all marks made to tell reuse from creation. Slip and dust particles come from the ground
 * configuration, while impact and engine smoke belong to the car's CarVFX.
 */
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "shell/settings/Parameters.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/effects/CarVFX.h"
#include "vehicle/ground/GroundDetection.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

struct VehicleEffects : PlayerAtTheWheel {
    // Must stay ahead of `effects`, which is looked up among the car's children and exists only
    // once this builder has added it.
    CarController& car = GetIn([](CarController& made) {
        content::AddCarDamage(made, kForward);
        content::AddCarEffects(made, {{0.4f, 0.3f, -1.9f}}, kForward);
    });
    CarVFX& effects = *car.object().GetInChildren<CarVFX>();

    void Skid(float seconds) {
        Launch(car, 20.f);
        Hold(Key::Space, seconds);
    }
    // Inactive objects are left out here, so expired marks waiting in the pool don't count;
    // MarksMade includes them.
    static std::size_t MarksShowing() { return Scenes::FindAll<TrailRenderer>().size(); }
    static std::size_t MarksMade() { return Scenes::FindAll<TrailRenderer>(Inactive::Include).size(); }
};

TEST_F(VehicleEffects, LockedWheelsSmokeAndLeaveMarksThatStayThenAreReused) {
    Skid(1.f);
    EXPECT_FALSE(GroundDetection::GetDefaultGroundConfig()->SlipParticles->Particles().empty());
    // While a wheel slips, its mark is a child of that wheel.
    const Ref<TrailRenderer> mark = car.Wheels[2]->object().GetInChildren<TrailRenderer>();
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->transform().Position().y, 0.05f, 0.03f);

    Play(2.f);
    const Vec3 end = mark->transform().Position();
    Play(1.f);
    // Once the skid is over the mark must stay where it ended instead of travelling on with the
    // wheel.
    EXPECT_EQ(mark->transform().Position(), end);
    EXPECT_GT(mark->PointCount(), 10);

    // After its full lifetime no mark shows any more, and the second skid must manage with those
    // already made.
    Play(mark->time);
    EXPECT_EQ(MarksShowing(), 0u);
    const std::size_t made = MarksMade();
    Skid(1.f);
    EXPECT_EQ(MarksMade(), made);
}

TEST_F(VehicleEffects, AResetInMidSkidNeverGivesTwoWheelsOneMark) {
    Skid(1.f);
    const std::size_t marksOfOneSkid = MarksShowing();
    car.ResetVehicle();
    // Waits out the trail's lifetime, so that the marks cut short by the reset are back in the
    // pool before the next skid draws from it.
    Play(effects.TrailRef->time + 2.f);
    Skid(1.f);
    Play(2.f);
    Skid(1.f);
    // The marks of the second skid still show, so the third must add at least one for each rear
    // wheel.
    EXPECT_GE(MarksShowing(), marksOfOneSkid + 2) << "a mark that is in the pool twice is taken while it shows";
    for (const int rear : {2, 3}) EXPECT_TRUE(car.Wheels[rear]->object().GetInChildren<TrailRenderer>());
}

TEST_F(VehicleEffects, DesertDustFollowsTheGraphicsSetting) {
    // 2 high around y = -0.99, the block has its top at 0.01, just above the lot, so the wheels
    // stand on desert.
    AddBlock({0, -0.99f, 0}, {500, 2, 500}).object().Add<ObjectGroundEntity>(GroundType::Desert);
    const ParticleSystem& dust = *GroundDetection::GetGroundConfig(GroundType::Desert)->IdleParticles;
    // 0 has to come first, because dust left over from the other setting would spoil the check for
    // none.
    for (const int setting : {0, 2}) {
        KorvelStudios::GraphicsParameters::DustParticles = setting;
        Launch(car, 15.f);
        EXPECT_EQ(dust.Particles().empty(), setting == 0);
    }
}

TEST_F(VehicleEffects, ImpactsPickTheirParticlesByStrengthAndKeepTheirDistance) {
    const auto& light = effects.CollisionParticlesList.front();
    // The wall is created once, with the lambda, and shared by all hits. It stands far away, since
    // the collision is handed over directly.
    const auto hit = [&, &wall = AddBlock({50, 0, 0}, kOne)](float speed) {
        car.CollisionAction(car,
                            {.collider = wall, .relativeVelocity = kBack * speed, .contacts = {{kForward, kBack}}});
    };
    // The limit itself no longer belongs to the light entry, so a hit of exactly this strength
    // gets the default particles.
    hit(light.MaxMagnitudeCollision);
    EXPECT_FALSE(effects.DefaultCollisionParticles->Particles().empty());
    Play(0.05f);
    // 0.05 seconds after the first hit this one is swallowed; the same hit at 0.15 seconds comes
    // through.
    hit(1.f);
    EXPECT_TRUE(light.Particles->Particles().empty());
    Play(0.1f);
    hit(1.f);
    EXPECT_FALSE(light.Particles->Particles().empty());
}

TEST_F(VehicleEffects, TheEngineSmokesByItsHealth) {
    const auto smokes = [&] {
        return std::vector{effects.EngineHealth75Particles->IsPlaying(), effects.EngineHealth50Particles->IsPlaying(),
                           effects.EngineHealth25Particles->IsPlaying()};
    };
    DamageableObject& engine = *car.EngineDamageableObject;
    // The flags are for 75, 50 and 25. The first smoke stops when the second starts, but the
    // second goes on beside the third.
    const std::pair<float, std::vector<bool>> stages[] = {
        {0.8f, {0, 0, 0}}, {0.6f, {1, 0, 0}}, {0.4f, {0, 1, 0}}, {0.2f, {0, 1, 1}}};
    for (const auto& [health, expected] : stages) {
        // Turns the wanted health into the damage still missing: from 0.8 down to 0.6 that is 0.2
        // of InitHealth. The stages must therefore descend, as damage can't raise health.
        engine.SetDamage(engine.Health - health * engine.InitHealth());
        EXPECT_EQ(smokes(), expected) << health;
    }
    engine.RestoreObject();
    EXPECT_EQ(smokes(), std::vector(3, false));
}

}  // namespace
