/*
 * Holds three camera components that share no state. The first computes its pose afresh from two
 * angles each frame. The second spreads yaw, limited yaw and pitch over nested pivots: Update
 * gathers input, LateUpdate applies it according to camType, and a focus or reset either jumps to
 * the new view or runs a routine that eases the pivots there while input is blocked. The third
 * swings a stored offset about a pivot or a clicked part, and swaps that offset whenever the focus
 * changes.
 */
#include "media_tools/cameras/CameraRigs.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// Easing covers this times the frame time of what is left: a fifth in a frame of 0.02 s,
// everything from 0.1 s up.
constexpr float kStepsPerSecond = 10.f;
constexpr Quat kNoTurn{1.f, 0.f, 0.f, 0.f};

/// Moves an angle toward a range, the shorter way round, a share at a time.
float EaseInto(float angle, float low, float high, float share) {
    // Inside the range the difference is 0 and the angle stays. From 60 toward -45..45 with a
    // share of 0.5 it becomes 52.5. The clamp is a plain comparison, so the angle must come in
    // signed.
    return angle + DeltaAngle(angle, Clamp(angle, low, high)) * Clamp01(share);
}

// Needed before comparing an angle read back from a rotation with a range: 350 would count as far
// above 45, while -10 lies within it.
float Signed(float degrees) {
    return OrbitCamera::Clamp180Angle(degrees);
}

}  // namespace

// Corrects by one turn at most, so 190 becomes -170 but 550 only becomes 190. Both -180 and 180
// are left as they are.
float OrbitCamera::Clamp180Angle(float angle) {
    if (angle < -180.f) angle += 360.f;
    if (angle > 180.f) angle -= 360.f;
    return angle;
}

void OrbitCamera::Update() {
    if (!target) return;
    const float x = OnScreenInput::Axis("Camera X"), y = OnScreenInput::Axis("Camera Y");
    Angles.x = Clamp(Angles.x - y * 3.f, 5.f, 30.f);
    Angles.y = Clamp180Angle(Angles.y + x * 3.f);
    const Vec3 at = target->Position() - (Euler(Angles.x, Angles.y, 0.f) * kForward) * distance;
    // The offset is added to the line of sight, so the camera aims at the target's position plus
    // lookOffset while still circling the target itself.
    transform().SetPose(at, LookRotation(target->Position() - at + lookOffset, kUp));
}

// Each pivot is the first child of the one before: yaw, limited yaw, pitch, camera. With no chain
// cameraTrans is not filled in, and the methods that move the rig test it before they touch a
// pivot.
void BoundsApoint::Start() {
    if (!cameraParent || cameraParent->ChildCount() == 0) return Log::Error("BoundsApoint needs its chain of pivots");
    horizontal_trans = cameraParent->Child(0);
    horizontalFocused_trans = horizontal_trans->Child(0);
    vertical_trans = horizontalFocused_trans->Child(0);
    cameraTrans = vertical_trans->Child(0);
    horizontal_trans->SetLocalRotation(Euler(0.f, 150.f, 0.f));
}

void BoundsApoint::Update() {
    if (!canRotate) {
        // LateUpdate keeps running while turning is blocked, so a leftover value would go on
        // turning the rig.
        _mouseRotationInput = {};
        return;
    }
    const Vec2 mouse = Input::MouseHeld() ? Input::MouseDelta() * Time::Delta() * kStepsPerSecond : Vec2(0.f);
    const Gamepad* gamepad = Input::CurrentGamepad();
    _mouseRotationInput = mouse - (gamepad ? gamepad->RightStick() : Vec2(0.f));
}

Vec3 BoundsApoint::LookPoint(Vec3 at) const {
    if (!sideOffset) return at;
    // The shift grows with distance: 0.1 at 0, 0.55 at 2.5, and 1 from 5 on. Aiming to the left of
    // the point puts it right of the centre of the picture.
    const float side = 0.1f + 0.9f * Clamp01(distance / 5.f);
    return at - vertical_trans->Right() * side;
}

void BoundsApoint::TurnCameraTo(Vec3 look, float share) {
    const Quat wanted = LookRotation(look - cameraTrans->Position(), kUp);
    cameraTrans->SetRotation(Slerp(cameraTrans->Rotation(), wanted, share));
}

