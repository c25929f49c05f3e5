#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "vehicle/damage/GlassDO.h"
#include "vehicle/ground/GroundConfig.h"

namespace Vantor {

class VehicleController;

/// What any vehicle sounds like: tyres, knocks, hits, scrapes and glass. Sits on a child of the vehicle. A missing clip
/// or source silences only its own sound.
class VehicleSFX : public engine::Component {
public:
    using GlassShardsType = Vantor::GlassShardsType;

    struct GroundSound {
        Vantor::GroundType GroundType = Vantor::GroundType::Default;
        engine::AudioClipPtr IdleGroundClip, SlipGroundClip;  ///< rolling and skidding loops
        float pitch = 1.f;
    };
    /// The first rule that fits a contact gives its clip.
    struct ColissionEvent {
        engine::AudioClipPtr AudioClip;
        engine::LayerMask CollisionMask = engine::kAllLayers;
        float MinMagnitudeCollision = 0.f;                ///< m/s, included
        float MaxMagnitudeCollision = engine::kInfinity;  ///< excluded
    };

    float LowSuspensionForce = 0.2f, MediumSuspensionForce = 0.4f, HighSuspensionForce = 0.6f;
    engine::AudioClipPtr LowSuspensionClip, MediumSuspensionClip, HighSuspensionClip;
    float MinTimeBetweenSuspensionSounds = 0.2f;

    engine::Ref<engine::AudioSource> WheelsEffectSourceRef;  ///< the pattern for each ground's source
    float GroundVolume = 1.f;
    std::vector<GroundSound> GroundSounds;  ///< the first stands in for grounds that have none

    float MinTimeBetweenCollisions = 0.1f;
    float DefaultMagnitudeDivider = 20.f;  ///< m/s that give full volume
    engine::AudioClipPtr DefaultCollisionClip;
    std::vector<ColissionEvent> CollisionEvents;

    engine::Ref<engine::AudioSource> FrictionEffectSourceRef;  ///< the pattern for each scrape's source
    float PlayFrictionTime = 0.5f;                             ///< seconds that a scrape takes to fade
    engine::AudioClipPtr DefaultFrictionClip;
    std::vector<ColissionEvent> FrictionEvents;

    engine::AudioClipPtr EasyShardsClip, MediumShardsClip, HardShardsClip;
    engine::Ref<engine::AudioSource> OtherEffectsSource;  ///< for one-shots

    void PlayCollisionSound(VehicleController& vehicle, const engine::Collision& collision);
    void PlayCollisionStayAction(VehicleController& vehicle, const engine::Collision& collision);
    void PlayGlassShards(GlassShardsType shardsType, engine::Vec3 position);

    /// Makes the vehicle the place where the player hears from.
    void AddStudioListiner();
    void RemoveStudioListiner();

protected:
    void Start() override;
    void Update() override;

    static bool IsUsable(const engine::Ref<engine::AudioSource>& source);
    static void SetPlaying(engine::AudioSource& source, bool playing);
    void PlayEffect(const engine::AudioClipPtr& clip, float volume = 1.f);

    engine::Ref<VehicleController> vehicle_;

private:
    struct WheelSound {
        GroundSound sound;
        engine::Ref<engine::AudioSource> source;
        float slip = 0.f;  ///< the largest on this ground, in this frame
        int wheelsCount = 0;
    };
    struct FrictionSoundData {
        engine::Ref<engine::AudioSource> source;
        double lastFrictionTime = 0;
    };
    static constexpr double kNever = -engine::kInfinity;

    void FixedUpdate() override;
    void OnDestroy() override;

    void SetUpGroundSounds();
    void SetUpScrapes();
    WheelSound& WheelSoundOf(GroundType type);
    void UpdateGroundSounds();
    void UpdateScrapes();
    void PlayKnock(float measure);
    float SpeedFactor() const;

    std::map<GroundType, WheelSound> wheelSounds_;
    std::vector<FrictionSoundData> frictionSounds_;
    bool hasGroundSounds_ = false;
    double startTime_ = 0;
    double lastCollisionTime_ = kNever;
    std::array<double, 3> lastKnockTimes_{kNever, kNever, kNever};
    std::map<GlassShardsType, double> lastShardsTimes_;
};

}  // namespace Vantor
