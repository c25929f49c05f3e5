#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace kits {

/// The note of an engine, made by bending and blending loops taken at a few speeds, on and off the throttle.
class EngineSound final : public engine::Component {
public:
    struct Layer {
        float rpm = 0.f;  ///< at which both clips play unbent
        engine::AudioClipPtr onLoad, offLoad;
    };
    struct Settings {
        std::vector<Layer> layers;            ///< slowest first
        engine::AudioClipPtr revLimiterClip;  ///< optional: a stutter laid over the top of the rev range
        engine::AudioClipPtr reverseClip;     ///< optional: the whine of the reverse gear
        bool useRpmLimit = true;
        float idleVolume = 0.4f, fullVolume = 0.9f;
        float offLoadVolume = 0.6f;  ///< as a share
        float spatialBlend = 1.f;
        engine::AudioMixerPtr mixer;  ///< the one that owns the group
        engine::AudioGroupPtr group;
    };
    /// Set these as often as they change.
    struct Inputs {
        float rpm = 0.f;
        float rpmLimit = 7000.f;
        bool throttlePressed = false;
        bool shifting = false;
        bool reversing = false;
        float roadSpeed = 0.f, maxRoadSpeed = 300.f;  ///< in one unit
        float pitchMultiplier = 1.f;
        bool interior = false;  ///< heard from inside, and so from all round
    };

    Settings settings;
    Inputs inputs;

    /// Empty without a clip, and until the first frame.
    const engine::Ref<engine::AudioSource>& RevLimiterSource() const { return revLimiter_; }

private:
    struct LayerSources {
        engine::Ref<engine::AudioSource> onLoad, offLoad;
    };

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

    engine::Ref<engine::AudioSource> AddLoop(const engine::AudioClipPtr& clip);
    /// 1 at the layer's own speed, falling to 0 at its neighbours'.
    float LayerShare(std::size_t layer) const;
    void Drive(engine::AudioSource& source, float volume, float pitch) const;

    std::vector<LayerSources> layers_;
    engine::Ref<engine::AudioSource> revLimiter_, reverse_;
    float rpm_ = 0.f, load_ = 0.f;  ///< smoothed
};

}  // namespace kits
