/*
 * Plays what a vehicle sounds like on the road: suspension knocks, tyres, hits, scrapes and
 * breaking glass. Start finds the vehicle and sets up each group of sounds whose source is usable.
 * Collision signals start hits and scrapes, FixedUpdate watches the suspension, and Update fades
 * tyre and scrape sounds by speed. Extra sources are added on demand to the object of the pattern
 * source, one per ground type or scrape clip, and kept for reuse. The audio listener sits on the
 * vehicle's object and is switched on and off from outside.
 */
#include "vehicle/sound/VehicleSFX.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/common/Scraping.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kSettlingSeconds = 0.5f;  // a new vehicle drops onto its springs in silence
constexpr float kFullVolumeSpeed = 30.f;  // m/s
constexpr float kSkidSlip = 0.9f;
constexpr float kGroundFadeSpeed = 5.f;
// Fading by Lerp nears zero without quite reaching it, so a source at or below this volume is
// stopped.
constexpr float kSilent = 1e-3f;
constexpr float kLargestDivider = 40.f;
constexpr float kSecondsBetweenShards = 0.5f;

// The first match wins, so the order of the rules counts where they overlap. The lower bound is
// included and the upper is not: with rules for 0 to 5 and 5 to 10, a strength of 5 takes the
// second. Null means that the caller falls back to its default clip.
const VehicleSFX::ColissionEvent* FindRule(const std::vector<VehicleSFX::ColissionEvent>& rules, int layer,
                                           float strength) {
    for (const auto& rule : rules) {
        if (MaskExtentions::LayerInMask(rule.CollisionMask, layer) && strength >= rule.MinMagnitudeCollision &&
            strength < rule.MaxMagnitudeCollision)
            return &rule;
    }
    return nullptr;
}

}  // namespace

bool VehicleSFX::IsUsable(const Ref<AudioSource>& source) {
    return source && source->object().ActiveInHierarchy();
}

// Acts only on a change, so it can be called every frame without starting a playing source again.
void VehicleSFX::SetPlaying(AudioSource& source, bool playing) {
    if (playing != source.IsPlaying()) playing ? source.Play() : source.Stop();
}

void VehicleSFX::PlayEffect(const AudioClipPtr& clip, float volume) {
    if (OtherEffectsSource) OtherEffectsSource->PlayOneShot(clip, volume);
}

// Grows linearly up to full volume speed: 15 m/s gives 0.5, and 30 m/s or more gives 1.
float VehicleSFX::SpeedFactor() const {
    return Clamp01(vehicle_->CurrentSpeed() / kFullVolumeSpeed);
}

void VehicleSFX::Start() {
    vehicle_ = object().GetInParent<VehicleController>();
    if (!vehicle_) {
        Log::Error("[{}] VehicleSFX without VehicleController in parent", object().Name());
        return SetEnabled(false);
    }
    startTime_ = Time::Now();
    // Usability is checked here once; a source that is activated later does not get its sounds
    // connected.
    if (IsUsable(OtherEffectsSource)) vehicle_->CollisionAction.Connect(this, &VehicleSFX::PlayCollisionSound);
    if (IsUsable(WheelsEffectSourceRef)) SetUpGroundSounds();
    if (IsUsable(FrictionEffectSourceRef)) SetUpScrapes();
}

void VehicleSFX::Update() {
    if (hasGroundSounds_) UpdateGroundSounds();
    UpdateScrapes();
}

// The sources added at run time sit on the pattern's object, not on one this component owns, so
// they are stopped explicitly.
void VehicleSFX::OnDestroy() {
    for (const auto& [type, sound] : wheelSounds_)
        if (sound.source) sound.source->Stop();
    for (const FrictionSoundData& scrape : frictionSounds_)
        if (scrape.source) scrape.source->Stop();
}

// Suspension

void VehicleSFX::FixedUpdate() {
    if (Time::Now() - startTime_ < kSettlingSeconds) return;
    const Wheel* hardest = nullptr;
    for (const auto& wheel : vehicle_->Wheels)
        if (!wheel->IsDead() && (!hardest || wheel->SuspensionPosDiff() > hardest->SuspensionPosDiff()))
            hardest = wheel.Get();
    // Only the living wheel with the largest difference counts, so one step makes one knock at
    // most. A difference of 0.2 with a suspension distance of 0.3 gives a measure of 0.6.
    if (hardest) PlayKnock(hardest->SuspensionPosDiff() * hardest->WheelCollider().suspensionDistance * 10.f);
}

