/*
 * Poses a seated character by moving the targets of its IK rig, and hides its head in first
 * person. OnCreate finds the animator and, if asked, the targets; Start caches the head bone,
 * takes the view from the parent manager and applies both. After that Update checks the view each
 * frame and, in EveryFrame mode, places the targets again.
 */
#include "characters/driving/CharacterDrivingPose.h"

#include "characters/driving/DriverCharacterManager.h"
#include "characters/seated/Rig_References.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace KorvelStudios {

using namespace engine;

namespace {

// Lets one right-hand offset serve both sides: (0.3, 1, 0.2) becomes (-0.3, 1, 0.2).
constexpr Vec3 Mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

}  // namespace

void CharacterDrivingPose::OnCreate() {
    animator = object().Get<Animator>();
    if (!animator) animator = object().GetInChildren<Animator>(Inactive::Include);
    if (AutoFindIKReferences) FindIKReferences();
}

void CharacterDrivingPose::FindIKReferences() {
    const auto rig = object().GetInChildren<ControlRig::Rig_References>();
    // Without a rig, targets that were already assigned stay as they are.
    if (!rig) return;
    IKTargets& targets = IKReferences;
    targets.headIKTarget = rig->HeadTarget();
    if (rig->RightHandRig) targets.rightElbowIKTarget = rig->RightHandRig->hint;
    if (rig->LeftHandRig) targets.leftElbowIKTarget = rig->LeftHandRig->hint;
    if (rig->RightHandRig) targets.rightHandIKTarget = rig->RightHandRig->target;
    if (rig->LeftHandRig) targets.leftHandIKTarget = rig->LeftHandRig->target;
    if (rig->spineRig) {
        targets.spineTipIKTarget = rig->spineRig->tipTarget;
        targets.spineRootIKTarget = rig->spineRig->rootTarget;
    }
    targets.spineHipIKTarget = rig->HipTarget();
    // The hip target is still collected and turned, but at zero weight this rig adds nothing to
    // the pose.
    if (rig->hipRig) rig->hipRig->weight = 0.f;
    if (rig->RightLegRig) targets.rightKneeIKTarget = rig->RightLegRig->hint;
    if (rig->LeftLegRig) targets.leftKneeIKTarget = rig->LeftLegRig->hint;
    if (rig->RightLegRig) targets.rightFootIKTarget = rig->RightLegRig->target;
    if (rig->LeftLegRig) targets.leftFootIKTarget = rig->LeftLegRig->target;
}

void CharacterDrivingPose::Start() {
    if (animator) {
        // Has to be cached before UpdateFirstPerson below, which does nothing without a head.
        headTransform = animator->GetBoneTransform(HumanBone::Head);
        animator->SetController(animatorController);
    }
    SetupOnManager();
    UpdatePose();
    UpdateFirstPerson();
    initialized = true;
    CollectRenderers();
}

void CharacterDrivingPose::OnEnable() {
    // Before Start has run there is nothing to refresh. On a later enable the view is read again,
    // as the character may have a different parent manager by then; the head follows in the next
    // Update.
    if (!initialized) return;
    SetupOnManager();
    UpdatePose();
}

void CharacterDrivingPose::Update() {
    // In any other mode the pose stays as last set until UpdatePose is called again.
    if (updateMode == UpdateMode::EveryFrame) UpdatePose();
    UpdateFirstPerson();
}

void CharacterDrivingPose::SetupOnManager() {
    // With no manager above it, the character keeps the view it already had.
    if (const auto manager = object().GetInParent<DriverCharacterManager>())
        isFirstPersonView = manager->currentFirstPersonState;
}

void CharacterDrivingPose::UpdatePose() {
    const Transform& model = transform();
    const auto place = [&](const Ref<Transform>& target, Vec3 local) {
        // Offsets are in the model's space and are converted to world positions, so the pose
        // follows the character as it moves and turns. A missing target is skipped, which lets a
        // partial rig work.
        if (target) target->SetPosition(model.TransformPoint(local));
    };
    const auto turn = [](const Ref<Transform>& target, Vec3 angles) {
        // Rotations, unlike positions, are relative to the target's own parent.
        if (target) target->SetLocalRotation(Euler(angles));
    };
    const IKTargets& targets = IKReferences;
    place(targets.headIKTarget, headLook);
    place(targets.rightElbowIKTarget, elbowOffset);
    place(targets.leftElbowIKTarget, Mirrored(elbowOffset));
    turn(targets.spineTipIKTarget, spineTipRotation);
    turn(targets.spineRootIKTarget, spineRootRotation);
    turn(targets.spineHipIKTarget, spineHipRotation);
    place(targets.rightKneeIKTarget, kneeOffset);
    place(targets.leftKneeIKTarget, Mirrored(kneeOffset));
    place(targets.rightFootIKTarget, footOffset);
    place(targets.leftFootIKTarget, Mirrored(footOffset));
    turn(targets.rightFootIKTarget, rightFootRotation);
    turn(targets.leftFootIKTarget, leftFootRotation);
}

void CharacterDrivingPose::UpdateFirstPerson() {
    // The scale is written only when the view changes. With no head the applied state is left
    // untouched too, so it never claims a change that was not made.
    if (!headTransform || isFirstPersonView == currentFirstPersonState) return;
    currentFirstPersonState = isFirstPersonView;
    // Scaling the bone to zero collapses the vertices skinned to it, while the rest of the body
    // stays visible.
    headTransform->SetLocalScale(currentFirstPersonState ? kZero : kOne);
}

void CharacterDrivingPose::SetCharacterEnabled(bool value) {
    skinnedMeshEnabled = value;
    UpdateSkinnedMeshesEnableState();
}

void CharacterDrivingPose::CollectRenderers() {
    skinnedMeshRenderers.clear();
    for (const Ref<SkinnedMeshRenderer>& renderer : object().GetAllInChildren<SkinnedMeshRenderer>())
        skinnedMeshRenderers.emplace_back(renderer.Get());
}

void CharacterDrivingPose::UpdateSkinnedMeshesEnableState() {
    // Allows a call before Start has filled the list.
    if (skinnedMeshRenderers.empty()) CollectRenderers();
    // The list is kept between calls, so an entry may have become null since it was collected.
    for (const Ref<Renderer>& renderer : skinnedMeshRenderers)
        if (renderer) renderer->SetEnabled(skinnedMeshEnabled);
}

}  // namespace KorvelStudios
