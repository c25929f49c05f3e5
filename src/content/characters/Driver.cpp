/*
 * Makes the templates of two kinds of seated figure, both held in place by the same inverse
 * kinematics rig. DriverModel dresses the wardrobe's avatar, plays the driving animation and adds
 * the components that pose the body and move the hands. SeatableFigure builds a person from a
 * named look and leaves the posing to DriverCharacter. Their offsets, angles, speeds and curves
 * come from one tuning file, read once and shared by all figures. In both, the figure must exist
 * before its rig, because the rig's targets start from the bones' positions.
 */
#include "content/characters/Driver.h"

#include "art/people/Motions.h"
#include "art/people/People.h"
#include "art/people/body/Skeleton.h"
#include "characters/driving/CharacterDrivingPose.h"
#include "characters/driving/IKDriving.h"
#include "characters/seated/DriverCharacter.h"
#include "content/characters/Wardrobe.h"
#include "engine/animation/Animator.h"
#include "engine/data/DataFile.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

/// Metres from the cushion, and degrees.
using Offset = InRange<Vec3, -2.f, 2.f>;
using Angles = InRange<Vec3, -180.f, 180.f>;
using Speed = InRange<float, 0.01f, 1000.f>;

/// assets/characters/driver.json
struct DriverTuning {
    InRange<float, 0.f, 1.f> seatSlide = 0.f;  ///< metres forward for each metre below 1.8
    struct {
        Offset headLook, elbowOffset, kneeOffset, footOffset;
        Angles spineTipRotation, spineRootRotation, spineHipRotation, rightFootRotation, leftFootRotation;
    } pose;
    struct {
        // The Speed range begins at 0.01, so zero or a negative value, which would freeze or
        // reverse a movement, is out of range.
        Speed moveSpeed, angleAdjustSpeed, depthAdjustSpeed, overPositionSpeed;
        InRange<float, 0.f, 0.5f> depthMultiplier;
        InRange<float, 0.f, 0.4f> restPositionRadius;
        Angles rightHandRotation, leftHandRotation, rightHandRestRotation, leftHandRestRotation, rightHandOverRotation,
            leftHandOverRotation;
        Curve overCurve, restCurve, angleCurve;
    } hands;
    struct Hand {
        Offset position;
        Angles rotation;
    };
    struct {
        Hand leftHand, rightHand;
        Angles neckOffset, spineOffset;
        Offset footOffset, characterOffset;
        InRange<Vec2, -180.f, 180.f> fingersRotationOffset;
    } seated;
};

DriverTuning ReadTuning() {
    const DataNode file = DataFile::Load("characters/driver.json");
    DriverTuning tuning;
    file.Read("seatSlide", tuning.seatSlide);
    const DataNode pose = file["pose"], hands = file["hands"];
    TARVANE_READ_FIELDS(pose, tuning.pose, headLook, elbowOffset, kneeOffset, footOffset, spineTipRotation,
                        spineRootRotation, spineHipRotation, rightFootRotation, leftFootRotation);
    // Fields are listed by name and in another order than in the struct, so a new member of
    // DriverTuning is read only once it is added here too.
    TARVANE_READ_FIELDS(hands, tuning.hands, moveSpeed, angleAdjustSpeed, depthMultiplier, depthAdjustSpeed,
                        overPositionSpeed, restPositionRadius, rightHandRotation, leftHandRotation,
                        rightHandRestRotation, leftHandRestRotation, rightHandOverRotation, leftHandOverRotation,
                        overCurve, restCurve, angleCurve);
    const DataNode seated = file["seated"];
    auto& d = tuning.seated;
    // Pairs each key with the hand it fills, so both hands are read by the same two lines.
    for (const auto& [key, hand] : {std::pair("leftHand", &d.leftHand), {"rightHand", &d.rightHand}}) {
        seated[key].Read("position", hand->position);
        seated[key].Read("rotation", hand->rotation);
    }
    TARVANE_READ_FIELDS(seated, d, neckOffset, spineOffset, footOffset, fingersRotationOffset, characterOffset);
    return tuning;
}

// The file is read on the first call and kept for the rest of the run, so later edits to it have
// no effect until a restart. If reading throws, nothing is kept and the next call tries again.
const DriverTuning& Tuning() {
    static const DriverTuning tuning = ReadTuning();
    return tuning;
}

constexpr Vec3 kSeatedLook{0.f, 0.72f, 3.f};  ///< from the cushion under the hips

// The position is in world space, as the bones' positions are, so a target lands on its bone
// wherever the root stands.
Transform& AddTarget(SceneObject& rig, std::string name, Vec3 position) {
    Transform& target = rig.AddChild(std::move(name)).transform();
    target.SetPosition(position);
    return target;
}