void VehicleSFX::PlayKnock(float measure) {
    const std::array forces{HighSuspensionForce, MediumSuspensionForce, LowSuspensionForce};
    const std::array clips{&HighSuspensionClip, &MediumSuspensionClip, &LowSuspensionClip};
    for (std::size_t i = 0; i < forces.size(); ++i) {
        // Forces are tried from high to low, and a level without a clip passes the knock on to the
        // next lower one.
        if (measure < forces[i] || !*clips[i]) continue;
        // Returns instead of trying a softer level, or a hard knock within its waiting time would
        // be heard as a soft one. Each level has its own time, so a hard knock may directly follow
        // a soft one.
        if (Time::Now() - lastKnockTimes_[i] < MinTimeBetweenSuspensionSounds) return;
        lastKnockTimes_[i] = Time::Now();
        // The offset keeps weak knocks audible: 0.3 plays at 0.7, and from 0.6 on the volume is
        // full.
        return PlayEffect(*clips[i], Clamp01(measure + 0.4f));
    }
}

// Tyres

void VehicleSFX::SetUpGroundSounds() {
    AudioSource& source = *WheelsEffectSourceRef;
    source.volume = 0.f;
    const auto own = std::ranges::find(GroundSounds, source.clip, &GroundSound::IdleGroundClip);
    // Checked before the search result is used, since an empty clip would match an entry whose
    // IdleGroundClip is empty too.
    if (!source.clip) {
        source.Stop();
    } else if (own != GroundSounds.end()) {
        wheelSounds_[own->GroundType] = {*own, source};
    }
    // Also guards WheelSoundOf, which takes GroundSounds.front() for a ground type that has no
    // entry.
    hasGroundSounds_ = !GroundSounds.empty();
}

// Makes the source for a ground type when a wheel first meets it, and returns the same one
// afterwards. The pattern has to be set, which hasGroundSounds_ ensures for UpdateGroundSounds.
VehicleSFX::WheelSound& VehicleSFX::WheelSoundOf(GroundType type) {
    WheelSound& sound = wheelSounds_[type];
    if (sound.source) return sound;

    const AudioSource& pattern = *WheelsEffectSourceRef;
    AudioSource& source = pattern.object().Add<AudioSource>();
    source.playOnEnable = pattern.playOnEnable;
    source.spatialBlend = pattern.spatialBlend;
    source.group = pattern.group;
    source.volume = 0.f;
    const auto own = std::ranges::find(GroundSounds, type, &GroundSound::GroundType);
    return sound = {own != GroundSounds.end() ? *own : GroundSounds.front(), source};
}

// Works in two passes: the wheels first report to the sound of their ground type, then each sound
// is updated once from the highest slip reported. Several wheels on the same ground therefore
// share one source.
void VehicleSFX::UpdateGroundSounds() {
    for (const auto& wheel : vehicle_->Wheels) {
        if (wheel->IsDead()) continue;
        WheelSound& sound = WheelSoundOf(wheel->CurrentGroundConfig().GroundType);
        ++sound.wheelsCount;
        sound.slip = std::max(sound.slip, wheel->SlipNormalized());
    }
    const float speedFactor = SpeedFactor();
    for (auto& [type, ground] : wheelSounds_) {
        // Read and reset in one go, so the next frame starts from nothing and ground that no wheel
        // reports fades out.
        const float slip = std::exchange(ground.slip, 0.f);
        const bool touched = std::exchange(ground.wheelsCount, 0) > 0;
        const bool skidding = slip >= kSkidSlip;
        const AudioClipPtr& clip = skidding ? ground.sound.SlipGroundClip : ground.sound.IdleGroundClip;
        AudioSource& source = *ground.source;
        // Without a clip for the current state the old one stays in place, so it can fade out
        // instead of breaking off.
        if (clip && clip != source.clip) {
            source.Stop();
            source.clip = clip;
        }
        // A skid is as loud as its slip, whatever the speed: 0.9 gives 0.4, and 1.5 or more gives
        // 1.
        const float level = skidding ? Clamp01(slip - 0.5f) : speedFactor;
        // At a standstill the target is 0 even for a skid, so wheels spinning on the spot fade to
        // silence.
        const float wanted = speedFactor > 0.f && touched && clip ? level * GroundVolume : 0.f;
        // Covers a share of the remaining gap each frame; at 0.02 s per frame that is a tenth.
        source.volume = Lerp(source.volume, wanted, Time::Delta() * kGroundFadeSpeed);
        source.pitch = Lerp(0.7f, 1.f, source.volume) * ground.sound.pitch;
        SetPlaying(source, source.volume > kSilent);
    }
}

// Hits and scrapes

