#include "content/characters/Driver.h"

#include "art/people/Motions.h"
#include "art/people/People.h"
#include "characters/driving/CharacterDrivingPose.h"
#include "characters/driving/IKDriving.h"
#include "characters/seated/DriverCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/data/DataFile.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

/// assets/characters/driver.json
const DataNode& Tuning() {
    static const DataNode file = DataFile::Load("characters/driver.json");
    return file;
}

constexpr Vec3 kSeatedLook{0.f, 0.72f, 3.f};  ///< from the cushion under the hips

Transform& AddTarget(SceneObject& rig, std::string name, Vec3 position) {
    Transform& target = rig.AddChild(std::move(name)).transform();
    target.SetPosition(position);
    return target;
}

TwoBoneIKConstraint& AddLimb(SceneObject& rig, Animator& animator, std::array<HumanBone, 3> bones, const char* name,
                             Vec3 bend) {
    auto& limb = rig.AddChild(name).Add<TwoBoneIKConstraint>();
    limb.root = animator.GetBoneTransform(bones[0]);
    limb.mid = animator.GetBoneTransform(bones[1]);
    limb.tip = animator.GetBoneTransform(bones[2]);
    limb.target = AddTarget(rig, std::string(name) + "Target", limb.tip->Position());
    limb.hint = AddTarget(rig, std::string(name) + "Hint", limb.mid->Position() + bend);
    return limb;
}

/// The seven constraints, their twelve targets where the bones are in the pose the figure was made in, and the
/// references to them.
void AddSeatedRig(SceneObject& root) {
    Animator& animator = *root.Get<Animator>();
    SceneObject& rigObject = root.AddChild("Rig");
    auto& rig = rigObject.Add<Rig>();
    auto& references = rigObject.Add<ControlRig::Rig_References>();
    const Vec3 forward = root.transform().Forward(), side = root.transform().Right();

    auto& hips = rigObject.AddChild("Hips").Add<MultiParentConstraint>();
    hips.constrained = animator.GetBoneTransform(HumanBone::Hips);
    hips.sources = {{AddTarget(rigObject, "HipTarget", hips.constrained->Position())}};
    references.hipRig = hips;

    auto& spine = rigObject.AddChild("Spine").Add<TwistChainConstraint>();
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
    references.LeftHandRig =
        AddLimb(rigObject, animator, {LeftUpperArm, LeftLowerArm, LeftHand}, "LeftHand", side * -1.5f - forward * 0.3f);

    // Straight ahead at the height of a seated head, whatever pose the figure was made in.
    auto& head = rigObject.AddChild("Head").Add<MultiAimConstraint>();
    head.constrained = animator.GetBoneTransform(HumanBone::Head);
    head.sources = {{AddTarget(rigObject, "HeadTarget", root.transform().TransformPoint(kSeatedLook))}};
    references.headRig = head;
    rig.weight = 1.f;
}

void ReadPose(const DataNode& pose, CharacterDrivingPose& driving) {
    pose.Read("headLook", driving.headLook);
    pose.Read("elbowOffset", driving.elbowOffset);
    pose.Read("kneeOffset", driving.kneeOffset);
    pose.Read("footOffset", driving.footOffset);
    pose.Read("spineTipRotation", driving.spineTipRotation);
    pose.Read("spineRootRotation", driving.spineRootRotation);
    pose.Read("spineHipRotation", driving.spineHipRotation);
    pose.Read("rightFootRotation", driving.rightFootRotation);
    pose.Read("leftFootRotation", driving.leftFootRotation);
}

void ReadHands(const DataNode& hands, IKDriving& ik) {
    ik.moveSpeed = hands["moveSpeed"].Positive();
    ik.angleAdjustSpeed = hands["angleAdjustSpeed"].Positive();
    ik.depthMultiplier = hands["depthMultiplier"].Float(0.f, 0.5f);
    ik.depthAdjustSpeed = hands["depthAdjustSpeed"].Positive();
    ik.overPositionSpeed = hands["overPositionSpeed"].Positive();
    ik.restPositionRadius = hands["restPositionRadius"].Float(0.f, 0.4f);
    hands.Read("rightHandRotation", ik.rightHandRotation);
    hands.Read("leftHandRotation", ik.leftHandRotation);
    hands.Read("rightHandRestRotation", ik.rightHandRestRotation);
    hands.Read("leftHandRestRotation", ik.leftHandRestRotation);
    hands.Read("rightHandOverRotation", ik.rightHandOverRotation);
    hands.Read("leftHandOverRotation", ik.leftHandOverRotation);
    hands.Read("overCurve", ik.rightOverCurve);
    ik.leftOverCurve = ik.rightOverCurve;
    hands.Read("restCurve", ik.restAngleValue);
    hands.Read("angleCurve", ik.rightAngleCurve);
    ik.leftAngleCurve = ik.rightAngleCurve;
}

void ReadSeated(const DataNode& seated, DriverCharacter& driver) {
    for (const auto& [key, hand] :
         {std::pair("leftHand", &driver.leftHandSettings), {"rightHand", &driver.rightHandSettings}}) {
        seated[key].Read("position", hand->poisitonOffset);
        seated[key].Read("rotation", hand->rotationOffset);
    }
    seated.Read("neckOffset", driver.neckOffset);
    seated.Read("spineOffset", driver.spineOffset);
    seated.Read("footOffset", driver.footOffset);
    seated.Read("fingersRotationOffset", driver.fingersRotationOffset);
    seated.Read("characterOffset", driver.characterOffset);
}

void BuildDriver(SceneObject& root, std::string_view look) {
    art::People::Build(root, look, art::People::kSeated);
    const AnimatorControllerPtr driving = art::Motions::DrivingController();
    auto& animator = *root.Get<Animator>();
    animator.SetController(driving);
    animator.Play(art::People::kDriving);
    AddSeatedRig(root);

    auto& pose = root.Add<CharacterDrivingPose>();
    pose.animatorController = driving;
    ReadPose(Tuning()["pose"], pose);
    ReadHands(Tuning()["hands"], root.Add<IKDriving>());
}

void BuildSeatable(SceneObject& root, std::string_view look) {
    art::People::Build(root, look);
    AddSeatedRig(root);
    ReadSeated(Tuning()["seated"], root.Add<DriverCharacter>());
}

}  // namespace

Template DriverModel(std::string_view look) {
    return {"Driver", [look = std::string(look)](SceneObject& root) { BuildDriver(root, look); }};
}

Template SeatableFigure(std::string_view look) {
    return {std::string(look), [look = std::string(look)](SceneObject& root) { BuildSeatable(root, look); }};
}

}  // namespace content
