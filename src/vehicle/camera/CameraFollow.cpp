// How the rig follows its car from frame to frame.
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "shell/settings/Parameters.h"
#include "vehicle/body/CarController.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/camera/CameraController.h"
#include "vehicle/input/CarControllerInput.h"

namespace Vantor {

using namespace engine;
using KorvelStudios::GameplaySettingsParameters;

namespace {

constexpr float kFullEffectSpeed = 100.f;  // m/s, for look-ahead and field of view
constexpr float kDrivingSpeed = 3.f;
constexpr float kLookBackSpeed = 1.3f;

constexpr float kDriftSideSpeed = 1.f;
constexpr float kDriftAngle = 30.f, kDriftYawLimit = 45.f;
constexpr float kDriftYawStep = 2.f, kDriftYawReturnStep = 1.f;  // degrees a frame

constexpr float kLeanYaw = 25.f, kLeanYawLimit = 30.f, kLeanSpeed = 50.f;
constexpr float kLeanDeadZone = 0.2f;

/// The horizon stays level on slopes up to the first angle, and lies on the ground by the second.
constexpr float kLevelSlope = 30.f, kSteepSlope = 90.f;

constexpr float kProbeRadius = 0.3f, kProbeStart = 0.2f;
constexpr std::size_t kMaxObstacleHits = 4;

float SpeedShare(const CarController& car) {
    return Clamp01(car.CurrentSpeed() / kFullEffectSpeed);
}

Vec3 GroundNormal(const CarController& car) {
    Vec3 sum = kZero;
    for (const auto& wheel : car.Wheels)
        if (wheel->IsGrounded()) sum += wheel->GetHit().normal;
    // Up stands in when no wheel touches the ground, as a zero vector can't be normalized.
    return sum == kZero ? kUp : Normalized(sum);
}

}  // namespace

void CameraController::FixedUpdate() {
    if (!Car()) return;
    const float speed = Car()->CurrentSpeed();
    // Smoothed change of speed per physics step, positive when speeding up. Taking it here rather
    // than per frame keeps the interval constant; PullBack turns it into an offset.
    carSpeedDelta_ = Lerp(carSpeedDelta_, speed - prevCarSpeed_, ActivePreset().GForceLerp);
    prevCarSpeed_ = speed;
}

// The order matters: look targets feed the rig and the pivots, and the obstacle probe needs both
// in place because it works in world space. Shake comes last, so its offset reaches the mount in
// the next frame. Without a car the rig stays where it is.
void CameraController::LateUpdate() {
    if (!Car()) return;
    const CarController& car = *Car();
    const CameraPreset& view = ActivePreset();

    Quat rotation = kIdentity;
    if (view.EnableRotation) {
        UpdateLookTargets(car);
        rotation = WantedRigRotation(car);
    } else {
        targetYaw_ = targetPitch_ = 0.f;
    }
    // A first-person view that rotates is fixed rigidly to the car; the others ease after it.
    if (!view.EnableRotation || !view.IsFirstPerson)
        rotation = Lerp(transform().Rotation(), rotation, view.SetRotationSpeed * Time::Delta());
    // With a VelocityMultiplier of 2, the target moves 1 unit ahead at 50 m/s and 2 at 100 m/s or
    // more.
    const Vec3 lookAhead = car.transform().Forward() * std::max(view.VelocityMultiplier, 0.f) * SpeedShare(car);
    transform().SetPose(TargetPoint() + lookAhead, rotation);

    TurnPivots();
    UpdateFieldOfView(car);
    if (!softMove_.Running() && !CheckObstacles()) PullBack();
    Shake(car.CurrentSpeed());
}

void CameraController::UpdateLookTargets(const CarController& car) {
    if (UserControl && UserControl->ManualCameraRotation()) {
        // A manual look starts from straight ahead, not from the yaw the automatic view had
        // reached.
        if (!CameraWasRotatedManually()) targetYaw_ = targetPitch_ = 0.f;
        const Vec2 look = UserControl->ViewDelta();
        targetYaw_ += look.x;
        targetPitch_ = Clamp(targetPitch_ - look.y, ActivePreset().MinVerticalAngle, ActivePreset().MaxVerticalAngle);
        timerAfterMouseMove_ = DellayAfterMouseMove;
    } else if (CameraWasRotatedManually()) {
        // The hold runs down only while driving forwards in gear, so a look chosen when parked or
        // reversing stays.
        if (car.CurrentSpeed() > kDrivingSpeed && car.CurrentGear() >= 1) timerAfterMouseMove_ -= Time::Delta();
    } else {
        targetYaw_ = AutomaticYaw(car);
        targetPitch_ = 0.f;
    }
}

// Gives the yaw to aim for, by the first case that applies: airborne, reversing, drifting,
// steering lean, straight ahead. TurnPivots does the smoothing, so a jump between cases doesn't
// show as a cut.
float CameraController::AutomaticYaw(const CarController& car) const {
    if (!car.VehicleIsGrounded()) return 0.f;
    const CameraPreset& view = ActivePreset();
    const Vec3 velocity = car.transform().InverseTransformDirection(car.RB().Velocity());

    if (car.CurrentGear() < 0 && velocity.z < -kLookBackSpeed &&
        (!view.IsFirstPerson || canReverseCameraFirstPerson_)) {
        // The driver turns towards the middle of the car.
        return view.IsFirstPerson && car.FirstPersonCameraPos->LocalPosition().x > 0.f ? -180.f : 180.f;
    }
    if (GameplaySettingsParameters::cam_dinamic && std::abs(velocity.x) >= kDriftSideSpeed &&
        std::abs(car.VelocityAngle()) > kDriftAngle && car.CurrentSpeed() > kDrivingSpeed) {
        // The condition above keeps the angle beyond 30 degrees either way, so slide lies between
        // 30 and 45 in size and can be divided by.
        const float slide = Clamp(car.VelocityAngle(), -kDriftYawLimit, kDriftYawLimit);
        // With a slide of 45, a yaw of -25 gives -0.56 and first returns towards 0 by the slower
        // step; from -20, which gives -0.44, it turns towards the slide at once.
        const bool lookingTheOtherWay = targetYaw_ / slide <= -0.5f;
        return lookingTheOtherWay ? MoveTowards(targetYaw_, 0.f, kDriftYawReturnStep)
                                  : MoveTowards(targetYaw_, slide, kDriftYawStep);
    }
    if (GameplaySettingsParameters::cam_move_on_steer && view.IsFirstPerson && view.LeanSteer &&
        std::abs(targetYaw_) < kLeanYawLimit) {
        const bool goingStraight = std::abs(car.steerPercent()) < kLeanDeadZone && car.CurrentSpeed() > 1.f;
        // Full steering aims 25 degrees into the turn and takes half a second to get there. A
        // small steering angle counts as straight only when the car is moving.
        return MoveTowards(targetYaw_, goingStraight ? 0.f : kLeanYaw * car.steerPercent(), kLeanSpeed * Time::Delta());
    }
    return 0.f;
}

Quat CameraController::WantedRigRotation(const CarController& car) const {
    // Relies on FirstPersonCameraPos being set; UpdateActiveCamera passes over first-person views
    // on vehicles without it.
    if (ActivePreset().IsFirstPerson) return car.FirstPersonCameraPos->Rotation();
    const Vec3 forward = car.transform().Forward();
    if (ActivePreset().OnlyYRotation) return LookRotation(Flat(forward));

    // In the air the camera looks along the flight path. A nearly vertical fall is excluded,
    // because its direction would give no usable heading.
    const Vec3 velocity = car.RB().Velocity();
    if (!car.VehicleIsGrounded() && car.CurrentSpeed() > 1.f && SqrLength(Flat(velocity)) > 0.1f)
        return LookRotation(velocity);
    const Vec3 normal = GroundNormal(car);
    // On a slope of 60 degrees the up vector is blended halfway between the world's and the
    // ground's.
    return LookRotation(forward, Lerp(kUp, normal, InverseLerp(kLevelSlope, kSteepSlope, Angle(normal, kUp))));
}

void CameraController::TurnPivots() {
    const CameraPreset& view = ActivePreset();
    const float share = Time::RealDelta() * view.SetRotationSpeed;
    if (view.IsFirstPerson) {
        const float limit = view.LookingBackLimitAngle;
        if (std::abs(targetYaw_) != limit)
            firstPersonYaw_ = Lerp(firstPersonYaw_, Clamp(targetYaw_, -limit, limit), share);
        // The head moves sideways in proportion to the turn, with a separate offset for each side.
        // With a limit of 120 and an offset of 0.3, a yaw of 60 shifts it by 0.15. The limit must
        // not be 0, since it divides.
        const float offset = firstPersonYaw_ < 0.f ? view.lookingOffsideXOffset : view.LookingBackXOffset;
        HorizontalRotation->SetLocalPose({firstPersonYaw_ * offset / limit, 0.f, 0.f}, AngleAxis(firstPersonYaw_, kUp));
    } else {
        thirdPersonYaw_ = LerpAngle(thirdPersonYaw_, targetYaw_, share);
        HorizontalRotation->SetLocalRotation(AngleAxis(thirdPersonYaw_, kUp));
    }
    VerticalRotation->SetLocalRotation(Lerp(VerticalRotation->LocalRotation(), AngleAxis(targetPitch_, kRight), share));
}

void CameraController::UpdateFieldOfView(const CarController& car) {
    if (!MainCamera) return;
    const CameraPreset& view = ActivePreset();
    const float boost = car.InBoost() ? car.CurrentAcceleration() : 0.f;
    // During a boost the acceleration is the blend weight. A standard of 60, a boost view of 70
    // and an acceleration of 0.5 give 65; at 50 m/s a SpeedFOVOffset of 10 adds 5.
    const float wanted = Lerp(view.StandardFOV, view.BoostFOV, boost) + SpeedShare(car) * view.SpeedFOVOffset;
    MainCamera->fieldOfView = Lerp(MainCamera->fieldOfView, wanted, view.ChangeFovSpeed * Time::Delta());
}

bool CameraController::CheckObstacles() {
    const Vec3 wanted = localCameraPos_ + shake_;
    const std::optional<Vec3> obstacle = ActivePreset().CheckObstacles ? FindObstacle(wanted) : std::nullopt;
    if (obstacle) {
        // Stops short of the hit by DistanceToObstacle, measured back towards the rig.
        CameraParentTransform->SetPosition(MoveTowards(*obstacle, transform().Position(), DistanceToObstacle));
    } else {
        CameraParentTransform->SetLocalPosition(wanted);
    }
    return obstacle.has_value();
}

std::optional<Vec3> CameraController::FindObstacle(Vec3 wantedLocalPosition) {
    // The world vector from the pitch pivot to the wanted place, so yaw and pitch are already in
    // it.
    const Vec3 way = VerticalRotation->TransformPoint(wantedLocalPosition) - VerticalRotation->Position();
    const Vec3 direction = Normalized(way);
    // Leaves nothing to probe when the camera sits this close, which also covers a zero vector
    // with no direction.
    if (Length(way) <= kProbeStart) return std::nullopt;
    Physics::SphereCastAll(transform().Position() + direction * kProbeStart, kProbeRadius, direction,
                           Length(way) - kProbeStart, hits_, ObstacleMask);
    // Looks at the first four hits at most. Colliders attached to a body are passed over, so the
    // car itself or other traffic with a Rigidbody doesn't pull the camera in.
    for (const RaycastHit& hit : std::span(hits_).first(std::min(hits_.size(), kMaxObstacleHits))) {
        // What the probe starts in is beside the car, not between it and the camera.
        if (hit.distance > 0.f && !hit.collider->AttachedBody()) return hit.point;
    }
    return std::nullopt;
}

void CameraController::PullBack() {
    const CameraPreset& view = ActivePreset();
    if (!view.EnableGForceOffset) return;
    // Starts from the position just written by CheckObstacles or the glide, so the offset doesn't
    // build up over frames.
    Vec3 position = CameraParentTransform->LocalPosition();
    // Speeding up moves the mount back and braking moves it forward: a change of 0.2 with a
    // multiplier of 1.5 gives 0.3 backwards.
    position.z -=
        carSpeedDelta_ * (carSpeedDelta_ > 0.f ? view.AccelerationGForceMultiplier : view.BrakeGForceMultiplier);
    // A GForceClamp of 0 turns the limit off; any other value is the rearmost z allowed.
    if (view.GForceClamp != 0.f) position.z = Clamp(position.z, view.GForceClamp, 1.f);
    CameraParentTransform->SetLocalPosition(position);
}

void CameraController::Shake(float speed) {
    const CameraPreset& view = ActivePreset();
    if (!view.EnableShake) {
        shake_ = kZero;
        return;
    }
    float strength = InverseLerp(view.MinSpeedForStartShake, view.MaxSpeedForMaxShake, speed);
    if (speed < view.MinSpeedForStartShake) {
        targetShake_ = kZero;
        // Below the starting speed the strength would hold the camera off centre, so it returns at
        // full ShakeSpeed.
        strength = 1.f;
    } else if (SqrLength(shake_ - targetShake_) < 1e-10f) {
        // A new random point is drawn once the last one is reached. With a speed range of 30 to
        // 70, a speed of 50 halves both the radius here and the pace below.
        const Vec2 radius = view.ShakeCameraRadius;
        targetShake_ = strength * Vec3{Random::Shared().Range(-radius.x, radius.x),
                                       Random::Shared().Range(-radius.y, radius.y), 0.f};
    }
    shake_ = MoveTowards(shake_, targetShake_, strength * view.ShakeSpeed * Time::Delta());
}

}  // namespace Vantor