void VehicleSFX::PlayCollisionSound(VehicleController& vehicle, const Collision& collision) {
    // Hits of an unseen vehicle return before the time is stored, so they do not delay the next
    // audible one.
    if (!vehicle.VehicleIsVisible() || Time::Now() - lastCollisionTime_ < MinTimeBetweenCollisions) return;
    lastCollisionTime_ = Time::Now();

    const float strength = collision.rigidbody ? Distance(vehicle.RB().Velocity(), collision.rigidbody->Velocity())
                                               : Length(collision.relativeVelocity);
    const ColissionEvent* rule = FindRule(CollisionEvents, collision.Other()->Layer(), strength);
    // The strength that counts as full volume. A rule without an upper limit offers nothing to
    // scale by, so the default is used.
    const float divider =
        rule && rule->MaxMagnitudeCollision != kInfinity ? rule->MaxMagnitudeCollision : DefaultMagnitudeDivider;
    // A rule ending at 20 plays a strength of 10 at 0.5. One ending at 60 is capped at 40, so a
    // strength of 30 plays at 0.75.
    PlayEffect(rule ? rule->AudioClip : DefaultCollisionClip,
               InverseLerp(0.f, Clamp(divider, 0.f, kLargestDivider), strength));
}

void VehicleSFX::SetUpScrapes() {
    FrictionEffectSourceRef->Stop();
    // The pattern is the first entry and serves scrapes that use its own clip. The list stays
    // empty without this call, and UpdateScrapes then has nothing to do.
    frictionSounds_ = {{FrictionEffectSourceRef, Time::Now()}};
    vehicle_->CollisionStayAction.Connect(this, &VehicleSFX::PlayCollisionStayAction);
}

// Called while a contact lasts. It only starts the source and renews its time; UpdateScrapes sets
// volume and pitch and ends the sound.
void VehicleSFX::PlayCollisionStayAction(VehicleController& vehicle, const Collision& collision) {
    if (!IsScraping(vehicle, collision)) return;
    const ColissionEvent* rule =
        FindRule(FrictionEvents, collision.collider->object().Layer(), Length(collision.relativeVelocity));
    const AudioClipPtr& clip = rule ? rule->AudioClip : DefaultFrictionClip;
    if (!clip) return;

    auto scrape =
        std::ranges::find(frictionSounds_, clip, [](const FrictionSoundData& sound) { return sound.source->clip; });
    if (scrape == frictionSounds_.end()) {
        AudioSource& source = FrictionEffectSourceRef->object().Add<AudioSource>();
        source.clip = clip;
        source.group = FrictionEffectSourceRef->group;
        // insert may move the elements, so the iterator is taken anew from its result.
        scrape = frictionSounds_.insert(scrape, {source});
    }
    SetPlaying(*scrape->source, true);
    scrape->lastFrictionTime = Time::Now();
}

void VehicleSFX::UpdateScrapes() {
    for (const FrictionSoundData& scrape : frictionSounds_) {
        AudioSource& source = *scrape.source;
        if (!source.IsPlaying()) continue;
        const float elapsed = float(Time::Now() - scrape.lastFrictionTime);
        // Contact has to be renewed within PlayFrictionTime, otherwise the scrape ends.
        if (elapsed > PlayFrictionTime) {
            source.pitch = source.volume = 0.f;
            source.Stop();
        } else {
            source.pitch = 0.4f + 0.8f * SpeedFactor();
            // Halfway through PlayFrictionTime at 15 m/s this gives 0.5 * 0.5 = 0.25; a renewed
            // contact brings it back up.
            source.volume = SpeedFactor() * (1.f - elapsed / PlayFrictionTime);
        }
    }
}

void VehicleSFX::PlayGlassShards(GlassShardsType shardsType, Vec3 position) {
    if (shardsType == GlassShardsType::None) return;
    // Each type has its own waiting time, so different kinds of glass can break at once. A type
    // seen for the first time starts from kNever.
    double& lastTime = lastShardsTimes_.try_emplace(shardsType, kNever).first->second;
    if (Time::RealNow() - lastTime <= kSecondsBetweenShards) return;
    lastTime = Time::RealNow();
    const AudioClipPtr& clip = shardsType == GlassShardsType::Hard     ? HardShardsClip
                               : shardsType == GlassShardsType::Medium ? MediumShardsClip
                                                                       : EasyShardsClip;
    AudioSource::PlayClipAtPoint(clip, position, 1.f, OtherEffectsSource ? OtherEffectsSource->group : nullptr);
}

// The listener

void VehicleSFX::AddStudioListiner() {
    // The listener can be asked for before Start has run, for example right after a car is
    // spawned, so the vehicle is looked up here too.
    if (!vehicle_) vehicle_ = object().GetInParent<VehicleController>();
    if (vehicle_) vehicle_->object().GetOrAdd<AudioListener>().SetEnabled(true);
}

void VehicleSFX::RemoveStudioListiner() {
    // Switched off, not destroyed: that would also take the listener of a player who gets back in within the frame.
    if (const auto listener = vehicle_ ? vehicle_->object().Get<AudioListener>() : nullptr) listener->SetEnabled(false);
}

}  // namespace Vantor
