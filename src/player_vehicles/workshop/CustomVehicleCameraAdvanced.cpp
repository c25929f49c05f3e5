/*
 * Turns the workshop view by rotating three nested pivots with the camera at their end. Update
 * gathers the player's input into `_rotationInput`, and LateUpdate spends it in the step for the
 * current `camType`. A change of view writes `focusPoint` and `targetDistance`, then either snaps
 * through RotateLook or runs SmoothTransition, which calls SmoothRotateLook frame by frame with
 * input locked. Start has to find the pivots before the other methods can move them.
 */
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// Multiplied by the frame time, this gives the share of the remaining gap closed in a frame: at 60
// frames per second 10 / 60, about a sixth.
constexpr float kEaseRate = 10.f;  ///< per second
constexpr float kOrbitPitchMin = -5.f, kOrbitPitchMax = 30.f, kFocusedYaw = 45.f;
constexpr float kSeatYawMin = -45.f, kSeatYawMax = 70.f, kSeatPitchMin = -25.f, kSeatPitchMax = 45.f;
constexpr float kInputScale = 3.f;

/// `a` eased toward `b` the short way round.
float EaseAngle(float a, float b, float t) {
    // The result is not wrapped: from 350 toward 10 with t 0.5 the difference is 20, which gives
    // 360 and not 0.
    return a + t * DeltaAngle(a, b);
}

Ref<Transform> FirstChild(const Transform& transform) {
    return transform.ChildCount() > 0 ? Ref<Transform>(transform.Child(0)) : nullptr;
}

}  // namespace

// The first camera created keeps the slot; a later one does not replace it.
void CustomVehicleCameraAdvanced::OnCreate() {
    if (!Instance) Instance = this;
}

void CustomVehicleCameraAdvanced::Start() {
    // Each pivot is the first child of the one before, so the order of children in the scene
    // matters. ResetCamera comes last because it already moves all of them.
    parent = transform();
    horizontal_pivot = FirstChild(*parent);
    horizontal_clamped_pivot = FirstChild(*horizontal_pivot);
    vertical_pivot = FirstChild(*horizontal_clamped_pivot);
    m_camera = object().GetInChildren<Camera>(Inactive::Include);
    ResetCamera(false);
}

void CustomVehicleCameraAdvanced::Update() {
    // Cleared before the early return, so a turn from the last frame does not go on while input is
    // locked.
    _rotationInput = {};
    if (!canInputRotate) return;
    if (const Gamepad* gamepad = Input::CurrentGamepad()) _rotationInput -= gamepad->RightStick();
    // The pad's axes read while any finger or the mouse is down on it.
    if (Input::MouseHeld() || !Input::Touches().empty())
        _rotationInput += kInputScale * OnScreenInput::Axes("Camera X", "Camera Y");
}

void CustomVehicleCameraAdvanced::LateUpdate() {
    if (!vertical_pivot || !m_camera) return;
    switch (camType) {
        case CamType::Orbit:
        case CamType::OrbitFocused: OrbitStep(); break;
        case CamType::FirstPerson: FirstPersonStep(); break;
        case CamType::Fixed: FixedStep(); break;
    }
}

float CustomVehicleCameraAdvanced::GetOffsetDistance() const {
    // Runs from 0.1 at distance 0 to 1.5 at distance 5 and beyond; a distance of 2.5 gives 0.8.
    return 0.1f + 1.4f * Clamp(distance / 5.f, 0.f, 1.f);
}

Vec3 CustomVehicleCameraAdvanced::LookPoint(Vec3 point) const {
    // Aiming to the left of the point leaves the subject on the right of the screen.
    return sideScreenOffset ? point - vertical_pivot->Right() * GetOffsetDistance() : point;
}

void CustomVehicleCameraAdvanced::OrbitStep() {
    const float k = kEaseRate * Time::Delta();
    Transform& clamped = *horizontal_clamped_pivot;
    // The pitch is measured between the pivots' forward vectors, so it is signed and can be
    // clamped directly; an Euler reading could give 355 for -5.
    const float pitch = SignedAngle(vertical_pivot->Forward(), clamped.Forward(), -clamped.Right());
    Vec3 look;
    if (camType == CamType::OrbitFocused) {
        const float yaw = SignedAngle(clamped.Forward(), horizontal_pivot->Forward(), -kUp);
        // Inside the limits the clamp changes nothing and the ease is zero. Outside, the yaw is
        // drawn back: 60 with k at 1/6 becomes 57.5.
        clamped.SetLocalEulerAngles({0.f, EaseAngle(yaw, Clamp(yaw, -kFocusedYaw, kFocusedYaw), k), 0.f});
        // Input comes after the ease, so the player can push past the limit for a moment and is
        // pulled back on later frames.
        clamped.Rotate({0.f, _rotationInput.x, 0.f});
        look = focusPoint;
    } else {
        // Free orbit turns the outer pivot without limit, while yaw left on the clamped pivot from
        // a focused view eases to zero.
        horizontal_pivot->Rotate({0.f, _rotationInput.x, 0.f});
        const float yaw = SignedAngle(clamped.Forward(), horizontal_pivot->Forward(), -kUp);
        clamped.SetLocalEulerAngles({0.f, EaseAngle(yaw, 0.f, k), 0.f});
        look = horizontal_pivot->Position();
    }
    // Unlike the yaw, the pitch stops hard: input that would take 28 to 33 leaves it at 30.
    vertical_pivot->SetLocalEulerAngles({Clamp(pitch - _rotationInput.y, kOrbitPitchMin, kOrbitPitchMax), 0.f, 0.f});
    look = LookPoint(look);
    Transform& camera = m_camera->transform();
    // Position goes first, since the look rotation below is worked out from where the camera now
    // stands.
    camera.SetLocalPosition({0.f, 0.f, -distance});
    camera.SetRotation(Slerp(camera.Rotation(), LookRotation(look - camera.Position()), k));
}

