/*
 * Turns the state of a vehicle's wheels and its collisions into particles and skid trails. Update
 * walks the wheels each frame, emits by the ground under them and starts, moves or lets go of
 * their trails, while collisions come in through the vehicle's actions. A trail goes from
 * freeTrails_ to a wheel's place in activeTrails_, then waits in SetTrailAsFree until its mark has
 * faded before it queues again.
 */
#include "vehicle/effects/VehicleVFX.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "shell/settings/Parameters.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/common/Scraping.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kOffsetHitHeightForTrail = 0.05f;
constexpr float kFullDustSpeed = 30.f;  // m/s
constexpr float kSmallestPuff = 1.f;    // metres
constexpr int kDesertDustOn = 2;

// Without a rig, or with one switched off, the view counts as an outside one and the front wheels
// keep their effects.
bool InFirstPersonView() {
    const auto& rig = CameraController::CurrentCameraController;
    return rig && rig->ActiveAndEnabled() && rig->ActivePreset().IsFirstPerson;
}

}  // namespace

void VehicleVFX::OnCreate() {
    // The pattern itself is never drawn; TakeTrail switches on its clones.
    if (TrailRef) TrailRef->object().SetActive(false);
    vehicle_ = object().GetInParent<VehicleController>();
    if (!vehicle_) return GiveUp();

    vehicle_->BeforeResetVehicleAction.Connect(this, &VehicleVFX::ResetAllTrails);
    vehicle_->CollisionAction.Connect(this, &VehicleVFX::PlayCollisionParticles);
    vehicle_->CollisionStayAction.Connect(this, &VehicleVFX::CollisionStay);
    // The holder is static: the first vehicle to find none makes it, and the others put their own
    // groups under the same one.
    if (!EffectsHolder) EffectsHolder = SceneObject::Create("Effects Holder").transform();
    parentForEffects_ = SceneObject::Create("Effects for " + vehicle_->object().Name(), EffectsHolder).transform();
}

void VehicleVFX::GiveUp() {
    Log::Error("[{}] VehicleVFX without VehicleController in parent", object().Name());
    SetEnabled(false);
}

void VehicleVFX::Update() {
    const float chance = Random::Shared().Value();
    const bool skipFrontWheels = InFirstPersonView();
    activeTrails_.resize(vehicle_->Wheels.size());
    for (std::size_t turn = 0; turn < activeTrails_.size(); ++turn) {
        // The wheels take turns to go first, or one would get every place that a full particle system frees.
        const std::size_t i = (turn + Time::FrameCount()) % activeTrails_.size();
        const Wheel& wheel = *vehicle_->Wheels[i];
        if (skipFrontWheels && wheel.transform().LocalPosition().z > 0.f) continue;
        const bool slipping = wheel.HasForwardSlip() || wheel.HasSideSlip();
        if (!wheel.IsDead() && vehicle_->VehicleIsVisible()) EmitFromGround(wheel, slipping, chance);
        UpdateTrail(wheel, activeTrails_[i], slipping && wheel.IsGrounded() && !wheel.StopEmitFX);
    }
}

void VehicleVFX::EmitFromGround(const Wheel& wheel, bool slipping, float chance) const {
    const GroundConfig& ground = wheel.CurrentGroundConfig();
    if (ground.GroundType == GroundType::Desert && KorvelStudios::GraphicsParameters::DustParticles != kDesertDustOn)
        return;
    ParticleSystem* particles = (slipping ? ground.SlipParticles : ground.IdleParticles).Get();
    // While the game is paused particles do not age, and would only pile up.
    if (!particles || Time::Delta() == 0.f) return;

    // Rim speed in m/s, 2 * pi * r * RPM / 60: a 0.3 m wheel at 1000 RPM runs at about 31 m/s.
    // Taking the larger of this and the vehicle's speed lets a wheel that spins on the spot raise
    // full dust.
    const float rimSpeed = wheel.Radius() * kPi * wheel.RPM() / 30.f;
    // The random value is drawn once a frame and shared by the wheels. Size has a floor of
    // kSmallestPuff, but lifetime has none, so a weak puff is brief rather than tiny.
    float strength = chance;
    if (ground.TemperatureDependent) strength *= wheel.WheelTemperature();
    if (ground.SpeedDependent) strength *= Clamp01(std::max(vehicle_->CurrentSpeed(), rimSpeed) / kFullDustSpeed);

    const WheelHit& hit = wheel.GetHit();
    const Vec3 hub = wheel.transform().Position();
    particles->Emit(
        {.position = Vec3(hub.x, hit.point.y, hub.z),
         .velocity = hit.sidewaysDir * hit.sidewaysSlip - hit.forwardDir * hit.forwardSlip + vehicle_->RB().Velocity(),
         .size = std::max(strength * particles->settings.size.max, kSmallestPuff),
         .lifetime = strength * particles->settings.lifetime.max});
}

