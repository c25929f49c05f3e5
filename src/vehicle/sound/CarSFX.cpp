/*
 * Sets the car's continuous sounds from its state each frame and plays single clips on events such
 * as a backfire or an engine start. Start decides once which sources take part and builds the
 * engine layers, one per clip; Update then handles only those. While the engine runs, the layers
 * share one pitch and are crossfaded by engine speed; once it is off, only the lowest winds down.
 */
#include "vehicle/sound/CarSFX.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "vehicle/body/CarController.h"

namespace Vantor {

using namespace engine;

namespace {

// As shares of the rev range.
constexpr float kLayerFadeIn = 0.2f, kLayerFadeOut = 0.3f;

// The blow-off needs turbo above the first value while the throttle is below the second or a gear
// change is under way.
constexpr float kBlowOffTurbo = 0.2f, kBlowOffThrottle = 0.2f;

}  // namespace

void CarSFX::Start() {
    VehicleSFX::Start();
    car_ = vehicle_.As<CarController>();
    if (!car_) {
        Log::Error("[{}] CarSFX without CarController in parent", object().Name());
        return SetEnabled(false);
    }
    hasBoost_ = car_->Engine.EnableBoost && IsUsable(BoostSource);
    hasTurbo_ = car_->Engine.EnableTurbo && IsUsable(TurboSource);
    hasWind_ = IsUsable(SpeedWindSource);
    // Update does not touch a source whose flag is false, so one that is already playing has to be
    // stopped here.
    if (BoostSource && !hasBoost_) BoostSource->Stop();
    if (TurboSource && !hasTurbo_) TurboSource->Stop();
    if (hasWind_) SpeedWindSource->Stop();
    if (useEngineSound && IsUsable(EngineSourceRef)) BuildEngineLayers();

    car_->BackFireAction.Connect(this, &CarSFX::OnBackFire);
    car_->OnStartEngineAction.Connect(this, [this](float) { PlayOnEngine(StartEngineClip); });
    car_->OnStopEngineAction.Connect(this, [this] { PlayOnEngine(StopEngineClip); });
}

void CarSFX::BuildEngineLayers() {
    AudioSource& pattern = *EngineSourceRef;
    engineSources_.clear();
    for (const AudioClipPtr& clip : {LowEngineClip, MediumEngineClip, HighEngineClip}) {
        if (!clip) continue;
        // A clip the pattern already holds stays on the pattern; any other gets a clone next to
        // it.
        AudioSource& layer =
            clip == pattern.clip ? pattern : *Clone(pattern.object(), pattern.transform().Parent()).Get<AudioSource>();
        layer.clip = clip;
        layer.transform().SetAsLastSibling();
        layer.object().SetName(fmt::format("Engine source ({})", engineSources_.size()));
        layer.Play();
        engineSources_.emplace_back(layer);
    }
    // The ranges have to match the number of layers, since LayerVolume indexes them by layer. A
    // single layer keeps the default of 1.
    if (engineSources_.size() == 3) engineSourcesRanges_ = {0.3f, 0.6f, 1.f};
    if (engineSources_.size() == 2) engineSourcesRanges_ = {0.3f, 1.f};

    if (engineSources_.empty()) {
        engineSources_.emplace_back(pattern);
    } else if (std::ranges::find(engineSources_, EngineSourceRef) == engineSources_.end()) {
        // The pattern holds none of the clips and only served for cloning. EngineSourceRef moves
        // to the lowest layer, so PlayOnEngine still has a source.
        Destroy(pattern.object());
        EngineSourceRef = engineSources_.front();
    }
    if (!car_->EngineIsOn()) {
        for (const auto& layer : engineSources_) layer->pitch = 0.f;
    }
}

void CarSFX::Update() {
    VehicleSFX::Update();
    if (hasBoost_) SetPlaying(*BoostSource, car_->InBoost());
    if (hasTurbo_) UpdateTurbo();
    if (!engineSources_.empty()) car_->EngineIsOn() ? UpdateRunningEngine() : UpdateStoppedEngine();
    if (hasWind_) UpdateWind();
}

float CarSFX::LayerVolume(std::size_t layer, float rpmShare) const {
    const std::vector<float>& ranges = engineSourcesRanges_;
    if (layer > 0 && rpmShare < ranges[layer - 1])
        return Clamp01((rpmShare - ranges[layer - 1] + kLayerFadeIn) / kLayerFadeIn);
    return Clamp01((ranges[layer] + kLayerFadeOut - rpmShare) / kLayerFadeOut);
}

void CarSFX::UpdateRunningEngine() {
    const float rpmShare = InverseLerp(car_->MinRPM(), car_->MaxRPM(), car_->EngineRPM());
    for (std::size_t i = 0; i < engineSources_.size(); ++i) {
        AudioSource& layer = *engineSources_[i];
        layer.pitch = Lerp(MinEnginePitch, MaxEnginePitch, rpmShare);
        // A lone layer has nothing to crossfade with, so its volume stays as it was set up.
        if (engineSources_.size() == 1) continue;
        layer.volume = LayerVolume(i, rpmShare);
        SetPlaying(layer, !Approximately(layer.volume, 0.f));
    }
}

void CarSFX::UpdateStoppedEngine() {
    const float pitch = MinEnginePitch * InverseLerp(0.f, car_->MinRPM(), car_->EngineRPM());
    AudioSource& lowest = *engineSources_.front();
    // The pitch changes by at most 1 per second, so a drop from 0.5 to 0 takes half a second.
    lowest.pitch = MoveTowards(lowest.pitch, pitch, Time::Delta());
    for (const auto& layer : std::span(engineSources_).subspan(1)) {
        layer->pitch = pitch;
        SetPlaying(*layer, false);
    }
}

void CarSFX::PlayOnEngine(const AudioClipPtr& clip) {
    if (EngineSourceRef) EngineSourceRef->PlayOneShot(clip);
}

void CarSFX::UpdateTurbo() {
    const float turbo = car_->CurrentTurbo();
    TurboSource->volume = Clamp01(turbo) * MaxTurboVolume;
    TurboSource->pitch = Lerp(MinTurboPith, MaxTurboPith, turbo);
    const bool throttleClosed = car_->CurrentAcceleration() < kBlowOffThrottle || car_->InChangeGear();
    if (turbo > kBlowOffTurbo && throttleClosed && Time::RealNow() - lastBlowOffTime_ > MinTimeBetweenBlowOffSounds) {
        // With MaxBlowOffVolume at 0.5, a turbo of 0.8 plays the clip at 0.4.
        PlayEffect(TurboBlowOffClip, MaxBlowOffVolume * turbo);
        lastBlowOffTime_ = Time::RealNow();
    }
}

void CarSFX::UpdateWind() {
    AudioSource& wind = *SpeedWindSource;
    if (!car_->IsPlayerVehicle) return SetPlaying(wind, false);
    // With the default settings, a speed of 60 lies halfway between 20 and 100, which gives volume
    // 0.5 and pitch 0.95.
    wind.volume = InverseLerp(WindSoundStartSpeed, WindSoundMaxSpeed, car_->CurrentSpeed());
    wind.pitch = Lerp(WindSoundStartPitch, WindSoundMaxPitch, wind.volume);
    // Falling back to volume 0 does not stop the source; it runs on unheard while the car stays
    // the player's.
    if (wind.volume > 0.f) SetPlaying(wind, true);
}

void CarSFX::OnBackFire() {
    if (!BackFireClips.empty()) PlayEffect(Random::Shared().Pick(BackFireClips));
}

void CarSFX::PlayHorn() {
    if (hornSource) hornSource->Play();
}

}  // namespace Vantor