void BoundsApoint::LateUpdate() {
    if (!cameraTrans) return;
    const float share = Clamp01(Time::Delta() * kStepsPerSecond);
    const Vec2 input = _mouseRotationInput;
    switch (camType) {
        case CamType::Orbit:
        case CamType::OrbitFocused: {
            // The camera hangs behind the innermost pivot, so turning the pivots carries it round.
            // It is aimed only after they have turned, because the aim starts from its new
            // position.
            cameraTrans->SetLocalPosition({0.f, 0.f, -distance});
            const float focused = Signed(horizontalFocused_trans->LocalEulerAngles().y);
            Vec3 look;
            if (camType == CamType::OrbitFocused) {
                // The input is added after the easing, which makes the limit soft: a drag can go
                // past 45 degrees and is then drawn back. At 55 with a share of 0.2 and no input,
                // the yaw becomes 53.
                horizontalFocused_trans->SetLocalRotation(
                    Euler(0.f, EaseInto(focused, -45.f, 45.f, share) + input.x, 0.f));
                look = targetPoint;
            } else {
                horizontal_trans->SetLocalRotation(horizontal_trans->LocalRotation() * Euler(0.f, input.x, 0.f));
                // Free orbiting turns the outer pivot without limit, while any yaw left from a
                // focus fades out here.
                horizontalFocused_trans->SetLocalRotation(Euler(0.f, EaseInto(focused, 0.f, 0.f, share), 0.f));
                look = horizontal_trans->Position();
            }
            const float pitch = Signed(vertical_trans->LocalEulerAngles().x);
            // Unlike the yaw, the pitch stops hard at its limits.
            vertical_trans->SetLocalRotation(Euler(Clamp(pitch - input.y, -5.f, 30.f), 0.f, 0.f));
            TurnCameraTo(LookPoint(look), share);
            break;
        }
        case CamType::FirstPerson: {
            const float yaw = Signed(horizontal_trans->EulerAngles().y);
            // This range is in world space, so it does not turn with the rig's root.
            horizontal_trans->SetRotation(Euler(0.f, EaseInto(yaw, -45.f, 70.f, share) + input.x, 0.f));
            const float pitch = Signed(vertical_trans->LocalEulerAngles().x);
            vertical_trans->SetLocalRotation(Euler(EaseInto(pitch, -25.f, 45.f, share) - input.y, 0.f, 0.f));
            cameraTrans->SetLocalPose({}, kNoTurn);
            break;
        }
        case CamType::Fixed:
            horizontalFocused_trans->SetLocalRotation(kNoTurn);
            cameraTrans->SetLocalPose({}, kNoTurn);
            break;
    }
}

// Besides returning the point, it sets targetDistance, which the moves that follow use. The first
// renderer found decides, the object's own before a child's. A diagonal of 1 gives 2.6, and from 2
// up it stays at 4.
Vec3 BoundsApoint::GetPointOfObject(Transform& object) {
    Ref<MeshRenderer> renderer = object.object().Get<MeshRenderer>();
    if (!renderer) renderer = object.object().GetInChildren<MeshRenderer>();
    if (!renderer) {
        targetDistance = 3.f;
        return object.Position();
    }
    const Bounds bounds = renderer->WorldBounds();
    targetDistance = 1.2f + 2.8f * std::min(1.f, Length(bounds.Size()) * 0.5f);
    return bounds.Center();
}

void BoundsApoint::Focus(Transform& object) {
    target = object;
    canRotate = true;
    _mouseRotationInput = {};
    targetPoint = GetPointOfObject(object);
    // First person and fixed keep their mode. This has to be settled before the pivots move, as
    // those moves depend on camType.
    if (camType == CamType::Orbit) camType = CamType::OrbitFocused;
}

void BoundsApoint::FocusOnObject(Transform& object) {
    if (!cameraTrans) return;
    Focus(object);
    RotateToTarget();
}

void BoundsApoint::FocusOnObjectSmooth(Transform& object) {
    if (!cameraTrans) return;
    Focus(object);
    // Two transitions at once would both ease the pivots and the distance. Focus has just allowed
    // turning again; the new routine blocks it until it ends.
    transition_.Stop();
    transition_ = Run(Transition());
}

