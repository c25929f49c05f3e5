#pragma once

#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace KorvelStudios {

/// Seats a driver model: places the targets of its rig from designer offsets and hides the head, or the whole body,
/// while the camera looks through the driver's eyes.
class CharacterDrivingPose : public engine::Component {
public:
    enum class UpdateMode { OnEnable = 0, EveryFrame = 1 };

    /// The rig's targets.
    struct IKTargets {
        engine::Ref<engine::Transform> headIKTarget, leftElbowIKTarget, rightElbowIKTarget, leftHandIKTarget,
            rightHandIKTarget, spineTipIKTarget, spineRootIKTarget, spineHipIKTarget, leftKneeIKTarget,
            rightKneeIKTarget, leftFootIKTarget, rightFootIKTarget;
    };

    bool AutoFindIKReferences = true;      ///< fill `IKReferences` from the model's rig as it is made
    bool isFirstPersonView = false;        ///< wanted
    bool currentFirstPersonState = false;  ///< applied
    UpdateMode updateMode = UpdateMode::OnEnable;
    engine::Ref<engine::Animator> animator;
    engine::AnimatorControllerPtr animatorController;  ///< installed on the first frame
    engine::Vec3 SitingReference = engine::kZero;
    // In the model's space. Those of the left side mirror x.
    engine::Vec3 headLook = engine::kZero, elbowOffset = engine::kZero, kneeOffset = engine::kZero,
                 footOffset = engine::kZero;
    // Degrees, local to the model.
    engine::Vec3 spineTipRotation = engine::kZero, spineRootRotation = engine::kZero, spineHipRotation = engine::kZero,
                 leftFootRotation = engine::kZero, rightFootRotation = engine::kZero;
    engine::Ref<engine::Transform> headTransform;
    std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderers;
    IKTargets IKReferences;
    bool initialized = false;
    bool skinnedMeshEnabled = true;

    /// Applies `isFirstPersonView`: the head bone shrinks to nothing in the driver's-eye view.
    void UpdateFirstPerson();
    void SetCharacterEnabled(bool value);
    /// Draws or hides the body by `skinnedMeshEnabled`.
    void UpdateSkinnedMeshesEnableState();
    /// Places every target that exists.
    void UpdatePose();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void FindIKReferences();
    void SetupOnManager();
    void CollectRenderers();
};

}  // namespace KorvelStudios
