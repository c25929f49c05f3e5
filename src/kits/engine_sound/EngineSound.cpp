/*
 * Plays a set of loops side by side and sets their volume and pitch every frame from smoothed revs
 * and throttle. Start makes a silent source for each clip, and LateUpdate smooths the inputs
 * before it drives the sources. The sources are matched to the layers by index, so the list of
 * layers must keep its length and order after Start.
 */
#include "kits/engine_sound/EngineSound.h"

#include "engine/core/SceneObject.h"

namespace kits {

using namespace engine;

namespace {

// Per second. The revs come in physics steps, which would be heard as a staircase.
constexpr float kRpmSmoothing = 25.f, kLoadSpeed = 7.f;
/// An engine that turns more slowly is dying, and fades out.
constexpr float kStallRpm = 500.f;
// With a limit of 7000 the stutter fades in from 6510 and is full at 6790.
constexpr float kLimiterFrom = 0.93f, kLimiterFull = 0.97f;  // of the limit
constexpr float kReverseTopSpeed = 0.15f;                    // of the road speed
constexpr float kReverseVolume = 0.5f;

}  // namespace

void EngineSound::Start() {
    for (const Layer& layer : settings.layers) layers_.push_back({AddLoop(layer.onLoad), AddLoop(layer.offLoad)});
    if (settings.revLimiterClip) revLimiter_ = AddLoop(settings.revLimiterClip);
    if (settings.reverseClip) reverse_ = AddLoop(settings.reverseClip);
}

Ref<AudioSource> EngineSound::AddLoop(const AudioClipPtr& clip) {
    AudioSource& source = object().Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.volume = 0.f;
    source.group = settings.group;
    return source;
}

// Stops every audio source on the object, whoever added it. With the revs back at 0 the volume is
// 0 too, so the engine fades in afresh when it is switched on again.
void EngineSound::OnDisable() {
    for (const auto& source : object().GetAll<AudioSource>()) source->Stop();
    rpm_ = load_ = 0.f;
}

// With layers at 1000 and 3000, revs of 1500 give shares of 0.75 and 0.25. Below the first layer
// and above the last, that layer keeps the full share. This needs the speeds in rising order,
// without duplicates.
float EngineSound::LayerShare(std::size_t layer) const {
    const std::vector<Layer>& layers = settings.layers;
    const float own = layers[layer].rpm;
    if (rpm_ < own) return layer == 0 ? 1.f : InverseLerp(layers[layer - 1].rpm, own, rpm_);
    return layer + 1 == layers.size() ? 1.f : InverseLerp(layers[layer + 1].rpm, own, rpm_);
}

void EngineSound::Drive(AudioSource& source, float volume, float pitch) const {
    constexpr float kSilent = 1e-3f;
    source.volume = volume;
    source.pitch = pitch;
    source.spatialBlend = inputs.interior ? 0.f : settings.spatialBlend;
    // Acts only on a change, since calling Play every frame could restart the loop. Sources too
    // quiet to hear are stopped.
    if ((volume > kSilent) != source.IsPlaying()) volume > kSilent ? source.Play() : source.Stop();
}

void EngineSound::LateUpdate() {
    rpm_ = Lerp(rpm_, inputs.rpm, kRpmSmoothing * Time::Delta());
    load_ = MoveTowards(load_, inputs.throttlePressed && !inputs.shifting ? 1.f : 0.f, kLoadSpeed * Time::Delta());

    const float revs = InverseLerp(0.f, inputs.rpmLimit, rpm_);
    const float volume = Lerp(settings.idleVolume, settings.fullVolume, revs) * Clamp01(rpm_ / kStallRpm);
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        // The root keeps the power level while one layer gives way to the next.
        const float level = volume * std::sqrt(LayerShare(i));
        // A loop taken at 1000 plays at 1.5 times its speed when the revs are 1500.
        const float pitch = rpm_ / settings.layers[i].rpm * inputs.pitchMultiplier;
        Drive(*layers_[i].onLoad, level * load_, pitch);
        Drive(*layers_[i].offLoad, level * (1.f - load_) * settings.offLoadVolume, pitch);
    }
    if (revLimiter_)
        Drive(*revLimiter_, settings.useRpmLimit ? InverseLerp(kLimiterFrom, kLimiterFull, revs) * load_ : 0.f, 1.f);
    if (reverse_) {
        // With a top road speed of 300 the whine is full from 45; at 22.5 it has a volume of 0.25
        // and a pitch of 1.05.
        const float speed =
            inputs.reversing ? InverseLerp(0.f, inputs.maxRoadSpeed * kReverseTopSpeed, inputs.roadSpeed) : 0.f;
        Drive(*reverse_, speed * kReverseVolume, Lerp(0.5f, 1.6f, speed));
    }
}

}  // namespace kits
