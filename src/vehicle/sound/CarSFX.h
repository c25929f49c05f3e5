#pragma once

#include "vehicle/sound/VehicleSFX.h"

namespace Vantor {

class CarController;

/// Adds what a driven car sounds like: engine, turbo, boost, backfire, wind and horn.
class CarSFX final : public VehicleSFX {
public:
    /// The pattern for the engine's layers, on an object of its own. It also plays the start and the stop.
    engine::Ref<engine::AudioSource> EngineSourceRef;
    engine::AudioClipPtr StartEngineClip, StopEngineClip;
    engine::AudioClipPtr LowEngineClip, MediumEngineClip, HighEngineClip;
    bool useEngineSound = true;  ///< false where something else makes the engine's note
    float MinEnginePitch = 0.5f, MaxEnginePitch = 1.5f;

    engine::Ref<engine::AudioSource> TurboSource;
    engine::AudioClipPtr TurboBlowOffClip;
    float MaxBlowOffVolume = 0.5f;
    float MinTimeBetweenBlowOffSounds = 1.f;
    float MaxTurboVolume = 0.5f;
    float MinTurboPith = 0.5f, MaxTurboPith = 1.5f;

    engine::Ref<engine::AudioSource> BoostSource;
    std::vector<engine::AudioClipPtr> BackFireClips;

    engine::Ref<engine::AudioSource> SpeedWindSource;
    float WindSoundStartSpeed = 20.f, WindSoundMaxSpeed = 100.f;  ///< m/s
    float WindSoundStartPitch = 0.4f, WindSoundMaxPitch = 1.5f;

    engine::Ref<engine::AudioSource> hornSource;
    /// For the car's doors to play.
    engine::AudioClipPtr openTrunkClip, closeTrunkClip;
    engine::Ref<engine::AudioSource> TrunkSource;

    void PlayHorn();
    /// From low to high engine speed.
    const std::vector<engine::Ref<engine::AudioSource>>& EngineSources() const { return engineSources_; }

private:
    void Start() override;
    void Update() override;

    void BuildEngineLayers();
    void PlayOnEngine(const engine::AudioClipPtr& clip);
    float LayerVolume(std::size_t layer, float rpmShare) const;
    void UpdateRunningEngine();
    void UpdateStoppedEngine();
    void UpdateTurbo();
    void UpdateWind();
    void OnBackFire();

    engine::Ref<CarController> car_;
    std::vector<engine::Ref<engine::AudioSource>> engineSources_;
    std::vector<float> engineSourcesRanges_{1.f};  ///< up to which share of the rev range each layer is at full volume
    bool hasBoost_ = false, hasTurbo_ = false, hasWind_ = false;
    double lastBlowOffTime_ = -engine::kInfinity;
};

}  // namespace Vantor
