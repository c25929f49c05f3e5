/*
 * Drives the walker's camera in two stages: Update stores the look and zoom input, and LateUpdate
 * turns the view, then places the camera at the head or on the orbit behind it. Binding a
 * character finds his actor, whose body height, up direction and teleport signal the later steps
 * use. Without a target or an actor both frame methods switch the component off, and binding a
 * character with a live actor switches it back on. The turn must come before the placement,
 * because the orbit and its obstacle cast follow the new forward direction.
 */
#include "characters/walker/CharacterCamera.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "kits/character/CharacterStateController.h"
#include "shell/flow/SequenceEvent.h"

namespace KorvelStudios {

using namespace engine;
using kits::CharacterStateController;

void CharacterCamera::OnCreate() {
    if (targetTransform) Initialize(targetTransform);
}

void CharacterCamera::OnEnable() {
    if (!characterActor_) return;
    // Initialize calls this as well as the engine, so the old connection goes first, or one
    // teleport could be handled twice.
    characterActor_->OnTeleport.Disconnect(this);
    characterActor_->OnTeleport.Connect(this, &CharacterCamera::OnTeleport);
}

void CharacterCamera::OnDisable() {
    if (characterActor_) characterActor_->OnTeleport.Disconnect(this);
}

bool CharacterCamera::Initialize(Ref<PlayerCharacter> character) {
    if (!character) return InitializeCharacter::Initialize(character);

    const Ref<Transform> graphics = character->transform().Find("Graphics");
    // Set before the target is initialised, because that step collects the renderers of this
    // object.
    bodyObject = graphics ? graphics->object() : character->object();
    const bool hasActor = Initialize(Ref<Transform>(character->transform()));

    const auto states = character->object().GetInChildren<CharacterStateController>(Inactive::Include);
    if (states && states->movementReferenceMode == CharacterStateController::MovementReferenceMode::External)
        states->externalReference = transform();

    // The dressed body may be rebuilt in its first moments.
    SequenceEvent::CallDelay(
        this, [this] { CollectBodyRenderers(); }, 0.5f);
    SetEnabled(hasActor);
    return InitializeCharacter::Initialize(character);
}

bool CharacterCamera::Initialize(Ref<Transform> target) {
    if (!target) return false;
    // Lets go of the previous actor's signal while characterActor_ still points to him.
    OnDisable();
    targetTransform = target;
    characterActor_ = kits::GetInBranch<kits::CharacterActor>(target->object());
    if (!characterActor_ || !characterActor_->ActiveAndEnabled()) {
        Log::Info("The character actor component is null, or it is not active/enabled.");
        characterActor_ = nullptr;
        return false;
    }
    if (ActiveAndEnabled()) OnEnable();
    inputHandlerSettings.Initialize(object());
    transform().SetRotation(kIdentity);
    CollectBodyRenderers();
    return true;
}

void CharacterCamera::CollectBodyRenderers() {
    if (bodyObject) bodyRenderers_ = bodyObject->GetAllInChildren<Renderer>(Inactive::Include);
}

void CharacterCamera::Start() {
    InitializeCharacter::Start();
    if (!targetTransform || !characterActor_) return;
    previousUp_ = targetTransform->Up();
    currentDistanceToTarget_ = smoothedDistanceToTarget_ = distanceToTarget;
    transform().SetRotation(targetTransform->Rotation() * Euler(initialPitch, 0.f, 0.f));
    lerpedHeight_ = characterActor_->BodySize().y;
}

void CharacterCamera::ToggleCameraMode() {
    cameraMode = cameraMode == CameraMode::FirstPerson ? CameraMode::ThirdPerson : CameraMode::FirstPerson;
}

void CharacterCamera::OnTeleport(Vec3, Quat rotation) {
    transform().SetRotation(rotation);
    // Without this, the next Turn would add the change of up direction to a rotation that was just
    // set for the arrival.
    previousUp_ = characterActor_->Up();
}

void CharacterCamera::Update() {
    if (!targetTransform || !characterActor_) return SetEnabled(false);
    const Vec2 look = inputHandlerSettings.GetVector2(axes);
    if (updatePitch) deltaPitch_ = -look.y;
    if (updateYaw) deltaYaw_ = look.x;
    if (updateZoom) deltaZoom_ = -inputHandlerSettings.GetFloat(zoomAxis);

    const bool changeView = inputHandlerSettings.GetBool("ChangeView");
    if (changeView && !changeViewPressed_) ToggleCameraMode();
    // Keeping the last state makes a held button switch the view once, not in each frame.
    changeViewPressed_ = changeView;
}

void CharacterCamera::LateUpdate() {
    if (!targetTransform || !characterActor_) return SetEnabled(false);
    // The step's length, not the frame's: a drag is already a movement per frame.
    constexpr float dt = Time::kFixedStep;
    const bool thirdPerson = cameraMode == CameraMode::ThirdPerson;
    for (const Ref<Renderer>& renderer : bodyRenderers_)
        if (renderer) renderer->SetEnabled(thirdPerson || !hideBody);

    Turn(dt);
    lerpedHeight_ = Lerp(lerpedHeight_, characterActor_->BodySize().y, heightLerpSpeed * dt);
    const Vec3 head =
        targetTransform->Position() + targetTransform->TransformDirection(kUp * lerpedHeight_ + offsetFromHead);
    transform().SetPosition(thirdPerson ? head - transform().Forward() * OrbitDistance(head, dt) : head);
}

void CharacterCamera::Turn(float dt) {
    const Vec3 up = targetTransform->Up();
    // Carries the view along when the target's up direction tilts, so that it keeps its angle to
    // him.
    Quat view = FromToRotation(previousUp_, up) * transform().Rotation();
    previousUp_ = up;
    view = AngleAxis(yawSpeed * deltaYaw_ * dt, up) * view;

    // 0 is level and positive is down. With both limits at 80 and a pitch of 70, the step is
    // clamped to -150..10, so a turn of 30 stops at 80.
    const float pitch = Angle(view * kForward, up) - 90.f;
    view *= Euler(Clamp(deltaPitch_ * pitchSpeed * dt, -minPitchAngle - pitch, maxPitchAngle - pitch), 0.f, 0.f);
    if (updateRoll) view = FromToRotation(view * kUp, up) * view;
    transform().SetRotation(glm::normalize(view));
}

float CharacterCamera::OrbitDistance(Vec3 head, float dt) {
    currentDistanceToTarget_ = Clamp(currentDistanceToTarget_ + deltaZoom_ * zoomInOutSpeed * dt, minZoom, maxZoom);
    smoothedDistanceToTarget_ = Lerp(smoothedDistanceToTarget_, currentDistanceToTarget_, zoomInOutLerpSpeed * dt);

    const std::optional<float> obstacle = collisionDetection ? NearestObstacle(head) : std::nullopt;
    if (!obstacle) return smoothedDistanceToTarget_;
    // The zoom itself takes the obstacle's distance, and the next frame raises it to minZoom if it
    // is less. With the flag off, the camera goes back to the smoothed distance as soon as the way
    // is clear.
    if (collisionAffectsZoom) currentDistanceToTarget_ = smoothedDistanceToTarget_ = *obstacle;
    return *obstacle;
}

std::optional<float> CharacterCamera::NearestObstacle(Vec3 head) {
    Physics::SphereCastAll(head, detectionRadius, -transform().Forward(), currentDistanceToTarget_, hitsBuffer_,
                           layerMask);
    for (const RaycastHit& hit : hitsBuffer_)
        if (Blocks(hit)) return hit.distance;
    return std::nullopt;
}

bool CharacterCamera::Blocks(const RaycastHit& hit) const {
    // A distance of 0 would put the camera right at the head, so such a hit is passed over.
    if (hit.distance == 0.f) return false;
    const Ref<Rigidbody> body = hit.collider->AttachedBody();
    if (!body) return true;
    // The walker's own body never blocks. A kinematic body blocks while considerDynamicRigidbodies
    // is off, a dynamic one while considerKinematicRigidbodies is off.
    return body != characterActor_->Body() &&
           !(body->IsKinematic() ? considerDynamicRigidbodies : considerKinematicRigidbodies);
}

}  // namespace KorvelStudios
