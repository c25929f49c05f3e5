/*
 * Puffs particles from a car's exhausts while it works or boosts, and answers its backfire, engine
 * start and engine health events. OnCreate needs the base class to find the vehicle first, then
 * narrows it to a car; from there Update polls load and boost, while the rest arrives through the
 * connected actions.
 */
#include "vehicle/effects/CarVFX.h"

#include "engine/render/ParticleSystem.h"
#include "vehicle/body/CarController.h"
#include "vehicle/damage/DamageableObject.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kSmokingLoad = 0.1f;

void EmitOneEach(const std::vector<Ref<ParticleSystem>>& systems) {
    for (const auto& system : systems) system->Emit(1);
}

void Show(const Ref<ParticleSystem>& system, bool shown) {
    if (system) system->object().SetActive(shown);
}

}  // namespace

void CarVFX::OnCreate() {
    VehicleVFX::OnCreate();
    car_ = vehicle_.As<CarController>();
    if (!car_) return GiveUp();

    // Starts with all three smokes hidden, whatever state the scene left them in.
    ShowEngineSmoke(1.f);
    if (const auto engine = car_->EngineDamageableObject) {
        engine->OnChangeHealthAction.Connect(this, [this, engine](float) { ShowEngineSmoke(engine->HealthPercent()); });
    }
    car_->BackFireAction.Connect(this, [this] { EmitOneEach(BackFireParticles); });
    car_->OnStartEngineAction.Connect(this, [this](float delay) { Run(PuffWhileStarting(delay)); });
}

void CarVFX::Update() {
    VehicleVFX::Update();
    if (Time::Delta() == 0.f) return;
    if (car_->EngineLoad() >= kSmokingLoad) EmitOneEach(ExhaustParticles);
    if (car_->InBoost() && car_->CurrentAcceleration() > 0.f) EmitOneEach(BoostParticles);
}

// The two lower bands overlap: at 0.6 only the 75 smoke shows, at 0.4 only the 50, and at 0.2 the
// 50 and 25 together.
void CarVFX::ShowEngineSmoke(float health) {
    Show(EngineHealth75Particles, health > 0.5f && health <= 0.75f);
    Show(EngineHealth50Particles, health <= 0.5f);
    Show(EngineHealth25Particles, health <= 0.25f);
}

// Silent for the first half of the delay, then one puff a frame for the second: a delay of 2 gives
// one second of each.
Routine CarVFX::PuffWhileStarting(float delay) {
    co_await Seconds(delay * 0.5f);
    for (float left = delay * 0.5f; left > 0.f; left -= Time::Delta()) {
        EmitOneEach(ExhaustParticles);
        co_await NextFrame();
    }
}

}  // namespace Vantor
