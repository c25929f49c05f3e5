#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Physics.h"
#include "vehicle/camera/CameraPreset.h"
#include "vehicle/player/InitializePlayer.h"

namespace engine {
class Camera;
}

namespace Vantor {

class CarControllerInput;

/// The camera that follows the player's car. Below its object hang, one inside the other, the yaw pivot, the pitch
/// pivot, the mount and the camera.
class CameraController final : public InitializePlayer {
public:
    using CameraPreset = Vantor::CameraPreset;

    /// The rig that was bound last.
    static inline engine::Ref<CameraController> CurrentCameraController;
    static inline bool isFirstPersonCamera = false;

    engine::Ref<CarControllerInput> UserControl;
    /// In the order they are cycled through; the first is a view from outside.
    std::vector<CameraPreset> CameraPresets;
    engine::Ref<engine::Transform> HorizontalRotation, VerticalRotation, CameraParentTransform;
    engine::Ref<engine::Camera> MainCamera;  ///< found or made at the first binding when unset
    float ChangeCameraSpeed = 5.f;           ///< between two views, per second
    float DellayAfterMouseMove = 5.f;        ///< seconds of driving for which a manual look is held
    engine::LayerMask ObstacleMask = 0;
    float DistanceToObstacle = 0.1f;
    int PlayerIndex = 0;
    bool ShowGizmo = false;

    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

    int ActivePresetIndex() const { return activeIndex_; }
    const CameraPreset& ActivePreset() const { return CameraPresets.at(std::size_t(activeIndex_)); }
    /// The middle of the vehicle, or the driver's eyes.
    engine::Vec3 TargetPoint() const;
    bool CameraWasRotatedManually() const { return timerAfterMouseMove_ > 0.f; }

    void SetNextCamera();
    /// Glides to the active view's pose.
    void SoftMoveCamera(bool needCheckObstacles = true);
    /// With `fastCameraRotation` the camera jumps to the active view.
    void UpdateActiveCamera(bool fastCameraRotation);
    /// Takes the scene's main camera onto the mount, or lets go of it where it is.
    void SetEnableCamera(bool value);
    void OnResetCar();

private:
    void OnCreate() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void BindToCar();
    void MountCamera();
    void CentreLook();
    std::string PreferenceKey() const;
    float TargetSize() const;
    engine::Routine SoftMove(bool needCheckObstacles);

    void UpdateLookTargets(const CarController& car);
    float AutomaticYaw(const CarController& car) const;
    engine::Quat WantedRigRotation(const CarController& car) const;
    void TurnPivots();
    void UpdateFieldOfView(const CarController& car);
    /// Puts the mount where the view wants it, unless something is in the way; true when something is.
    bool CheckObstacles();
    std::optional<engine::Vec3> FindObstacle(engine::Vec3 wantedLocalPosition);
    void PullBack();
    void Shake(float speed);

    int activeIndex_ = -1;
    float timerAfterMouseMove_ = 0.f;
    float targetYaw_ = 0.f, targetPitch_ = 0.f;
    float firstPersonYaw_ = 0.f, thirdPersonYaw_ = 0.f;  ///< where the yaw pivot has got to
    bool canReverseCameraFirstPerson_ = true;
    engine::RoutineHandle softMove_;
    float carSpeedDelta_ = 0.f, prevCarSpeed_ = 0.f;
    std::optional<float> preInitializedFov_;
    engine::Vec3 localCameraPos_;  ///< of the mount, before shake and pull-back
    engine::Vec3 shake_, targetShake_;
    std::vector<engine::RaycastHit> hits_;
};

}  // namespace Vantor
