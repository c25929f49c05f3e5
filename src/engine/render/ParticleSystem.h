#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

/// Camera-facing puffs that move in world space, on game time. Systems that look alike share a draw call. Large ones
/// cost a software renderer dearly: keep them few.
class ParticleSystem final : public Renderer {
public:
    /// Each particle draws a value between the two.
    struct Range {
        float min = 0.f, max = min;
    };
    struct Settings {
        float rate = 0.f;  ///< particles a second while playing
        int burst = 0;     ///< particles at each Play
        float duration = 1.f;
        bool loop = true;
        bool playOnEnable = true;
        int maxParticles = 100;

        Range lifetime{1.f};     ///< seconds
        Range speed{1.f};        ///< m/s, along the object's forward axis
        Range size{0.5f};        ///< metres
        float coneAngle = 20.f;  ///< degrees off the axis; 180 is every way
        float radius = 0.f;      ///< metres around the object
        Vec3 box{0.f};           ///< metres: anywhere in a box this size round the object, in the world's axes
        Color color = kWhite;

        Gradient colorOverLife{{{0.f, kWhite}, {1.f, kWhite.WithAlpha(0.f)}}};  ///< multiplies the colour
        float growth = 1.f;   ///< the size at death over the size at birth
        float gravity = 0.f;  ///< 1 falls freely; below 0 rises
        float drag = 0.f;     ///< per second
        float stretch = 0.f;  ///< seconds of travel that a particle is drawn out over: sparks
        /// m/s of whoever watches: particles are drawn out as if they moved the other way, for lines that rush past.
        Vec3 viewerVelocity{0.f};

        float lift = 0.f;  ///< sizes that it is drawn above its place, so that the ground does not cut it off

        std::shared_ptr<Texture> texture;  ///< none: a soft disc
        Blend blend = Blend::Alpha;        ///< blended ones darken with the night; additive ones shine
    };
    /// What is left out comes from the settings.
    struct EmitParams {
        std::optional<Vec3> position, velocity;
        std::optional<float> size, lifetime;
        std::optional<Color> color;
    };
    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, roll, age, lifetime;
    };

    Settings settings;

    void Play();
    /// Living particles live on.
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    void Emit(const EmitParams& params, int count = 1);
    const std::vector<Particle>& Particles() const { return particles_; }
    /// The living particles, to be moved about.
    std::vector<Particle>& MutableParticles() { return particles_; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    int ExecutionOrder() const override { return 1000; }
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Particle> particles_;
    MaterialPtr material_;
    float played_ = 0.f, owed_ = 0.f;
    bool playing_ = false;
};

}  // namespace engine