void CustomVehicleCameraAdvanced::FirstPersonStep() {
    const float k = kEaseRate * Time::Delta();
    // Yaw is read against the world's forward axis, so the seat's range counts from there and not
    // from the pose given to SetFirstPersonPosition.
    const float yaw = SignedAngle(horizontal_pivot->Forward(), kForward, -kUp);
    horizontal_pivot->SetLocalEulerAngles({0.f, EaseAngle(yaw, Clamp(yaw, kSeatYawMin, kSeatYawMax), k), 0.f});
    horizontal_pivot->Rotate({0.f, _rotationInput.x, 0.f});
    const float pitch = SignedAngle(vertical_pivot->Forward(), horizontal_pivot->Forward(), -horizontal_pivot->Right());
    vertical_pivot->SetLocalEulerAngles({EaseAngle(pitch, Clamp(pitch, kSeatPitchMin, kSeatPitchMax), k), 0.f, 0.f});
    vertical_pivot->Rotate({-_rotationInput.y, 0.f, 0.f});
    // The camera sits exactly on the pivot, which also removes the backward offset left by an
    // orbit.
    m_camera->transform().SetLocalPose(kZero, kIdentity);
}

void CustomVehicleCameraAdvanced::FixedStep() {
    horizontal_clamped_pivot->SetLocalRotation(kIdentity);
    m_camera->transform().SetLocalPose(kZero, kIdentity);
}

void CustomVehicleCameraAdvanced::ResetCamera(bool smooth) {
    // Both orbit modes fall back to the free orbit and a default focus point; FirstPerson and
    // Fixed keep their mode and their focus.
    if (camType == CamType::Orbit || camType == CamType::OrbitFocused) {
        camType = CamType::Orbit;
        focusPoint = parent->TransformPoint({-0.5f, 0.f, 1.f});
    }
    sideScreenOffset = false;
    targetDistance = vehicleSize + 0.5f;
    // The eased path stops here because SmoothRotateLook brings the pivots and the distance to
    // their goals itself.
    if (smooth) return StartTransition();
    horizontal_pivot->SetLocalPosition(kZero);
    horizontal_pivot->SetRotation(horizontal_clamped_pivot->Rotation());
    horizontal_clamped_pivot->SetLocalRotation(kIdentity);
    m_camera->transform().SetLocalRotation(kIdentity);
    // RotateLook copies `targetDistance` only for a focused orbit, so the free orbit needs its
    // distance set before the call.
    distance = targetDistance;
    RotateLook();
}

Vec3 CustomVehicleCameraAdvanced::GetWorldPointOfObject(const SceneObject& obj) {
    // This value stays for an object that has no renderer, whose own position is then returned.
    targetDistance = 3.f;
    Ref<Renderer> renderer = obj.Get<Renderer>();
    if (!renderer) renderer = obj.GetInChildren<Renderer>(Inactive::Include);
    if (!renderer) return obj.transform().Position();
    const Bounds bounds = renderer->WorldBounds();
    // Length(bounds.Size()) is the box's diagonal. For a vehicle of size 5, a diagonal of 1 gives
    // 1.2 + 0.9 = 2.1, and from 2 upwards the result stays at 3. Other vehicle sizes scale it in
    // proportion.
    targetDistance = (1.2f + 1.8f * std::min(Length(bounds.Size()) / 2.f, 1.f)) * vehicleSize / 5.f;
    return bounds.Center();
}

void CustomVehicleCameraAdvanced::ViewTarget(const Transform& target, bool smooth) {
    ViewPoint(GetWorldPointOfObject(target.object()), smooth);
}

void CustomVehicleCameraAdvanced::ViewPoint(Vec3 target_point, bool smooth) {
    // Stopping a transition midway skips its last line, which unlocks input, so the flag is raised
    // here by hand.
    StopAllRoutines();
    canInputRotate = true;
    focusPoint = target_point;
    if (camType == CamType::Orbit) camType = CamType::OrbitFocused;
    smooth ? StartTransition() : RotateLook();
}