// The bones go from the body outwards: upper limb, lower limb, then hand or foot. A wrong order
// would bend the limb at the wrong joint.
TwoBoneIKConstraint& AddLimb(SceneObject& rig, Animator& animator, std::array<HumanBone, 3> bones, const char* name,
                             Vec3 bend) {
    auto& limb = rig.AddChild(name).Add<TwoBoneIKConstraint>();
    limb.root = animator.GetBoneTransform(bones[0]);
    limb.mid = animator.GetBoneTransform(bones[1]);
    limb.tip = animator.GetBoneTransform(bones[2]);
    // The target starts on the hand or foot itself, so the limb is not pulled anywhere until
    // something moves the target.
    limb.target = AddTarget(rig, std::string(name) + "Target", limb.tip->Position());
    // The hint tells the solver which way the knee or elbow points. It is pushed away from the
    // joint by the bend, since a hint on a straight limb would give no direction.
    limb.hint = AddTarget(rig, std::string(name) + "Hint", limb.mid->Position() + bend);
    return limb;
}

/// The seven constraints, their twelve targets where the bones are in the pose the figure was made in, and the
/// references to them.
void AddSeatedRig(SceneObject& root) {
    // The root needs an Animator that can already find bones by their human names, because the
    // constraints below get theirs from it.
    Animator& animator = *root.Get<Animator>();
    SceneObject& rigObject = root.AddChild("Rig");
    auto& rig = rigObject.Add<Rig>();
    auto& references = rigObject.Add<ControlRig::Rig_References>();
    // The root's own axes, so that knees bend forwards and elbows outwards however the figure is
    // turned when it is built.
    const Vec3 forward = root.transform().Forward(), side = root.transform().Right();

    auto& hips = rigObject.AddChild("Hips").Add<MultiParentConstraint>();
    hips.constrained = animator.GetBoneTransform(HumanBone::Hips);
    hips.sources = {{AddTarget(rigObject, "HipTarget", hips.constrained->Position())}};
    references.hipRig = hips;

    auto& spine = rigObject.AddChild("Spine").Add<TwistChainConstraint>();
    // The chain ends at the neck. The head is left to the aim constraint below, so it can look
    // ahead while the back leans.
    spine.root = animator.GetBoneTransform(HumanBone::Spine);
    spine.tip = animator.GetBoneTransform(HumanBone::Neck);
    spine.rootTarget = AddTarget(rigObject, "SpineRootTarget", spine.root->Position());
    spine.tipTarget = AddTarget(rigObject, "SpineTipTarget", spine.tip->Position());
    references.spineRig = spine;

    using enum HumanBone;
    // The feet keep the angle the animation gives them; the rig only takes them to the pedals.
    for (auto* leg : {&(references.RightLegRig = AddLimb(rigObject, animator, {RightUpperLeg, RightLowerLeg, RightFoot},
                                                         "RightLeg", forward)),
                      &(references.LeftLegRig =
                            AddLimb(rigObject, animator, {LeftUpperLeg, LeftLowerLeg, LeftFoot}, "LeftLeg", forward))})
        (*leg)->targetRotationWeight = 0.f;
    // Far out to the sides, so that the elbows open outwards whatever height a seat gives the hints.
    references.RightHandRig = AddLimb(rigObject, animator, {RightUpperArm, RightLowerArm, RightHand}, "RightHand",
                                      side * 1.5f - forward * 0.3f);
    // The right arm mirrored: 1.5 out to the other side and the same 0.3 back.
    references.LeftHandRig =
        AddLimb(rigObject, animator, {LeftUpperArm, LeftLowerArm, LeftHand}, "LeftHand", side * -1.5f - forward * 0.3f);

    // Straight ahead at the height of a seated head, whatever pose the figure was made in.
    auto& head = rigObject.AddChild("Head").Add<MultiAimConstraint>();
    head.constrained = animator.GetBoneTransform(HumanBone::Head);
    // The look point is relative to the root and AddTarget wants world space, hence the
    // conversion. For a root at the origin that is not turned, the target is at (0, 0.72, 3).
    head.sources = {{AddTarget(rigObject, "HeadTarget", root.transform().TransformPoint(kSeatedLook))}};
    references.headRig = head;
    rig.weight = 1.f;
}

void ApplyPose(CharacterDrivingPose& driving) {
    const auto& pose = Tuning().pose;
    driving.headLook = pose.headLook;
    driving.elbowOffset = pose.elbowOffset;
    driving.kneeOffset = pose.kneeOffset;
    driving.footOffset = pose.footOffset;
    driving.spineTipRotation = pose.spineTipRotation;
    driving.spineRootRotation = pose.spineRootRotation;
    driving.spineHipRotation = pose.spineHipRotation;
    driving.rightFootRotation = pose.rightFootRotation;
    driving.leftFootRotation = pose.leftFootRotation;
}

