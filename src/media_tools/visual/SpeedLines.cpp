/*
 * Keeps a cube of particles centred on the followed camera and plays them while that camera moves
 * fast enough. Each LateUpdate first takes up the camera's position, then measures speed, then
 * wraps the particles. That order matters, because MeasureSpeed and WrapRound both read this
 * object's own transform. Start must have found a particle system, or LateUpdate does nothing.
 */
#include "media_tools/visual/SpeedLines.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "shell/settings/Parameters.h"

using namespace engine;

void SpeedLines::Start() {
    if (!ParticleSystem) ParticleSystem = object().Get<engine::ParticleSystem>();
    if (!ParticleSystem) return;
    ApplyLooks();
    // Derived here, so a value set beforehand is overwritten: a spawnDistance of 12 gives a cube
    // 24 across.
    spawnWidth = 2.f * spawnDistance;
    ParticleSystem->settings.box = Vec3(spawnWidth);
    // Decided once, before LateUpdate fills in `camera`; after that, a null test could no longer
    // tell the two cases apart.
    followMain_ = !camera;
}

void SpeedLines::ApplyLooks() {
    auto& settings = ParticleSystem->settings;
    settings.size = {LinesSize};
    settings.color = Lerp(LinesColor1, LinesColor2, Random::Shared().Value());
    settings.rate = float(LinesCount);
    settings.maxParticles = LinesCount;
    settings.stretch = LinesStretching;
}

void SpeedLines::LateUpdate() {
    if (!ParticleSystem) return;
    if (!KorvelStudios::GraphicsParameters::speedFx) {
        if (ParticleSystem->IsPlaying()) ParticleSystem->Stop();
        // Makes the next frame with the effect on start from a fresh position, so distance covered
        // while it was off is not taken for speed.
        isInitialized = false;
        return;
    }
    // The game changes cameras as the player gets in and out: without one of its own, this follows the main one.
    if (followMain_)
        if (const Ref<Camera> main = Camera::Main()) camera = main->transform();
    if (camera) transform().SetPosition(camera->Position());
    if (!isInitialized) {
        lastpos = transform().Position();
        PositionUpdateTimeRemaining = PositionUpdateDelay;
        isInitialized = true;
    }
    if (UpdateAtRuntime) ApplyLooks();
    MeasureSpeed();
    WrapRound();
}

void SpeedLines::MeasureSpeed() {
    PositionUpdateTimeRemaining -= Time::Delta();
    if (PositionUpdateTimeRemaining > 0.f) return;
    // The remaining time is zero or below here, so the overshoot is added: 0.25 - (-0.01) gives
    // 0.26 seconds.
    const float elapsed = PositionUpdateDelay - PositionUpdateTimeRemaining;
    velocity_ = (transform().Position() - lastpos) / elapsed;
    if (Length(velocity_) < minSpeed) {
        ParticleSystem->Stop();
    } else if (!ParticleSystem->IsPlaying()) {
        ParticleSystem->Play();
    }
    // The lines stand still in the world: they are drawn out by the camera's own motion.
    ParticleSystem->settings.viewerVelocity = velocity_;
    lastpos = transform().Position();
    PositionUpdateTimeRemaining = PositionUpdateDelay;
}

// Shifts a particle by one whole cube width on each axis where it has strayed too far. With a
// spawnDistance of 12 and a margin of 2, an offset of 15 becomes -9, which is well inside the
// opposite limit, so the particle does not flip straight back.
void SpeedLines::WrapRound() {
    const Vec3 centre = transform().Position();
    const float reach = spawnDistance + margin;
    for (engine::ParticleSystem::Particle& particle : ParticleSystem->MutableParticles()) {
        for (int axis = 0; axis < 3; ++axis) {
            const float offset = particle.position[axis] - centre[axis];
            if (offset > reach) particle.position[axis] -= spawnWidth;
            if (offset < -reach) particle.position[axis] += spawnWidth;
        }
    }
}
