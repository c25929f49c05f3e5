/*
 * Holds what vehicles share: measured bounds, motion data, visibility, reset and collision
 * signals. Creation measures the model once and builds a trigger box from the result for AI
 * detection. Each fixed step then derives speed, slip angle and ground contact from the rigid body
 * and the wheels, and the other queries answer from those stored values. Derived controllers must
 * therefore run this step before their own.
 */
#include "vehicle/body/VehicleController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/render/Gizmos.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/body/Wheel.h"
#include "vehicle/common/Settings.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/sound/VehicleSFX.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr double kVisibilityInterval = 0.5;
constexpr float kKilometresAnHour = 3.6f, kMilesAnHour = 2.2369363f;
constexpr float kResetLift = 2.f;

}  // namespace

void VehicleController::OnCreate() {
    body_ = object().Get<Rigidbody>();
    // The centre of mass is in the vehicle's space, so COM's local position must be relative to
    // the vehicle itself.
    body_->SetCenterOfMass(COM->LocalPosition());
    // Must come before the detection box, which takes its size and centre from bounds_.
    Measure();

    Assemble([this] {
        SceneObject& detection = object().AddChild("Collider for AI detection");
        detection.SetLayer(B::GameSettings().LayerForAiDetection);
        detection.Add<BoxCollider>(bounds_.Size(), bounds_.Center()).SetTrigger(true);
    });
    if (Gizmos::Enabled()) Gizmos::OnDraw.Connect(this, &VehicleController::DrawGizmos);
}

void VehicleController::Measure() {
    const Quat rotation = transform().Rotation();
    // World bounds are aligned to the world's axes, so a turned vehicle would measure too large: 2
    // by 4 m at 45 degrees gives about 4.2 both ways. The rotation is put back at the end.
    transform().SetRotation(kIdentity);
    engine::Bounds all;
    Ref<MeshRenderer> largest;
    for (const Ref<MeshRenderer>& renderer : object().GetAllInChildren<MeshRenderer>()) {
        const engine::Bounds own = renderer->WorldBounds();
        all.Add(own);
        if (!largest || SqrLength(own.Size()) > SqrLength(largest->WorldBounds().Size())) largest = renderer;
    }
    // Without views set by hand, the largest renderer alone decides whether the vehicle counts as
    // visible.
    if (BaseViews.empty() && largest) BaseViews = {largest};
    bounds_ = engine::Bounds::Around(all.Empty() ? kZero : transform().InverseTransformPoint(all.Center()), all.Size());
    size_ = std::max({all.Size().x, all.Size().y, all.Size().z});
    transform().SetRotation(rotation);
}

void VehicleController::FixedUpdate() {
    const Vec3 velocity = RB().Velocity(), level = Flat(transform().InverseTransformDirection(velocity));
    speed_ = Length(velocity);
    // Kept before the update, so steering can tell how far the slip angle moved in one step.
    prevVelocityAngle_ = velocityAngle_;
    // 0 is straight ahead, 90 either way is sideways and 180 is backwards. At 0.1 m/s or less the
    // direction means little, so the angle is 0.
    velocityAngle_ = SqrLength(level) > 0.01f ? -SignedAngle(level, kForward, kUp) : 0.f;
    grounded_ = std::ranges::any_of(Wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

Ref<VehicleSFX> VehicleController::VehicleSFX() {
    // Found on first use and then kept; while there is none, every call searches again.
    if (!sound_) sound_ = object().GetInChildren<Vantor::VehicleSFX>();
    return sound_;
}

bool VehicleController::VehicleIsVisible() {
    // The views are checked at most once per interval, so the answer can lag by about half a
    // second when asked every frame.
    if (Time::Now() - lastCheckVisibleTime_ > kVisibilityInterval) {
        lastCheckVisibleTime_ = Time::Now();
        visible_ =
            std::ranges::any_of(BaseViews, [](const Ref<MeshRenderer>& view) { return view && view->IsVisible(); });
    }
    return visible_;
}

float VehicleController::SpeedInHour() const {
    return speed_ *
           (B::GameSettings().EnumMeasurementSystem == MeasurementSystem::KM ? kKilometresAnHour : kMilesAnHour);
}

int VehicleController::VehicleDirection() const {
    // Below 1 m/s there is no direction, so callers must handle 0 as well as 1 and -1.
    if (speed_ < 1.f) return 0;
    return std::abs(velocityAngle_) < 90.f ? 1 : -1;
}

void VehicleController::ResetVehicle() {
    BeforeResetVehicleAction();
    RB().SetVelocity(kZero);
    RB().SetAngularVelocity(kZero);
    // Keeps the heading but drops pitch and roll, and lifts the vehicle so that it lands on its
    // wheels from a little height.
    transform().SetPose(transform().Position() + kUp * kResetLift, AngleAxis(transform().EulerAngles().y, kUp));
    AfterResetVehicleAction();
}

void VehicleController::RestoreVehicle() {
    const auto damage = object().Get<VehicleDamageController>();
    if (!damage) return Log::Error("VehicleDamageController component not found");
    damage->RestoreCar();
}

void VehicleController::OnCollisionEnter(const Collision& collision) {
    OnCollision();
    CollisionAction(*this, collision);
}

void VehicleController::OnCollisionStay(const Collision& collision) {
    CollisionStayAction(*this, collision);
}

void VehicleController::DrawGizmos() {
    constexpr Color kMass{0, 1, 0}, kTravel{0, 0, 1}, kHeading{1, 1, 0}, kBox{1, 0, 0};
    constexpr float kBall = 0.2f, kReach = 4.f;
    const Vec3 center = transform().TransformPoint(RB().CenterOfMass());
    Gizmos::WireSphere(center, kBall, kMass);
    for (const auto& [arm, color] :
         {std::pair{ClampLength(RB().Velocity(), kReach), kTravel}, {transform().Forward() * kReach, kHeading}}) {
        Gizmos::Line(center, center + arm, color);
        Gizmos::WireSphere(center + arm, kBall, color);
    }
    if (ShowBoundsGizmo)
        Gizmos::WireBox(transform().LocalToWorld() * Trs(bounds_.Center(), kIdentity, bounds_.Size()), kBox);
}

}  // namespace Vantor
