/*
 * Flies a bare transform past a particle system and checks when lines appear, where they sit and
 * when they stop. The test moves the eye frame by frame, and SpeedLines has to react to that
 * movement.
 */
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "media_tools/visual/SpeedLines.h"
#include "shell/settings/Parameters.h"
#include "support/Play.h"

using namespace engine;

namespace {

TEST(SpeedLines, LinesComeAtSpeedWrapRoundTheCameraAndStopWithTheSetting) {
    SceneObject& eye = SceneObject::Create("eye");
    Ref<ParticleSystem> made;
    Assemble([&] {
        SceneObject& object = SceneObject::Create("lines");
        auto& system = object.Add<ParticleSystem>();
        system.settings.playOnEnable = false;
        // With no speed of their own and a life longer than the whole flight, lines change place
        // relative to the eye through its movement and the wrapping.
        system.settings.lifetime = {10.f};
        system.settings.speed = {0.f};
        auto& lines = object.Add<SpeedLines>();
        lines.ParticleSystem = system;
        lines.camera = eye.transform();
        made = system;
    });
    ParticleSystem& particles = *made;

    const auto fly = [&](float metresPerSecond, float seconds) {
        for (float flown = 0.f; flown < seconds; flown += test::kFrame) {
            // The eye moves before the frame is played, so that frame already sees the new
            // position.
            eye.transform().SetPosition(eye.transform().Position() + kForward * (metresPerSecond * test::kFrame));
            test::PlayFrames(1);
        }
    };
    fly(15.f, 1.f);  // slower than 22 m/s
    EXPECT_TRUE(particles.Particles().empty());
    fly(33.f, 1.f);  // 120 km/h
    ASSERT_FALSE(particles.Particles().empty());
    for (const auto& line : particles.Particles()) {
        const Vec3 offset = line.position - eye.transform().Position();
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), 14.1f) << axis;
    }

    // One left far behind comes round to the front.
    particles.MutableParticles().front().position = eye.transform().Position() + kBack * 15.f;
    test::PlayFrames(1);
    // Wrapping shifts a line by 24 m: from 15 m behind it lands 9 m ahead.
    EXPECT_NEAR(particles.Particles().front().position.z - eye.transform().Position().z, 15.f * -1.f + 24.f, 0.6f);

    KorvelStudios::GraphicsParameters::speedFx = false;
    // The same speed produced lines above, so the setting is what stops them here.
    fly(33.f, 0.5f);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