void CustomVehicleCameraAdvanced::SetFirstPersonPosition(const Transform& firstPersonCameraPos) {
    // Just the yaw is taken over: the horizontal pivot stays upright and pitch is left to the
    // vertical one.
    horizontal_pivot->SetPose(firstPersonCameraPos.Position(), Euler(0.f, firstPersonCameraPos.EulerAngles().y, 0.f));
    horizontal_clamped_pivot->SetLocalRotation(kIdentity);
    vertical_pivot->SetLocalRotation(kIdentity);
    if (camType == CamType::Orbit || camType == CamType::OrbitFocused) camType = CamType::FirstPerson;
}

void CustomVehicleCameraAdvanced::SetFirstPersonPosition(Vec3 position, std::optional<Quat> rotation) {
    if (camType == CamType::Orbit || camType == CamType::OrbitFocused) camType = CamType::FirstPerson;
    horizontal_pivot->SetPosition(position);
    // In Fixed mode the position alone changes. In FirstPerson a missing rotation means a yaw of
    // 0.
    if (camType != CamType::FirstPerson) return;
    horizontal_pivot->SetRotation(Euler(0.f, EulerAngles(rotation.value_or(kIdentity)).y, 0.f));
    horizontal_clamped_pivot->SetLocalRotation(kIdentity);
    vertical_pivot->SetLocalRotation(kIdentity);
}

Quat CustomVehicleCameraAdvanced::LookRotationOfRig() const {
    if (camType == CamType::FirstPerson || camType == CamType::Fixed)
        return LookRotation(focusPoint - horizontal_pivot->Position());
    // Looking from the focus toward the car's origin puts the camera, which hangs behind the
    // pivot, on the outer side of the part: with the car at 0 and the focus at x = -1 it looks
    // along +x.
    return LookRotation(parent->Position() - focusPoint);
}

void CustomVehicleCameraAdvanced::RotateLook() {
    const Vec3 angles = EulerAngles(LookRotationOfRig());
    horizontal_pivot->SetLocalRotation(Euler(0.f, angles.y, 0.f));
    horizontal_clamped_pivot->SetLocalRotation(kIdentity);
    vertical_pivot->SetLocalRotation(kIdentity);
    if (camType == CamType::FirstPerson || camType == CamType::Fixed)
        vertical_pivot->SetLocalRotation(Euler(angles.x, 0.f, 0.f));
    if (camType == CamType::OrbitFocused) {
        // The pivot stands under or over the part at the parent's height; the aim below makes up
        // the difference in height.
        horizontal_pivot->SetPosition({focusPoint.x, parent->Position().y, focusPoint.z});
        distance = targetDistance;
    }
    Transform& camera = m_camera->transform();
    if (camType == CamType::Orbit || camType == CamType::OrbitFocused) camera.SetLocalPosition({0.f, 0.f, -distance});
    const Vec3 look = LookPoint(focusPoint);
    // Needs the pivots' new pose, so it follows all the turns and moves above.
    const Vec3 eye = vertical_pivot->TransformPoint({0.f, 0.f, -targetDistance});
    camera.SetRotation(LookRotation(look - eye));
}

void CustomVehicleCameraAdvanced::SmoothRotateLook() {
    // `t` stops at 1, so a frame longer than 0.1 s cannot carry the position or distance past its
    // goal.
    const float k = kEaseRate * Time::Delta(), t = Clamp01(k);
    // Read again on each step, so a `focusPoint` changed during a transition is still followed.
    const Vec3 angles = EulerAngles(LookRotationOfRig());
    horizontal_pivot->SetLocalRotation(Slerp(horizontal_pivot->LocalRotation(), Euler(0.f, angles.y, 0.f), k));
    horizontal_clamped_pivot->SetLocalRotation(Slerp(horizontal_clamped_pivot->LocalRotation(), kIdentity, k));
    vertical_pivot->SetLocalRotation(Slerp(vertical_pivot->LocalRotation(), Euler(angles.x, 0.f, 0.f), k));
    if (camType == CamType::Orbit)
        horizontal_pivot->SetLocalPosition(Lerp(horizontal_pivot->LocalPosition(), kZero, t));
    if (camType == CamType::OrbitFocused)
        horizontal_pivot->SetPosition(
            Lerp(horizontal_pivot->Position(), {focusPoint.x, parent->Position().y, focusPoint.z}, t));
    distance = Lerp(distance, targetDistance, t);
}

void CustomVehicleCameraAdvanced::StartTransition() {
    // Two transitions at once would both write the pivots, and the older would unlock input while
    // the newer still ran.
    transition_.Stop();
    transition_ = Run(SmoothTransition());
}

Routine CustomVehicleCameraAdvanced::SmoothTransition() {
    canInputRotate = false;
    // The ease never lands exactly, but 1.05 s is about 63 steps at 60 frames per second, which
    // leaves roughly 0.00001 of the gap.
    for (float elapsed = 0.f; elapsed < kTransitionSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        SmoothRotateLook();
    }
    canInputRotate = true;
}
