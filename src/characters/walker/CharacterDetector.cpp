/*
 * Casts a ray ahead of the character at a limited rate and signals when the object it meets
 * changes, and reports contacts whose layer passes the trigger mask.
 */
#include "characters/walker/CharacterDetector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace KorvelStudios {

using namespace engine;

void CharacterDetector::OnCreate() {
    playerCharacter_ = object().Get<PlayerCharacter>();
}

void CharacterDetector::OnEnable() {
    // Cleared without an exit signal; a target still ahead is then entered again.
    lastDetection_ = {};
}

void CharacterDetector::Update() {
    raycastTimer_ += Time::Delta();
    if (raycastTimer_ < 1.f / raycastTickRate) return;
    // The excess is dropped, so a rate of 10 means at most one cast per 0.1 s.
    raycastTimer_ = 0.f;

    const kits::CharacterActor& actor = *playerCharacter_->Actor();
    const Vec3 origin = raycastHeight ? actor.Position() + actor.Up() * *raycastHeight : actor.Center();
    const auto hit = Physics::Raycast(origin, actor.Forward(), raycastDistance, raycastDetectMask);
    const Ref<SceneObject> target = hit ? &hit->collider->object() : nullptr;
    if (target == lastDetection_.targetDetected) return;

    // The exit goes out before lastDetection_ is overwritten, so listeners get the old target,
    // with the distance measured when it was first met.
    if (lastDetection_.targetDetected) OnExitRaycastDetect(lastDetection_);
    lastDetection_ = {playerCharacter_, target, hit ? hit->distance : 0.f};
    if (target) OnEnterRaycastDetect(lastDetection_);
}

void CharacterDetector::Report(Collider& other, const Signal<DetectInfo>& signal) const {
    if (!(triggerDetectMask & MaskOf(other.object().Layer()))) return;
    signal({playerCharacter_, other.object(), Distance(other.transform().Position(), transform().Position())});
}

}  // namespace KorvelStudios
