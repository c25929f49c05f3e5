// Binding and the choice of view. What happens in every frame is in CameraFollow.cpp.
#include "vehicle/camera/CameraController.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Gizmos.h"
#include "vehicle/body/CarController.h"
#include "vehicle/common/Extentions.h"
#include "vehicle/common/Settings.h"
#include "vehicle/input/CarControllerInput.h"
#include "vehicle/jobs/VehicleJob.h"
#include "vehicle/trailer/TrailerController.h"

namespace Vantor {

using namespace engine;

namespace {

bool Arrived(const Pose& pose, const Pose& target) {
    // The limits are tight enough to hide the end of a glide: 1e-5 units of distance, and a
    // quaternion dot product that corresponds to about 0.16 degrees.
    return SqrLength(pose.position - target.position) < 1e-10f && glm::dot(pose.rotation, target.rotation) > 0.999999f;
}

bool HasRearWindow(const VehicleController& vehicle) {
    using enum KorvelStudios::VehicleJob::VehicleJobType;
    const auto job = vehicle.object().Get<KorvelStudios::VehicleJob>();
    // A vehicle without a VehicleJob counts as having a rear window. The answer decides whether
    // the first-person view may turn round when reversing.
    return !job || (job->vehicleJobType != Furgao && job->vehicleJobType != Caminhao);
}

}  // namespace

void CameraController::OnCreate() {
    if (!CurrentCameraController) CurrentCameraController = this;
    for (CameraPreset& preset : CameraPresets) preset.Init();
    // The index starts at -1, for which ActivePreset() would throw, so it has to be set before the
    // view is first updated.
    activeIndex_ = 0;
    UpdateActiveCamera(true);
    Gizmos::OnDraw.Connect(this, [this] {
        if (ShowGizmo && IsInitialized()) Gizmos::WireSphere(TargetPoint(), 1.f, {1.f, 0.f, 0.f});
    });
}

void CameraController::Start() {
    InitializePlayer::Start();
    if (UserControl) UserControl->OnChangeViewAction.Connect(this, &CameraController::SetNextCamera);
}

bool CameraController::Initialize(Ref<VehicleController> vehicle) {
    if (InitializePlayer::Initialize(vehicle) && Car()) BindToCar();
    canReverseCameraFirstPerson_ = !vehicle || HasRearWindow(*vehicle);
    CurrentCameraController = this;
    return IsInitialized();
}

void CameraController::BindToCar() {
    Car()->OnConnectTrailer.Connect(this, [this] { SoftMoveCamera(); });
    Car()->AfterResetVehicleAction.Connect(this, &CameraController::OnResetCar);
    CentreLook();
    transform().SetPose(TargetPoint(), Car()->transform().Rotation());

    if (!MainCamera) MainCamera = object().GetInChildren<Camera>(Inactive::Include);
    if (!MainCamera) {
        Log::Info("Create a new Camera");
        SceneObject& made = B::ResourcesSettings().VantorMainCamera.Instantiate();
        made.SetTag(Camera::kMainTag);
        MainCamera = made.Get<Camera>();
    }
    if (MainCamera) {
        MountCamera();
        // Remembered before the follow code starts to change it, so that Uninitialize can put it
        // back.
        preInitializedFov_ = MainCamera->fieldOfView;
    }
    // Brings a saved index back into range if there are now fewer presets than when it was stored.
    activeIndex_ = MathExtentions::Repeat(Preferences::GetInt(PreferenceKey()), 0, int(CameraPresets.size()) - 1);
    UpdateActiveCamera(true);
}

void CameraController::Uninitialize() {
    if (Car()) {
        Car()->OnConnectTrailer.Disconnect(this);
        Car()->AfterResetVehicleAction.Disconnect(this);
    }
    // Emptying the optional afterwards means that a second call leaves the field of view alone.
    if (MainCamera && preInitializedFov_) MainCamera->fieldOfView = *preInitializedFov_;
    preInitializedFov_.reset();
    InitializePlayer::Uninitialize();
}

void CameraController::MountCamera() {
    MainCamera->transform().SetParent(CameraParentTransform);
    MainCamera->transform().SetLocalPose(kZero, kIdentity);
}

void CameraController::SetEnableCamera(bool value) {
    if (value && !MainCamera) MainCamera = Camera::Main();
    if (MainCamera) value ? MountCamera() : MainCamera->transform().SetParent(nullptr);
}

Vec3 CameraController::TargetPoint() const {
    if (!Car()) return transform().Position();
    if (ActivePreset().IsFirstPerson && Car()->FirstPersonCameraPos) return Car()->FirstPersonCameraPos->Position();
    return Car()->transform().TransformPoint(Car()->Bounds().Center());
}

float CameraController::TargetSize() const {
    if (!Car()) return 0.f;
    // A trailer counts towards the size the presets work with: a car of 4.5 with a trailer of 6 is
    // framed as 10.5. Connecting one starts a glide to the new pose.
    return Car()->Size() + (Car()->ConnectedTrailer() ? Car()->ConnectedTrailer()->Size() : 0.f);
}

std::string CameraController::PreferenceKey() const {
    return "CameraIndex" + std::to_string(PlayerIndex);
}

void CameraController::CentreLook() {
    targetYaw_ = targetPitch_ = 0.f;
    HorizontalRotation->SetLocalRotation(kIdentity);
    VerticalRotation->SetLocalRotation(kIdentity);
}

void CameraController::UpdateActiveCamera(bool fastCameraRotation) {
    const CameraPreset& view = ActivePreset();
    isFirstPersonCamera = view.IsFirstPerson;
    // Skips a first-person view when the vehicle has no place for it. SetNextCamera calls back
    // into this method, so the two walk through the presets until one fits; without a view from
    // outside in the list they would not stop.
    if (view.IsFirstPerson && !(Vehicle() && Vehicle()->FirstPersonCameraPos)) return SetNextCamera();
    if (!fastCameraRotation) return;

    if (view.EnableRotation) CentreLook();
    localCameraPos_ = view.GetLocalPosition(TargetSize());
    CameraParentTransform->SetLocalPose(localCameraPos_, view.GetLocalRotation(TargetSize()));
}

void CameraController::SetNextCamera() {
    const bool wasFirstPerson = ActivePreset().IsFirstPerson;
    activeIndex_ = MathExtentions::Repeat(activeIndex_ + 1, 0, int(CameraPresets.size()) - 1);
    firstPersonYaw_ = 0.f;
    // The first-person view shifts this pivot sideways as the head turns. The outside view sets
    // only its rotation, so a leftover shift would stay.
    HorizontalRotation->SetLocalPosition(kZero);
    Preferences::SetInt(PreferenceKey(), activeIndex_);

    // Glides between views of the same kind, but cuts between inside and outside.
    if (ActivePreset().IsFirstPerson == wasFirstPerson) {
        SoftMoveCamera();
    } else {
        UpdateActiveCamera(true);
        // A glide still running would drag the mount back towards the previous view.
        softMove_.Stop();
    }
}

void CameraController::SoftMoveCamera(bool needCheckObstacles) {
    UpdateActiveCamera(false);
    softMove_.Stop();
    softMove_ = Run(SoftMove(needCheckObstacles));
}

Routine CameraController::SoftMove(bool needCheckObstacles) {
    const Pose target{ActivePreset().GetLocalPosition(TargetSize()), ActivePreset().GetLocalRotation(TargetSize())};
    // The glide keeps its own pose, because shake, obstacles and pull-back also move the mount and
    // would otherwise feed into the next step.
    Pose pose{CameraParentTransform->LocalPosition(), CameraParentTransform->LocalRotation()};
    while (true) {
        co_await NextFrame();
        if (Arrived(pose, target)) co_return;
        // Closes a share of the remaining way, so it slows towards the end: at speed 5 and 60
        // frames per second, a twelfth each frame.
        const float share = Time::Delta() * ChangeCameraSpeed;
        const Vec3 moved = Lerp(pose.position, target.position, share);
        // The last steps are too small for a float, and would never arrive.
        pose = {share > 0.f && moved == pose.position ? target.position : moved,
                Lerp(pose.rotation, target.rotation, share)};
        localCameraPos_ = pose.position;
        CameraParentTransform->SetLocalPose(pose.position, pose.rotation);
        // LateUpdate leaves this to the glide while it runs. Pull-back is left out when an
        // obstacle has placed the camera, since it could push it into the obstacle.
        if (!needCheckObstacles || !CheckObstacles()) PullBack();
    }
}

void CameraController::OnResetCar() {
    transform().SetPosition(TargetPoint());
    // A view the player has turned by hand survives the reset; otherwise the camera jumps back to
    // the preset.
    if (ActivePreset().EnableRotation && !CameraWasRotatedManually()) UpdateActiveCamera(true);
}

}  // namespace Vantor
