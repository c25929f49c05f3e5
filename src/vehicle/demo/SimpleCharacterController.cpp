/*
 * Walks a character in first person and hands its camera over to a car and back. Entering
 * deactivates the walker, mounts the camera in the car's rig and waits for the exit signal, which
 * puts the walker beside the car and takes the camera back. The one camera is moved between the
 * two parents throughout.
 */
#include "vehicle/demo/SimpleCharacterController.h"

#include "engine/core/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "vehicle/body/CarController.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/common/Settings.h"
#include "vehicle/demo/CharacterInput.h"
#include "vehicle/player/PlayerController.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kReach = 2.f;  // metres
constexpr float kPitchLimit = 45.f;
constexpr float kFallSpeed = 5.f;  // m/s

}  // namespace

void SimpleCharacterController::OnEnable() {
    if (Input) Input->object().SetActive(true);
}

// The input object goes off with the walker, so it gives no walking input during a ride. The pitch
// is cleared to match the level pose that MountCamera sets.
void SimpleCharacterController::OnDisable() {
    if (Input) Input->object().SetActive(false);
    cameraVerticalAngle_ = 0.f;
}

void SimpleCharacterController::Start() {
    mover_ = object().Get<CharacterMover>();
    if (Input) {
        Input->OnEntrerInCar.Connect(this, &SimpleCharacterController::TryEnterCar);
    } else {
        Log::Error("Input for CharacterController is null");
    }
    FindCamera();
    MountCamera(*CameraParent);
}

void SimpleCharacterController::FindCamera() {
    if (!Camera) Camera = engine::Camera::Main();
    if (Camera) return;
    Camera = B::ResourcesSettings().VantorMainCamera.Instantiate().Get<engine::Camera>();
    // The tag lets a later Camera::Main find this camera.
    Camera->object().SetTag(engine::Camera::kMainTag);
}

void SimpleCharacterController::MountCamera(Transform& parent) {
    Camera->transform().SetParent(parent);
    Camera->transform().SetLocalPose(kZero, kIdentity);
}

void SimpleCharacterController::Update() {
    if (!Input) return;
    const Vec2 move = Input->MoveInput(), view = Input->ViewInput();
    // The constant downward speed stands in for gravity and keeps the walker on slopes and steps;
    // it is not scaled by MaxSpeed.
    mover_->Move((transform().TransformDirection({move.x, 0.f, move.y}) * MaxSpeed + kDown * kFallSpeed) *
                 Time::Delta());
    // Yaw turns the whole walker, so that forward follows the view, while pitch turns only the
    // camera.
    transform().Rotate({0.f, view.x, 0.f});
    cameraVerticalAngle_ = Clamp(cameraVerticalAngle_ - view.y, -kPitchLimit, kPitchLimit);
    Camera->transform().SetLocalRotation(AngleAxis(cameraVerticalAngle_, kRight));
}

void SimpleCharacterController::TryEnterCar() {
    const auto hit = Physics::Raycast(Camera->transform().Position(), Camera->transform().Forward(), kReach);
    // The ray may strike a collider deep in the car, so the controller is looked for among its
    // parents.
    const Ref<CarController> car = hit ? hit->collider->object().GetInParent<CarController>() : nullptr;
    if (!car) return;

    if (!PlayerControllerForCar) PlayerControllerForCar = PlayerController::GetOrCreatePlayerController();
    if (!CameraParentInCar) {
        CameraParentInCar =
            PlayerControllerForCar->object().GetInChildren<CameraController>(Inactive::Include)->CameraParentTransform;
    }
    object().SetActive(false);
    // Before binding, so that the rig finds this camera and does not make a second one.
    MountCamera(*CameraParentInCar);
    PlayerControllerForCar->EnterInCar(car);
    // Connected for one ride only; OnExitFromCar disconnects it again.
    PlayerControllerForCar->OnExitAction.Connect(this, &SimpleCharacterController::OnExitFromCar);
}

void SimpleCharacterController::OnExitFromCar(Ref<CarController> car) {
    PlayerControllerForCar->OnExitAction.Disconnect(this);
    const Transform& body = car->transform();
    // The walker gets out on the steering wheel's side: a wheel at x = -0.4 gives the left.
    // Without a wheel it is the right.
    const float side = car->SteerWheel ? Sign(body.InverseTransformPoint(car->SteerWheel->Position()).x) : 1.f;
    // Half the car's width plus the walker's radius, for instance 0.9 + 0.4 = 1.3 m, keeps the two
    // from overlapping.
    const Vec3 beside = body.Right() * side * (car->Bounds().Extents().x + mover_->Radius());
    // Flat drops the slope from the car's heading, so the walker stands upright beside a tilted
    // car.
    transform().SetPose(body.Position() + beside + kUp * (mover_->Height() * 0.5f), LookRotation(Flat(body.Forward())));
    object().SetActive(true);
    MountCamera(*CameraParent);
}

}  // namespace Vantor