Quat BoundsApoint::LookFromTarget() const {
    if (camType == CamType::FirstPerson) return LookRotation(targetPoint - horizontal_trans->Position(), kUp);
    // Looks from the target back to the root, so the camera ends up on the target's far side: with
    // the root at 0, the target at x = 2 and a distance of 2.6, it stands at x = 4.6.
    return LookRotation(cameraParent->Position() - targetPoint, kUp);
}

void BoundsApoint::RotateToTarget() {
    const Vec3 look = EulerAngles(LookFromTarget());
    horizontal_trans->SetRotation(Euler(0.f, look.y, 0.f));
    horizontalFocused_trans->SetLocalRotation(kNoTurn);
    vertical_trans->SetLocalRotation(camType == CamType::FirstPerson ? Euler(look.x, 0.f, 0.f) : kNoTurn);
    if (camType == CamType::OrbitFocused) {
        // The pivot moves over the target but keeps the root's height.
        horizontal_trans->SetPosition({targetPoint.x, cameraParent->Position().y, targetPoint.z});
        distance = targetDistance;
    }
    cameraTrans->SetLocalPosition({0.f, 0.f, -distance});
    const Vec3 look_at = camType == CamType::OrbitFocused ? targetPoint : horizontal_trans->Position();
    // Comes last, since both the side shift and the aim are read from the pivots and the camera
    // position set above.
    TurnCameraTo(LookPoint(look_at), 1.f);
}

// One frame's share of the move. It leaves the camera itself alone: LateUpdate places it from
// distance in the orbit modes.
void BoundsApoint::RotateSmoothAroundTarget() {
    const float t = Time::Delta() * kStepsPerSecond, share = Clamp01(t);
    const Vec3 look = EulerAngles(LookFromTarget());
    horizontal_trans->SetLocalRotation(Slerp(horizontal_trans->LocalRotation(), Euler(0.f, look.y, 0.f), share));
    horizontalFocused_trans->SetLocalRotation(Slerp(horizontalFocused_trans->LocalRotation(), kNoTurn, share));
    const Quat pitch = camType == CamType::FirstPerson ? Euler(look.x, 0.f, 0.f) : kNoTurn;
    vertical_trans->SetLocalRotation(Slerp(vertical_trans->LocalRotation(), pitch, share));
    if (camType == CamType::Orbit) {
        horizontal_trans->SetLocalPosition(Lerp(horizontal_trans->LocalPosition(), Vec3(0.f), share));
    } else if (camType == CamType::OrbitFocused) {
        const Vec3 over{targetPoint.x, cameraParent->Position().y, targetPoint.z};
        horizontal_trans->SetPosition(Lerp(horizontal_trans->Position(), over, share));
    }
    distance = Lerp(distance, targetDistance, share);
}

Routine BoundsApoint::Transition() {
    canRotate = false;
    // At 60 frames a second each pass covers a sixth of what is left, so after about 63 passes
    // roughly a hundred-thousandth remains and no final jump is needed.
    for (float elapsed = 0.f; elapsed < kTransitionSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        RotateSmoothAroundTarget();
    }
    canRotate = true;
}

void BoundsApoint::ResetOrbit(bool immediate) {
    if (!cameraTrans) return;
    if (camType == CamType::OrbitFocused) camType = CamType::Orbit;
    target = nullptr;
    // A point ahead of the root, which gives LookFromTarget a direction for the smooth return.
    targetPoint = cameraParent->TransformPoint({-0.5f, 0.f, 2.f});
    targetDistance = 5.f;
    if (!immediate) {
        transition_.Stop();
        transition_ = Run(Transition());
        return;
    }
    horizontal_trans->SetLocalPosition({});
    // The outer pivot takes over the whole yaw before the inner one is cleared. The other way
    // round, the focused yaw would be lost and the view would jump.
    horizontal_trans->SetRotation(horizontalFocused_trans->Rotation());
    horizontalFocused_trans->SetLocalRotation(kNoTurn);
    cameraTrans->SetLocalRotation(kNoTurn);
    distance = 5.f;
}