void VehicleVFX::UpdateTrail(const Wheel& wheel, Ref<TrailRenderer>& trail, bool marking) {
    if (!marking || !TrailRef) return Release(trail);
    const Vec3 contact =
        wheel.WheelView->Position() + wheel.transform().Up() * (kOffsetHitHeightForTrail - wheel.Radius());
    if (trail) return trail->transform().SetPosition(contact);
    trail = TakeTrail(contact);
    trail->transform().SetParent(wheel.transform());
}

Ref<TrailRenderer> VehicleVFX::TakeTrail(Vec3 position) {
    if (freeTrails_.empty()) freeTrails_.push_back(Clone(TrailRef->object(), parentForEffects_).Get<TrailRenderer>());
    const Ref<TrailRenderer> trail = freeTrails_.front();
    freeTrails_.pop_front();
    // Move first, clear last: a reused trail would otherwise draw a streak from where it was last
    // used to here.
    trail->transform().SetPosition(position);
    trail->object().SetActive(true);
    trail->Clear();
    return trail;
}

void VehicleVFX::Release(Ref<TrailRenderer>& trail) {
    // The wheel's place is emptied at once, so it can take another trail while this one fades, and
    // a second call does nothing.
    if (trail) Run(SetTrailAsFree(std::exchange(trail, nullptr)));
}

// Leaves the wheel first, so that the mark stays on the ground, and joins the queue only after its
// points have had time to expire. Until then TakeTrail cannot hand it out.
Routine VehicleVFX::SetTrailAsFree(Ref<TrailRenderer> trail) {
    trail->transform().SetParent(parentForEffects_);
    co_await Seconds(trail->time);
    trail->Clear();
    trail->object().SetActive(false);
    freeTrails_.push_back(trail);
}

void VehicleVFX::ResetAllTrails() {
    for (Ref<TrailRenderer>& trail : activeTrails_) Release(trail);
}

void VehicleVFX::CollisionStay(VehicleController& vehicle, const Collision& collision) {
    if (IsScraping(vehicle, collision)) PlayCollisionParticles(vehicle, collision);
}

void VehicleVFX::PlayCollisionParticles(VehicleController& vehicle, const Collision& collision) {
    if (collision.contacts.empty() || !vehicle.VehicleIsVisible() ||
        Time::Now() - lastCollisionTime_ < MinTimeBetweenCollisions)
        return;
    // Stamped before a rule is sought, so an impact that ends up with no particles still uses up
    // the interval. Hits and scraping share this stamp.
    lastCollisionTime_ = Time::Now();

    // Only the speed along the first contact's normal counts: sliding along a wall at 20 m/s while
    // closing on it at 2 m/s gives 2.
    const float strength = std::abs(Dot(collision.relativeVelocity, collision.contacts.front().normal));
    const auto rule = std::ranges::find_if(CollisionParticlesList, [&](const CollissionParticles& entry) {
        return MaskExtentions::LayerInMask(entry.CollisionLayer, collision.Other()->Layer()) &&
               strength >= entry.MinMagnitudeCollision && strength < entry.MaxMagnitudeCollision;
    });
    // The default stands in only when no rule fits; a rule that fits but has no particles of its
    // own plays nothing.
    const Ref<ParticleSystem> particles =
        rule != CollisionParticlesList.end() ? rule->Particles : DefaultCollisionParticles;
    if (!particles) return;
    const auto withChildren = particles->object().GetAllInChildren<ParticleSystem>();
    for (const ContactPoint& contact : collision.contacts) {
        particles->transform().SetPosition(contact.point);
        for (const auto& system : withChildren) system->Play();
    }
}

}  // namespace Vantor
