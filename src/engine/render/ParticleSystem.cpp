/*
 * Simulates particles in world space and draws each as one quad. Play starts the clock and emits
 * the burst; LateUpdate then ages, moves and removes particles before it emits what the rate asks
 * for, and at the end of the duration plays again or stops. Stopping ends only the emission, so
 * the living particles go on until their lifetime is over. Submit works from the list as it stands
 * and changes no particle.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/FlatMaterials.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
/// Particles fade out between these distances from the camera, in their own sizes, rather than fill the screen.
constexpr float kGoneAt = 0.6f, kWholeAt = 2.f;
/// After glass and skid marks.
constexpr int kOrder = 10;

/// Apart from the game's stream, so that what is in view cannot change what happens.
Random looks(7);

float Draw(ParticleSystem::Range range) {
    return looks.Range(range.min, range.max);
}

Vec3 DirectionInCone(float degrees) {
    // Drawing the height evenly, not the angle, spreads directions evenly over the sphere's cap.
    // At 60 degrees it lies between 0.5 and 1 along z; at 180 it covers the whole sphere. The max
    // below guards the root against rounding.
    const float along = looks.Range(std::cos(degrees * kDegToRad), 1.f), around = looks.Range(0.f, 2.f * kPi);
    const float across = std::sqrt(std::max(1.f - along * along, 0.f));
    return {across * std::cos(around), across * std::sin(around), along};
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

// Also runs at each turn of a loop, so the burst repeats. owed_ is kept, and with it the fraction
// of a particle still due.
void ParticleSystem::Play() {
    playing_ = true;
    played_ = 0.f;
    Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    Emit({}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (!ActiveAndEnabled()) return;
    // What does not fit under maxParticles is dropped, not put off.
    for (; count > 0 && int(particles_.size()) < settings.maxParticles; --count) {
        Vec3 position = transform().Position() + looks.InsideUnitSphere() * settings.radius;
        if (settings.box != Vec3(0.f))
            position +=
                Vec3(looks.Range(-0.5f, 0.5f), looks.Range(-0.5f, 0.5f), looks.Range(-0.5f, 0.5f)) * settings.box;
        const Vec3 direction = transform().TransformDirection(DirectionInCone(settings.coneAngle));
        // value_or has its argument worked out even when a parameter is given, so such particles
        // use up as many random numbers as others.
        particles_.push_back({.position = params.position.value_or(position),
                              .velocity = params.velocity.value_or(direction * Draw(settings.speed)),
                              .color = params.color.value_or(settings.color),
                              .size = params.size.value_or(Draw(settings.size)),
                              .roll = looks.Range(0.f, 2.f * kPi),
                              .age = 0.f,
                              .lifetime = params.lifetime.value_or(Draw(settings.lifetime))});
    }
}

void ParticleSystem::LateUpdate() {
    if (particles_.empty() && !playing_) return;
    const float delta = Time::Delta();
    // Stays between 0 and 1 however long the frame, so drag slows a particle but cannot turn it
    // round. A drag of 2 over 0.1 s keeps 1 / 1.2, about 0.83.
    const float kept = 1.f / (1.f + settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = (particle.velocity + kDown * (kGravity * settings.gravity * delta)) * kept;
        particle.position += particle.velocity * delta;
    }
    // Comes before the emission below, so that the dead make room under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;

    // Carries fractions from frame to frame: at 30 a second and 0.05 s, 1.5 are owed, 1 is emitted
    // and 0.5 waits, so the next frame emits 2.
    owed_ += settings.rate * delta;
    const int due = int(owed_);
    owed_ -= float(due);
    Emit(due);
    played_ += delta;
    if (played_ >= settings.duration) settings.loop ? Play() : Stop();
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    // Uses the largest size of the particle's whole life, whether it grows or shrinks.
    for (const Particle& particle : particles_)
        bounds.Add(Bounds::Around(particle.position, Vec3(particle.size * std::max(settings.growth, 1.f))));
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
    const Viewpoint& view = list.View();
    if (view.shadowPass) return;
    const Material& material = ShareFlatMaterial(material_, {settings.texture ? settings.texture : Texture::SoftDisc(),
                                                             settings.blend, kOrder, settings.blend == Blend::Alpha});

    for (const Particle& particle : particles_) {
        const float life = particle.lifetime > 0.f ? particle.age / particle.lifetime : 1.f;
        const float size = particle.size * Lerp(1.f, settings.growth, life);
        Color color = particle.color * settings.colorOverLife.Evaluate(life) * tint;
        // A particle of size 0.5 is gone at 0.3 m from the eye, half faded at 0.65 m and whole at
        // 1 m.
        color.a *= InverseLerp(kGoneAt * size, kWholeAt * size, Distance(view.eye, particle.position));
        if (color.a <= 0.f) continue;

        const Vec3 at = particle.position + kUp * (size * settings.lift);
        // Drawn out along its travel in the world, and turned about that line to face the eye, so that one coming
        // straight at the eye still shows its length in perspective.
        const Vec3 travel = (particle.velocity - settings.viewerVelocity) * settings.stretch;
        const Vec3 facing = Cross(travel, at - view.eye);
        // Without travel, or with travel straight along the line of sight, the cross product gives
        // no direction to normalize. Such a particle is drawn as a plain quad facing the view,
        // turned by its roll.
        const bool stretched = SqrLength(travel) > 1e-6f && SqrLength(facing) > 1e-12f;
        const Vec3 heading =
            stretched ? Normalized(travel) : view.up * std::cos(particle.roll) + view.right * std::sin(particle.roll);
        const Vec3 across = stretched ? Normalized(facing) : Cross(heading, view.forward);
        // Half extents. At 10 m/s with a stretch of 0.05 s, travel is 0.5 m, so a particle of size
        // 0.1 becomes 0.6 m long and stays 0.1 m wide.
        const Vec3 up = (heading * size + (stretched ? travel : Vec3(0.f))) * 0.5f, right = across * (size * 0.5f);
        list.AddQuad(material, {at - right - up, at - right + up, at + right + up, at + right - up}, color, color);
    }
}

}  // namespace engine
