/*
 * Seats a figure in a car and keeps it driving, with hands on the wheel, feet in place and the
 * head hidden in the driver's own view. Start learns from the parent whether the figure is inside
 * a vehicle, swaps the animator's controller and has Seat place the rig targets. Update then moves
 * the hand targets and checks the head each frame, while the fingers are bent on the animator's IK
 * signal. insideVehicle gates the hands and the fingers.
 */
#include "characters/seated/DriverCharacter.h"

#include "characters/seated/PlayerCharacterInCar.h"
#include "characters/selection/CharactersData.h"
#include "engine/animation/Animator.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"

namespace KorvelStudios {

using namespace engine;

namespace {

constexpr Vec3 kFootPlace{0.f, 0.815f, 0.915f};  ///< of both feet, in the figure's space, before `footOffset`
constexpr Vec3 kFootTilt{-55.f, 0.f, 0.f};
constexpr Vec3 kRightKnee{0.3f, 1.5f, 0.25f}, kLeftKnee{-0.35f, 1.5f, 0.25f};
constexpr Vec3 kHipTilt{-15.f, 0.f, 0.f};

bool Contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

bool ContainsAny(const std::string& name, std::initializer_list<const char*> parts) {
    return std::ranges::any_of(parts, [&](const char* part) { return Contains(name, part); });
}

}  // namespace

void DriverCharacter::OnCreate() {
    animator = object().Get<Animator>();
    rig = object().GetInChildren<Rig>(Inactive::Include);
}

void DriverCharacter::Start() {
    rig = object().GetInChildren<Rig>(Inactive::Include);
    if (rig) rig->weight = 0.f;
    rigRef = object().GetInChildren<ControlRig::Rig_References>(Inactive::Include);
    SetHideHead(false);
    // Only the direct parent counts. A PlayerCharacterInCar higher up is not found, and
    // insideVehicle keeps the value it had.
    if (const Ref<Transform> parent = transform().Parent())
        if ((playerCharacterInCar = parent->object().Get<PlayerCharacterInCar>())) insideVehicle = true;
    if (animator)
        if (const Ref<Transform> finger = animator->GetBoneTransform(HumanBone::LeftLittleProximal))
            initialFingersRotation = finger->LocalPosition().z;

    if (insideVehicle) {
        if (rig) rig->weight = 1.f;
        if (animator) {
            animator->SetController(CharactersData::Instance()->playerDrivingAnimator);
            animator->Play(std::string(animator->CurrentState()));
        }
        // The targets now stand for the seated pose rather than for the one the figure was made in.
        if (rig) rig->Rebind();
        Seat();
    }
    // Seen in a mirror or from behind, a figure must still hold the wheel.
    if (animator) animator->cullWith = nullptr;
    CollectHeadObjects();
    if (animator) animator->OnAnimatorIK.Connect(this, [this](int) { BendFingers(); });
}

void DriverCharacter::Seat() {
    car = object().GetInParent<Vantor::CarController>();
    if (car) targetSteeringWheel = car->SteerWheel;
    CheckHead();
    // With a figure to copy, this one moves under the same parent and takes over its rig pose; the
    // fixed placements below are then laid over that copy.
    if (copyChar && copyChar->rigRef && rigRef) {
        transform().SetParent(copyChar->transform().Parent(), false);
        transform().SetLocalPose(kZero, kIdentity);
        rigRef->CopyPose(*copyChar->rigRef);
    }
    if (!rigRef) {
        transform().SetLocalPosition(characterOffset);
        return;
    }
    if (const Ref<Transform> hip = rigRef->HipTarget()) hip->SetLocalEulerAngles(kHipTilt);
    if (rigRef->spineRig) {
        if (rigRef->spineRig->rootTarget) rigRef->spineRig->rootTarget->SetLocalEulerAngles(spineOffset);
        if (rigRef->spineRig->tipTarget) rigRef->spineRig->tipTarget->SetLocalEulerAngles(neckOffset);
    }
    // Only the height of these hints is forced to 1. Their x and z, which differ from hand to
    // hand, stay as the rig has them.
    for (const auto& hand : {rigRef->RightHandRig, rigRef->LeftHandRig})
        if (hand && hand->hint) {
            const Vec3 at = hand->hint->LocalPosition();
            hand->hint->SetLocalPosition({at.x, 1.f, at.z});
        }
    // A figure without a PlayerCharacterInCar gets no shift for its car. A shift of (0, 0.1, 0)
    // would put the left foot at (-0.1, 0.915, 0.915).
    const Vec3 perCar = playerCharacterInCar ? playerCharacterInCar->footOffsetVehicle : kZero;
    _initial_left_foot_pos = perCar + Vec3(-0.1f, 0.815f, 0.915f);
    _initial_right_foot_pos = perCar + Vec3(0.17f, 0.815f, 0.915f);
    for (const auto& leg : {rigRef->RightLegRig, rigRef->LeftLegRig})
        if (leg && leg->target) leg->target->SetLocalPose(footOffset + kFootPlace, Euler(kFootTilt));
    if (rigRef->RightLegRig && rigRef->RightLegRig->hint) rigRef->RightLegRig->hint->SetLocalPosition(kRightKnee);
    if (rigRef->LeftLegRig && rigRef->LeftLegRig->hint) rigRef->LeftLegRig->hint->SetLocalPosition(kLeftKnee);
    // Must follow the copy branch, which zeroes the local position and would wipe out an offset
    // set earlier.
    transform().SetLocalPosition(characterOffset);
}

void DriverCharacter::Update() {
    if (!insideVehicle) {
        if (rig) rig->weight = 0.f;
        return;
    }
    // Comes before the wheel test, so the head follows the view even in a car with no wheel to
    // hold.
    CheckHead();
    if (!targetSteeringWheel || !rigRef) return;
    const Transform& wheel = *targetSteeringWheel;
    // The offsets are in the wheel's own axes, and its rotation stands first in the product, so
    // the hands travel round with the wheel as it turns.
    for (const auto& [hand, settings] :
         {std::pair(rigRef->LeftHandRig, leftHandSettings), {rigRef->RightHandRig, rightHandSettings}})
        if (hand && hand->target)
            hand->target->SetPose(wheel.TransformPoint(settings.poisitonOffset),
                                  wheel.Rotation() * Euler(settings.rotationOffset));
}

void DriverCharacter::BendFingers() {
    if (!insideVehicle || !animator) return;
    // Replaces z instead of adding to it, so repeated calls do not wind the finger up.
    const auto bend = [this](HumanBone bone, float z) {
        // A skeleton without this joint of the finger keeps its animated hand.
        const Ref<Transform> finger = animator->GetBoneTransform(bone);
        if (!finger) return;
        const Vec3 angles = finger->LocalEulerAngles();
        finger->SetLocalEulerAngles({angles.x, angles.y, z});
    };
    // The hands mirror each other, and the second joint takes half the base. A base of 10 with
    // offsets 4 and 2 gives -14 and -7 on the left, 14 and 7 on the right.
    bend(HumanBone::LeftLittleProximal, -initialFingersRotation - fingersRotationOffset.x);
    bend(HumanBone::RightLittleProximal, initialFingersRotation + fingersRotationOffset.x);
    bend(HumanBone::LeftLittleIntermediate, -0.5f * initialFingersRotation - fingersRotationOffset.y);
    bend(HumanBone::RightLittleIntermediate, 0.5f * initialFingersRotation + fingersRotationOffset.y);
}

// The first-person flag is shared by all cars, so the tests on this car keep other drivers' heads
// in view.
void DriverCharacter::CheckHead() {
    // Photo mode, once there is one, shows the head whatever the view.
    const bool hide =
        car && car->IsLocalVehicle && car->IsPlayerVehicle && Vantor::CameraController::isFirstPersonCamera;
    if (hide != headHidding) SetHideHead(hide);
}

void DriverCharacter::SetHideHead(bool hid_head_objs) {
    if (!animator) animator = object().Get<Animator>();
    // Set by live pieces only: with none, the neck is folded instead. With some, the neck goes to
    // full scale whether hiding or showing, which also undoes an earlier fold.
    bool anyHeadObject = false;
    for (const Ref<SceneObject>& piece : headObjects)
        if (piece) {
            piece->SetActive(!hid_head_objs);
            anyHeadObject = true;
        }
    // A skinned neck bone cannot be hidden in one piece from its neighbours; a zero scale folds the head away.
    if (animator)
        if (const Ref<Transform> neck = animator->GetBoneTransform(HumanBone::Neck))
            neck->SetLocalScale(hid_head_objs && !anyHeadObject ? kZero : kOne);
    headHidding = hid_head_objs;
}

// Takes matching direct children whole, and looks one level deeper only inside an Accessories
// group, so its other pieces stay visible. Names match by case-sensitive substring: "Headphones"
// counts as "Head", and "Sunglasses" matches only through the lower-case "glass".
void DriverCharacter::CollectHeadObjects() {
    std::vector<Ref<SceneObject>> found;
    for (Transform* child : std::vector(transform().Children())) {
        const std::string& name = child->object().Name();
        if (ContainsAny(name, {"Hat", "Hair", "Head", "Choker"})) {
            found.emplace_back(child->object());
        } else if (Contains(name, "Accessories")) {
            for (Transform* piece : std::vector(child->Children()))
                if (ContainsAny(piece->object().Name(), {"Choker", "Ear", "Glass", "Head", "glass"}))
                    found.emplace_back(piece->object());
        }
    }
    headObjects = std::move(found);
}

}  // namespace KorvelStudios
