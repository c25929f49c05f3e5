/*
 * Turns the trunk lid between shut and its allowed angle, with a sound. The toggle and the
 * periodic check in Update share one test of speed and gear, and both end in SetOpenTrunk(bool).
 */
#include "player_vehicles/equipment/VehicleDoors.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Tween.h"
#include "vehicle/body/CarController.h"
#include "vehicle/sound/CarSFX.h"

namespace KorvelStudios {

using namespace engine;

namespace {

// Between the two limits an open lid stays open but can't be toggled.
constexpr float kToggleLimit = 14.f, kSelfCloseLimit = 15.f;  ///< m/s
constexpr float kOpenSeconds = 1.f, kCloseSeconds = 0.5f;

}  // namespace

void VehicleDoors::Start() {
    carController_ = object().Get<Vantor::CarController>();
    carSFX_ = object().GetInChildren<Vantor::CarSFX>();
}

void VehicleDoors::OnEnable() {
    trunkOpen = false;
    if (!trunk) return;
    // A tween still running would go on turning the lid after this silent reset.
    Tween::KillAll(trunk);
    trunk->SetLocalRotation(kIdentity);
}

void VehicleDoors::Update() {
    // Due must stay first: it counts time on each call, open lid or not.
    if (check_.Due() && trunkOpen && ReversingOrFasterThan(kSelfCloseLimit)) SetOpenTrunk(false);
}

bool VehicleDoors::ReversingOrFasterThan(float speed) const {
    return carController_ && (carController_->CurrentSpeed() > speed || carController_->CurrentGear() < 0);
}

void VehicleDoors::SetOpenTrunk() {
    if (!ReversingOrFasterThan(kToggleLimit)) SetOpenTrunk(!trunkOpen);
}

void VehicleDoors::SetOpenTrunk(bool value) {
    if (!trunk) return;
    trunkOpen = value;
    Tween::KillAll(trunk);
    if (carSFX_ && carSFX_->TrunkSource)
        carSFX_->TrunkSource->PlayOneShot(value ? carSFX_->openTrunkClip : carSFX_->closeTrunkClip);
    if (value) {
        Tween::LocalRotate(trunk, Euler(GetLimitedMax(), 0, 0), kOpenSeconds).SetEase(Ease::OutBack);
    } else {
        Tween::LocalRotate(trunk, kIdentity, kCloseSeconds).SetEase(Ease::OutQuad);
    }
}

float VehicleDoors::GetLimitedMax() const {
    // The tightest active limit wins: 90 degrees with active limits of 70 and 60 opens to 60.
    float angle = angleTrunk;
    for (const LimitOn& limit : limitOnGameobject)
        if (limit.Value && limit.Value->ActiveSelf()) angle = std::min(angle, limit.limitAngle);
    return angle;
}

}  // namespace KorvelStudios