// Without a pivot the component switches itself off. The offset keeps its length, so a camera 2
// from the pivot with distanciaOrbit at 3 moves to 6. The copy kept at the end is what LiberarFoco
// restores.
void CameraOficina::Start() {
    if (!pontoDePivoteInicial) {
        Log::Error("O Ponto de Pivô Inicial não foi atribuído no Inspector!");
        SetEnabled(false);
        return;
    }
    const Vec3 pivot = pontoDePivoteInicial->Position();
    offsetOrbit = transform().Position() - pivot;
    const Vec3 at = pivot - distanciaOrbit * (transform().Rotation() * offsetOrbit);
    transform().SetPose(at, LookRotation(pivot - at, kUp));
    offsetOrbitOriginal = offsetOrbit;
}

void CameraOficina::Update() {
    // A focused part that has gone is let go of, as the other button would.
    if (emFoco && !alvoFoco) LiberarFoco();
    if (Input::MousePressed()) {
        const Ref<Camera> camera = Camera::Main();
        const auto hit = camera ? Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()).origin,
                                                   camera->ScreenPointToRay(Input::MousePosition()).direction,
                                                   kInfinity, pecasCustomizaveisLayer)
                                : std::nullopt;
        // A click on another part moves the focus straight to it. A click that hits none leaves an
        // existing focus alone.
        if (hit && hit->collider) {
            FocarPeca(hit->collider->transform());
            podeOrbitarLivremente = false;
        } else if (!emFoco) {
            podeOrbitarLivremente = true;
        }
    }
    if (emFoco && alvoFoco) {
        const float share = Clamp01(focoSuavidade * Time::Delta());
        const Vec3 wanted = alvoFoco->Position() - distanciaFoco * transform().Forward();
        transform().SetPosition(Lerp(transform().Position(), wanted, share));
        const Quat facing = LookRotation(alvoFoco->Position() - transform().Position(), kUp);
        transform().SetRotation(Slerp(transform().Rotation(), facing, share));
        // Orbit sets the whole pose, so during a drag it overrides the easing above.
        if (Input::MouseHeld()) Orbit();
    } else {
        Orbit();
    }
    if (Input::MouseHeld(MouseButton::Right)) LiberarFoco();
}

void CameraOficina::Orbit() {
    // The angles advance before a centre is chosen, so they change even when there is nothing to
    // orbit and the camera stays put.
    rotacaoOrbit.x = Clamp(rotacaoOrbit.x - Input::Axis("Mouse Y") * velocidadeOrbit, -80.f, 80.f);
    rotacaoOrbit.y += Input::Axis("Mouse X") * velocidadeOrbit;
    Vec3 centre;
    float reach;
    if (alvoFoco) {
        centre = alvoFoco->Position(), reach = distanciaFoco;
    } else if (podeOrbitarLivremente && pontoDePivoteInicial) {
        centre = pontoDePivoteInicial->Position(), reach = distanciaOrbit;
    } else {
        return;
    }
    // The offset is not normalised: as it is given, it scales the distance.
    const Vec3 at = centre - reach * (Euler(rotacaoOrbit) * offsetOrbit);
    transform().SetPose(at, LookRotation(centre - at, kUp));
}

void CameraOficina::FocarPeca(Transform& peca) {
    posicaoOriginal = transform().Position();
    rotacaoOriginal = transform().Rotation();
    alvoFoco = peca;
    emFoco = true;
    // Measured from where the camera stands now, in place of the pivot's offset.
    offsetOrbit = transform().Position() - peca.Position();
}

void CameraOficina::LiberarFoco() {
    alvoFoco = nullptr;
    emFoco = false;
    podeOrbitarLivremente = true;
    offsetOrbit = offsetOrbitOriginal;
}

void CameraOficina::ResetarCamera() {
    LiberarFoco();
    if (!pontoDePivoteInicial) return;
    const Vec3 pivot = pontoDePivoteInicial->Position();
    const Vec3 at = pivot - distanciaOrbit * transform().Forward();
    transform().SetPose(at, LookRotation(pivot - at, kUp));
    rotacaoOrbit = {};
    // Read after the new pose is set, so its length is distanciaOrbit. offsetOrbitOriginal is not
    // changed, and the next LiberarFoco goes back to the offset from Start.
    offsetOrbit = transform().Position() - pivot;
}
