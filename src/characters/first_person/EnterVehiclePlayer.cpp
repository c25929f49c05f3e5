/*
 * Probes for a vehicle in front of the local walker on a timer and keeps the answer in
 * nearVehicle_. A request to enter casts a fresh ray of its own, so it does not depend on the
 * timed answer.
 */
#include "characters/first_person/EnterVehiclePlayer.h"

#include "characters/first_person/BrambleInputs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "vehicle/body/VehicleController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr float kDetectInterval = 0.1f;
constexpr float kNearby = 3.f, kReach = 2.f, kHandHeight = 1.f;  // metres

}  // namespace

void EnterVehiclePlayer::Start() {
    walker_ = object().Get<Character::PlayerController>();
}

void EnterVehiclePlayer::Update() {
    if (!walker_->isLocal) return;
    if (detectTimer_ > 0.f) {
        detectTimer_ -= Time::Delta();
    } else {
        // The sphere test comes before the ray, which is then cast only with something on the
        // layer close by.
        nearVehicle_ =
            walker_->control && Physics::CheckSphere(transform().Position(), kNearby, layerMask) && WithinReach();
        detectTimer_ = kDetectInterval;
    }
    // Reading and clearing the flag together makes a press count once, even with nothing in reach.
    if (walker_->inputs && std::exchange(walker_->inputs->enterVehicle, false)) TryToEnter();
}

Ref<Collider> EnterVehiclePlayer::WithinReach() const {
    const auto hit =
        Physics::Raycast(transform().Position() + kUp * kHandHeight, transform().Forward(), kReach, layerMask);
    return hit ? hit->collider : nullptr;
}

void EnterVehiclePlayer::TryToEnter() const {
    const Ref<Collider> touched = WithinReach();
    if (!touched) return;
    if (const auto vehicle = touched->object().GetInParent<Vantor::VehicleController>())
        PlayerCarManager::EnterVehicle(*vehicle);
}

}  // namespace KorvelStudios