// For drivers only. Seatable figures get their hand offsets from ApplySeated.
void ApplyHands(IKDriving& ik) {
    const auto& hands = Tuning().hands;
    ik.moveSpeed = hands.moveSpeed;
    ik.angleAdjustSpeed = hands.angleAdjustSpeed;
    ik.depthMultiplier = hands.depthMultiplier;
    ik.depthAdjustSpeed = hands.depthAdjustSpeed;
    ik.overPositionSpeed = hands.overPositionSpeed;
    ik.restPositionRadius = hands.restPositionRadius;
    ik.rightHandRotation = hands.rightHandRotation;
    ik.leftHandRotation = hands.leftHandRotation;
    ik.rightHandRestRotation = hands.rightHandRestRotation;
    ik.leftHandRestRotation = hands.leftHandRestRotation;
    ik.rightHandOverRotation = hands.rightHandOverRotation;
    ik.leftHandOverRotation = hands.leftHandOverRotation;
    // The file has one curve for both hands, so left and right cannot be tuned apart there. The
    // same goes for the angle curve below.
    ik.rightOverCurve = ik.leftOverCurve = hands.overCurve;
    ik.restAngleValue = hands.restCurve;
    ik.rightAngleCurve = ik.leftAngleCurve = hands.angleCurve;
}

// Uses only the file's "seated" section, which in turn has no effect on the figures BuildDriver
// makes.
void ApplySeated(DriverCharacter& driver) {
    const auto& seated = Tuning().seated;
    driver.leftHandSettings.poisitonOffset = seated.leftHand.position;
    driver.leftHandSettings.rotationOffset = seated.leftHand.rotation;
    driver.rightHandSettings.poisitonOffset = seated.rightHand.position;
    driver.rightHandSettings.rotationOffset = seated.rightHand.rotation;
    driver.neckOffset = seated.neckOffset;
    driver.spineOffset = seated.spineOffset;
    driver.footOffset = seated.footOffset;
    driver.fingersRotationOffset = seated.fingersRotationOffset;
    driver.characterOffset = seated.characterOffset;
}

/// A shorter driver slides the seat forward, or a woman's arms would not reach a wheel set for a man of 1.8 m.
void SlideTheSeat(SceneObject& root) {
    // Relies on the child "Figure" that the avatar's build creates, so it can only run after that.
    const Ref<Transform> figure = root.transform().Find("Figure");
    // The figure is the standard skeleton scaled, so its height follows from the scale: 0.9 gives
    // 0.9 x 1.8 = 1.62 m.
    const float height = figure->LocalScale().y * art::Skeleton::kHeight;
    const float perMetre = Tuning().seatSlide;
    // With a seatSlide of 0.5, a figure of 1.62 m is 0.18 short and moves 0.09 m forward. Taller
    // ones get 0 and are not moved back. The whole local position is replaced, so any sideways or
    // upward offset is lost.
    figure->SetLocalPosition(kForward * (std::max(art::Skeleton::kHeight - height, 0.f) * perMetre));
}

/// The wardrobe's avatar of the gender, dressed as the walker is: the same saved look, and in the city the same merge.
void BuildDriver(SceneObject& root, bool female) {
    WardrobeAvatar(female).build(root);
    // Before the rig is added, so that its targets are taken from the bones where the slide has
    // put them.
    SlideTheSeat(root);
    const AnimatorControllerPtr driving = art::Motions::DrivingController();
    auto& animator = *root.Get<Animator>();
    // The rig and the hands find their bones by their human names.
    animator.SetHumanoid(art::Skeleton::Humanoid());
    // Comes before Play, which needs a controller to find the animation in.
    animator.SetController(driving);
    animator.Play(art::People::kDriving);
    AddSeatedRig(root);

    auto& pose = root.Add<CharacterDrivingPose>();
    // The pose component gets the same controller the animator is already playing.
    pose.animatorController = driving;
    ApplyPose(pose);
    ApplyHands(root.Add<IKDriving>());
}

// Unlike a driver, this figure wears the named look rather than the saved one, does not slide the
// seat, and gets neither the driving controller nor IKDriving.
void BuildSeatable(SceneObject& root, std::string_view look) {
    art::People::Build(root, look);
    AddSeatedRig(root);
    ApplySeated(root.Add<DriverCharacter>());
}

}  // namespace

void CheckDriverTuning() {
    (void)Tuning();
}

Template DriverModel(bool female) {
    // The gender is captured by value, since the template is built after this call has returned.
    return {"Driver", [female](SceneObject& root) { BuildDriver(root, female); }};
}

Template SeatableFigure(std::string_view look) {
    // The look is copied into a string that the lambda owns. The view may point to text that is
    // gone by the time the template is built.
    return {std::string(look), [look = std::string(look)](SceneObject& root) { BuildSeatable(root, look); }};
}

}  // namespace content
