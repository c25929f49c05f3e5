/*
 * Moves the workshop camera in one of three modes: orbiting the pivot, circling a focused point,
 * or looking out from a seat. Update first advances a running glide and then, while canUpdate is
 * set, reads the input and runs the steps of the current mode. All modes share lookView, which
 * presets and focus calls move and the steps read. Smooth moves clear canUpdate so that the steps
 * do not overwrite the glide's pose, and a callback sets it again when the move is over.
 */
#include "player_vehicles/workshop/CustomStoreCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/input/OnScreenInput.h"
#include "player_vehicles/workshop/CustomVehicleCameraAdvanced.h"

namespace KorvelStudios::Vehicles::Customs {

using namespace engine;

namespace {

// Seconds of game time
constexpr float kBackToOrbit = 0.25f, kFocusMove = 0.2f, kPresetEase = 0.3f;
constexpr float kJumpDistance = 3.f;  ///< metres: farther than this, a focus move starts with a cut
constexpr float kExteriorHeight = 15.f;
constexpr float kFocusedClamp = 40.f, kDragBackToOrbit = 0.2f;
constexpr float kSeatYawMin = -40.f, kSeatYawMax = 60.f, kSeatPitch = 30.f;

Quat LookFrom(Vec3 from, Vec3 to) {
    return LookRotation(to - from);
}

}  // namespace

// The template decides which stored fields count. The exterior one replaces the stored height with
// kExteriorHeight and uses the side offset only when its flag is set; interior and trunk take the
// pose alone and leave the rest of Values at its defaults.
VehicleCustomsCameraPreset::Values VehicleCustomsCameraPreset::GetPreset() const {
    Values values{.position = position(), .rotation = rotation()};
    switch (presetTemplate) {
        case Template::Custom:
            values.focused = focused;
            values.clampFocused = clampFocused;
            values.distance = distance;
            values.height = height;
            values.angle = angle;
            values.offsetRotationX = offsetRotationX;
            break;
        case Template::VehicleExterior:
            values.focused = focused;
            values.distance = distance;
            values.angle = angle;
            values.height = kExteriorHeight;
            values.offsetRotationX = useOffsetRotationX ? offsetRotationX : 0.f;
            break;
        case Template::VehicleInterior:
        case Template::VehicleTrunk: break;
    }
    return values;
}

// Corrects by one turn at most: 190 becomes -170, but 550 would only come down to 190. Angles must
// therefore lie within 540 degrees either way.
float CustomStoreCamera::Clamp180Angle(float angle) {
    if (angle < -180.f) angle += 360.f;
    if (angle > 180.f) angle -= 360.f;
    return angle;
}

// Here height is a tilt in degrees, not a length: it turns about the pivot's right axis, as angle
// does about the up axis. With both at 0 the camera stands distance metres straight behind the
// pivot.
Vec3 CustomStoreCamera::OrbitPosition(float angle, float height, float distance) const {
    const Quat rotation = Euler(kUp * angle + pivot->Right() * height);
    return pivot->Position() - (rotation * pivot->Forward()) * distance;
}

void CustomStoreCamera::OnEnable() {
    canRotate = true;
    current = this;
}

void CustomStoreCamera::Start() {
    // Where the advanced camera exists, this one switches its own object off and skips the setup
    // below.
    if (CustomVehicleCameraAdvanced::Instance) {
        object().SetActive(false);
        return;
    }
    offset_camera_side = 0.f;
    orbit = {};
    initial_look_pos = {0.f, 0.75f, 0.f};
    canUpdate = true;
}

void CustomStoreCamera::Update() {
    // Runs ahead of the canUpdate test, because the glides that lock the steps still have to
    // advance.
    AdvanceGlide();
    if (!canUpdate) {
        lookInput = {};
        return;
    }
    lookInput = kInputScale * OnScreenInput::Axes("Camera X", "Camera Y");
    switch (currentCameraType) {
        case CameraType::Orbit:
            OrbitStep();
            LookStep();
            break;
        case CameraType::Focused:
            FocusedStep();
            LookStep();
            break;
        case CameraType::FirstPerson: FirstPersonStep(); break;
    }
}

void CustomStoreCamera::OrbitStep() {
    if (!canRotate) return;
    orbit.angle = Clamp180Angle(orbit.angle + lookInput.x);
    orbit.height = Clamp(orbit.height - lookInput.y, kMinHeight, kMaxHeight);
    transform().SetPosition(OrbitPosition(orbit.angle, orbit.height, orbit.distance));
}

// Has to follow the step that places the camera, since the direction is taken from the new
// position. Roll is held at zero, and offset_camera_side is taken off the yaw, which moves the aim
// point away from the middle of the picture.
void CustomStoreCamera::LookStep() {
    const Vec3 angles = EulerAngles(LookFrom(transform().Position(), lookView->Position()));
    transform().SetRotation(Euler(angles.x, angles.y - offset_camera_side, 0.f));
}

void CustomStoreCamera::FocusedStep() {
    focus.angle += lookInput.x;
    if (clampOnFocus) focus.angle = Clamp(focus.angle, -kFocusedClamp, kFocusedClamp);
    // Keeps the orbit angle in line with where the camera stands around the pivot, so that
    // SmoothToOrbit returns on the side the camera is already on.
    orbit.angle = SignedAngle(pivot->Forward(), pivot->Position() - transform().Position(), kUp);
    focus.angle = Clamp180Angle(focus.angle);
    if (canRotate) {
        const Quat rotation = Euler(kUp * focus.angle + lookView->Right() * orbit.height);
        transform().SetPosition(lookView->Position() + (rotation * -lookView->Forward()) * focus.distance);
    }
    // A firm enough drag leaves the focus; passing true also restores the initial distance and
    // height.
    if (Length(lookInput) > kDragBackToOrbit && resetViewOnRotate) SmoothToOrbit(true);
}

// Both angles are relative to lookView's rotation. Pitch follows the input at half the rate of
// yaw, so an input of 10 on each axis turns 10 degrees and tilts 5, within the seat's limits.
void CustomStoreCamera::FirstPersonStep() {
    firstPerson.angle_horizontal = Clamp(firstPerson.angle_horizontal + lookInput.x, kSeatYawMin, kSeatYawMax);
    firstPerson.angle_vertical = Clamp(firstPerson.angle_vertical - 0.5f * lookInput.y, -kSeatPitch, kSeatPitch);
    transform().SetPose(lookView->Position(),
                        lookView->Rotation() * Euler(firstPerson.angle_vertical, firstPerson.angle_horizontal, 0.f));
}

// Dropping a glide also drops its done callback, and dropping pending_ loses its unlock. A caller
// must therefore set canUpdate itself or start a move that will. The coroutine in transition_ is
// not stopped here.
void CustomStoreCamera::StopMoves() {
    glide_ = {};
    pending_.Stop();
}

// The start pose is read at the time of the call, so any cut must be made before it. The whole
// record is replaced, including movesLook.
void CustomStoreCamera::GlideTo(Vec3 position, Quat rotation, float seconds, std::function<void()> done) {
    glide_ = {.active = true,
              .seconds = seconds,
              .fromPosition = transform().Position(),
              .toPosition = position,
              .fromRotation = transform().Rotation(),
              .toRotation = rotation,
              .done = std::move(done)};
}

// Call it after GlideTo, which would otherwise wipe these fields; the aim point then shares the
// glide's time and easing.
void CustomStoreCamera::GlideLookTo(Vec3 point) {
    glide_.movesLook = true;
    glide_.fromLook = lookView->Position();
    glide_.toLook = point;
}

void CustomStoreCamera::AdvanceGlide() {
    if (!glide_.active) return;
    glide_.elapsed += Time::Delta();
    // A length of zero finishes in the first frame. Halfway through a 0.2 s move t is 0.5, which
    // OutQuad eases to 0.75.
    const float t = glide_.seconds > 0.f ? Clamp01(glide_.elapsed / glide_.seconds) : 1.f;
    const float eased = Evaluate(Ease::OutQuad, t);
    transform().SetPose(Lerp(glide_.fromPosition, glide_.toPosition, eased),
                        Slerp(glide_.fromRotation, glide_.toRotation, eased));
    if (glide_.movesLook) lookView->SetPosition(Lerp(glide_.fromLook, glide_.toLook, eased));
    if (t < 1.f) return;
    // The callback is moved out and the record cleared before the call, so a glide started inside
    // the callback is not erased.
    auto done = std::move(glide_.done);
    glide_ = {};
    if (done) done();
}

void CustomStoreCamera::SmoothToOrbit(bool reset) {
    canUpdate = false;
    offset_camera_side = 0.f;
    if (reset) {
        orbit.distance = orbit.initialDistance;
        orbit.height = orbit.initialHeight;
    }
    StopMoves();
    // The preset coroutine writes orbit.height and orbit.distance every frame and would otherwise
    // go on changing them under this move.
    transition_.Stop();
    // Must precede LookFrom below, which aims the end rotation at lookView's position.
    if (reset) lookView->SetPose(pivot->Position() + initial_look_pos, pivot->Rotation());
    const Vec3 to = OrbitPosition(orbit.angle, orbit.height, orbit.distance);
    GlideTo(to, LookFrom(to, lookView->Position()), kBackToOrbit, [this] {
        currentCameraType = CameraType::Orbit;
        canUpdate = true;
    });
}

void CustomStoreCamera::SmoothOrbitFocus(Vec3 worldPos, float angle, float height, float distance) {
    StopMoves();
    transition_.Stop();
    canUpdate = false;
    const Vec3 to = OrbitPosition(angle, height, distance);
    const Quat look = LookFrom(to, worldPos);
    // From 5 m away the camera cuts straight to the end pose, and only the aim point still glides;
    // from 2 m it travels the whole way.
    if (Distance(transform().Position(), to) > kJumpDistance) transform().SetPose(to, look);
    // The orbit values are taken over only at the end, so a move that is stopped early leaves the
    // old ones in place.
    GlideTo(to, look, kFocusMove, [this, angle, height, distance] {
        orbit.angle = angle;
        orbit.height = height;
        orbit.distance = distance;
        canUpdate = true;
    });
    GlideLookTo(worldPos);
}

void CustomStoreCamera::SetPreset(const VehicleCustomsCameraPreset& preset) {
    const VehicleCustomsCameraPreset::Values p = preset.GetPreset();
    clampOnFocus = p.clampFocused;
    StopMoves();
    // A glide dropped by StopMoves may have been the one due to unlock the steps, so they are
    // unlocked here.
    canUpdate = true;
    if (p.focused) {
        lookView->SetPose(p.position, p.rotation);
        focus = {.angle = p.angle, .distance = p.distance, .height = p.height};
        currentCameraType = CameraType::Focused;
    } else {
        lookView->SetPose(pivot->Position() + initial_look_pos, pivot->Rotation());
        // Two transitions at once would both write the orbit's height and distance.
        transition_.Stop();
        transition_ = Run(PresetTransition(p.angle, orbit.height, p.height, orbit.distance, p.distance));
        currentCameraType = CameraType::Orbit;
    }
    offset_camera_side = p.offsetRotationX;
}

// Changes only the orbit values and leaves it to OrbitStep to place the camera from them. The
// angle jumps after one frame, then height and distance ease over 0.3 s: from 5 to 15, the height
// is 12.5 at half time. The clamp makes the last step land exactly on the target.
Routine CustomStoreCamera::PresetTransition(float finalAngle, float fromHeight, float toHeight, float fromDistance,
                                            float toDistance) {
    co_await NextFrame();
    orbit.angle = Clamp180Angle(finalAngle);
    co_await NextFrame();
    for (float elapsed = 0.f; elapsed < kPresetEase;) {
        elapsed += Time::Delta();
        const float x = Evaluate(Ease::OutQuad, Clamp01(elapsed / kPresetEase));
        orbit.height = Lerp(fromHeight, toHeight, x);
        orbit.distance = Lerp(fromDistance, toDistance, x);
        if (elapsed < kPresetEase) co_await NextFrame();
    }
}

void CustomStoreCamera::SetFirstPerson(const Transform& firstPersonPosition) {
    lookView->SetPose(firstPersonPosition.Position(), firstPersonPosition.Rotation());
    currentCameraType = CameraType::FirstPerson;
}

// Ignored outside the orbit mode.
void CustomStoreCamera::SetAngle(float target_angle) {
    if (currentCameraType == CameraType::Orbit) orbit.angle = target_angle;
}

// Measures the direction from the point back to the camera and then reverses it: a yaw of 200
// becomes 20, and a pitch of 350 wraps to -10 and becomes 10. The seat's limits are not applied
// here.
void CustomStoreCamera::AnglesTowards(Vec3 point) {
    const Vec3 angles = EulerAngles(LookFrom(point, transform().Position()));
    firstPerson.angle_horizontal = Clamp180Angle(angles.y - 180.f);
    firstPerson.angle_vertical = -Clamp180Angle(angles.x);
}

// Changes the aim without a glide or a lock, so the steps show it when they next run; a null
// target is ignored.
void CustomStoreCamera::FocusOnObject(const SceneObject* target) {
    if (!target) return;
    switch (currentCameraType) {
        case CameraType::Orbit: lookView->SetPosition(target->transform().Position()); break;
        case CameraType::Focused:
            lookView->SetPose(target->transform().Position(), target->transform().Rotation());
            focus = {.angle = -25.f, .distance = 2.f, .height = 0.f};
            break;
        case CameraType::FirstPerson: AnglesTowards(target->transform().Position()); break;
    }
}

void CustomStoreCamera::FocusOnPosition(Vec3 worldPos, bool smooth, float targetDistance, float targetHeight) {
    StopMoves();
    canUpdate = false;
    // The steps stay locked for the length of the move even when smooth is false. The glides below
    // carry no callback, so this timer is what unlocks them.
    pending_ = CallAfter(kFocusMove, [this] { canUpdate = true; });
    switch (currentCameraType) {
        case CameraType::Orbit: {
            if (!smooth) {
                lookView->SetPosition(worldPos);
                break;
            }
            // A targetHeight of exactly 0, or a targetDistance of 0 or less, means keeping the
            // orbit's current value.
            const Vec3 to = OrbitPosition(orbit.angle, targetHeight == 0.f ? orbit.height : targetHeight,
                                          targetDistance > 0.f ? targetDistance : orbit.distance);
            GlideTo(to, LookFrom(to, worldPos), kFocusMove);
            GlideLookTo(worldPos);
            break;
        }
        case CameraType::Focused:
            if (smooth) {
                // The glide ends at the pose it starts from, so the camera holds still while the
                // aim point moves.
                GlideTo(transform().Position(), transform().Rotation(), kFocusMove);
                GlideLookTo(worldPos);
            } else {
                lookView->SetPosition(worldPos);
            }
            focus = {.angle = -25.f, .distance = 2.f, .height = 0.f};
            break;
        case CameraType::FirstPerson:
            AnglesTowards(worldPos);
            // These are the limits of FirstPersonStep, applied early so that its clamp does not
            // change the angles when it takes over.
            firstPerson.angle_horizontal = Clamp(firstPerson.angle_horizontal, kSeatYawMin, kSeatYawMax);
            firstPerson.angle_vertical = Clamp(firstPerson.angle_vertical, -kSeatPitch, kSeatPitch);
            GlideTo(transform().Position(), Euler(firstPerson.angle_vertical, firstPerson.angle_horizontal, 0.f),
                    kFocusMove);
            break;
    }
}

}  // namespace KorvelStudios::Vehicles::Customs
