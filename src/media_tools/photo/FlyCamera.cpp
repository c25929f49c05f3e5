/*
 * Moves a pivot by keys and touch, then places the camera on it or behind it. One pass of Update
 * runs in a fixed order: flight shifts the pivot, look input changes the shared yaw and pitch, and
 * the free look or the orbit turns those angles into a pose, before the field of view is adjusted.
 * The field of view feeds back into the next pass, where a narrow view slows flight and look. A
 * visit begins with SetCameraTransform, which sets the pose, followed by SetEnabled, which reads
 * yaw and pitch from it.
 */
#include "media_tools/photo/FlyCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/platform/Device.h"
#include "media_tools/capture/Screenshot.h"

namespace KorvelStudios::Cameras {

using namespace engine;

namespace {

constexpr float kVerticalShare = 0.7f, kFastFactor = 2.5f, kBrake = 30.f, kLookScale = 3.f;

Vec3 NormalizedOrZero(Vec3 v) {
    return Length(v) > 1e-5f ? v / Length(v) : Vec3(0.f);
}

/// 0 at the narrowest field of view, 1 from `full` on.
float Zoomed(const Camera& camera, float full) {
    return Clamp01((camera.fieldOfView - FlyCamera::kNarrowest) / full);
}

}  // namespace

// Corrects by one turn at most, so 350 becomes -10, but 600 would still be out of range at 240.
float FlyCamera::Wrap(float degrees) {
    if (degrees < -180.f) return degrees + 360.f;
    if (degrees > 180.f) return degrees - 360.f;
    return degrees;
}

void FlyCamera::OnCreate() {
    if (cameraTarget) cameraTarget->object().SetActive(false);
}

void FlyCamera::Start() {
    RefreshCamMode();
}

Camera* FlyCamera::Target() const {
    if (cameraTarget) return cameraTarget.Get();
    return Camera::Main().Get();
}

// Turning on reads the angles from the view afresh, so the camera has to be in its starting pose
// by then.
void FlyCamera::SetEnabled(bool enabled) {
    if (cameraTarget) cameraTarget->object().SetActive(enabled);
    Component::SetEnabled(enabled);
    if (enabled) RefreshCamMode();
}

// The position stored here is also the centre of the leash, and clearing the velocity keeps drift
// from an earlier visit out of this one.
void FlyCamera::SetCameraTransform(const Transform& target) {
    initialCameraPos = target.Position();
    initialCameraRot = target.Rotation();
    velocity = {};
    if (cameraTarget) cameraTarget->transform().SetLocalPose({}, Quat(1.f, 0.f, 0.f, 0.f));
    transform().SetPose(initialCameraPos, initialCameraRot);
}

void FlyCamera::ChangeCameraMode() {
    fixedChild = !fixedChild;
    RefreshCamMode();
}

void FlyCamera::RefreshCamMode() {
    Camera* camera = Target();
    if (!camera) return;
    Transform& view = camera->transform();
    if (fixedChild) {
        // With the camera on the pivot, the line from the pivot to this point is the camera's own
        // viewing direction.
        const Vec3 ahead = view.TransformPoint({0.f, 0.f, 0.5f});
        const Vec3 euler = EulerAngles(LookRotation(ahead - transform().Position(), kUp));
        angle = euler.y;
        // Read back as 0 to 360: a camera looking up would otherwise start looking far down.
        height = Clamp(Wrap(euler.x), kLowestPitch, kHighestPitch);
        view.SetPosition(transform().Position());
    } else {
        const Vec3 euler = view.EulerAngles();
        angle = euler.y;
        height = Clamp(Wrap(euler.x), kLowestPitch, kHighestPitch);
    }
}

void FlyCamera::Update() {
    Camera* camera = Target();
    if (!camera) return;
    const float dt = Time::RealDelta();
    MoveCamera(*camera, dt);
    ReadLook(*camera);
    // Comes after the move and the look, so the pose uses this frame's pivot and angles.
    fixedChild ? RotateCamera(*camera) : Orbit(*camera);
    FOVCamera(*camera);
    if (Device::IsEditor() && Input::KeyPressed(Key::F11)) Tools::Screenshot::SaveSuperScreenshot();
}

void FlyCamera::MoveCamera(Camera& camera, float dt) {
    const float zoom = Zoomed(camera, 32.f);
    const float h = Clamp(Input::AxisRaw("Horizontal") + photoModeInputs::touch_movement.x, -1.f, 1.f);
    const float v = Clamp(Input::AxisRaw("Vertical") + photoModeInputs::touch_movement.y, -1.f, 1.f);
    float u = 0.f;
    if (Input::KeyHeld(Key::E) || photoModeInputs::vertical_up) u += kVerticalShare;
    if (Input::KeyHeld(Key::Q) || photoModeInputs::vertical_down) u -= kVerticalShare;
    float speed = moveSpeed;
    if (Input::KeyHeld(Key::LeftShift) || photoModeInputs::fast) speed *= kFastFactor;

    const Vec3 local{h, u, v};
    const Vec3 world = camera.transform().TransformDirection(local);
    if (CheckCollision(camera, world)) {
        // Brakes towards rest instead of stopping dead; a frame of a thirtieth of a second or
        // longer takes all the speed at once.
        velocity += (Vec3(0.f) - velocity) * std::min(1.f, kBrake * dt);
    } else {
        const Vec3 n = NormalizedOrZero(local);
        // Zoomed in, sideways and vertical flight slow down; forward flight does not.
        const float k = 0.05f + 0.95f * zoom;
        // Straight up at a wide view gives 0.7 of the speed, 3.5 metres a second by default. At a
        // field of view of 24 degrees, zoom is 0.5 and k 0.525, which also applies to sideways
        // flight.
        const Vec3 target = camera.transform().TransformDirection({k * n.x, k * n.y * kVerticalShare, n.z}) * speed;
        // The cap at 1 keeps a long frame from overshooting the target speed.
        velocity += (target - velocity) * std::min(1.f, dampingCoefficient * dt);
        // Tests the next position, not the present one, so the pivot stays inside the sphere and a
        // step back inward still passes.
        if (Length(transform().Position() + velocity * dt - initialCameraPos) > kLeash) velocity = {};
    }
    transform().SetPosition(transform().Position() + velocity * dt);
    camera.transform().SetPosition(transform().Position());
}

bool FlyCamera::CheckCollision(Camera& camera, Vec3 direction) const {
    const Vec3 origin = transform().TransformPoint(direction * -0.1f);
    const Vec3 n = NormalizedOrZero(direction);
    // No input means no direction to cast in; the flight then damps to rest in the ordinary way.
    if (n == Vec3(0.f)) return false;
    if (Physics::SphereCast(origin, radiousCheck, n, distanceCheck)) return true;
    if (fixedChild) return false;
    // An orbiting camera trails the pivot, so backing up looks further ahead: by default the cast
    // grows from 0.5 metres to 7.5 straight backwards.
    const float behind = Clamp01(-Dot(direction, camera.transform().Forward()));
    return bool(
        Physics::SphereCast(origin, radiousCheck, n, distanceCheck + behind * (1.5f * distance - distanceCheck)));
}

void FlyCamera::ReadLook(const Camera& camera) {
    const float x = OnScreenInput::Axis("Camera X") * kLookScale, y = OnScreenInput::Axis("Camera Y") * kLookScale;
    // Runs from 0.2 at the narrowest view to 1.2 from 45 degrees up, so a zoomed view can be aimed
    // finely.
    const float sensitivity = Zoomed(camera, 37.f) + 0.2f;
    angle = Wrap(angle + sensitivity * x);
    // A positive pitch looks down, hence the subtraction: pushing up raises the view.
    height = Clamp(height - sensitivity * y, kLowestPitch, kHighestPitch);
}

void FlyCamera::RotateCamera(Camera& camera) {
    camera.transform().SetPose(transform().Position(), Euler(height, angle, 0.f));
}

void FlyCamera::Orbit(Camera& camera) {
    const Quat r = Euler(kUp * angle + transform().Right() * height);
    // The camera stands half of the distance from the pivot, 2.5 metres by default.
    const Vec3 wanted = transform().Position() - distance * 0.5f * (r * transform().Forward());
    camera.transform().SetPosition(CheckCameraCollision(wanted));
    camera.transform().LookAt(transform().Position());
}

Vec3 FlyCamera::CheckCameraCollision(Vec3 wanted) const {
    const Vec3 pivot = transform().Position();
    const auto hit = Physics::Raycast(pivot, NormalizedOrZero(wanted - pivot), distance, cameraLayerMask);
    if (!hit) return wanted;
    // A nearer wall pulls the camera in by a larger share of the way to the pivot. With a distance
    // of 5 and a hit at 2 metres, t is 0.4 and the camera stands 1.2 metres from the pivot. The
    // test for -5 avoids a division by zero.
    const float t = distance == -5.f ? 0.f : Clamp01((hit->distance - 1.f - distance) / (-5.f - distance));
    return hit->point + (pivot - hit->point) * t;
}

void FlyCamera::FOVCamera(Camera& camera) {
    camera.fieldOfView =
        Clamp(camera.fieldOfView - (Input::MouseScroll().y + photoModeInputs::zoom), kNarrowest, kWidest);
}

}  // namespace KorvelStudios::Cameras
