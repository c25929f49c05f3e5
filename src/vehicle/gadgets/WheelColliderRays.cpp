/*
 * Casts a fan of rays from the wheel's hub on each physics step and eases the collider's radius
 * towards what the deepest intrusion asks for, or back to the radius saved in Start when nothing
 * is in the way.
 */
#include "vehicle/gadgets/WheelColliderRays.h"

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Gizmos.h"

namespace Vantor {

using namespace engine;

void WheelColliderRays::Start() {
    wheel_ = object().Get<WheelCollider>();
    orgRadius_ = wheel_->radius;
    Gizmos::OnDraw.Connect(this, &WheelColliderRays::DrawGizmos);
}

Vec3 WheelColliderRays::RayDirection(int index) const {
    // Both ends of the arc get a ray: with 36 and 135 degrees the dip starts at 22.5, grows by
    // 3.75 and ends at 157.5, where 90 is straight down.
    const float dip = (180.f - raysMaxAngle) / 2 + raysMaxAngle / float(std::max(raysNumber, 1)) * float(index);
    return transform().TransformDirection(Euler(dip, wheel_->steerAngle, 0.f) * kForward);
}

void WheelColliderRays::FixedUpdate() {
    constexpr float kTolerance = 0.01f, kSwellRate = 0.02f;
    const QueryFilter others(kAllLayers, Triggers::Ignore, &transform().Root());
    const Vec3 hub = wheel_->WorldPose().position;
    // A reference into the collider, so each easing below also changes the length of the rays that
    // follow in the same step.
    float& radius = wheel_->radius;
    float intrusion = 0.f;
    for (int i = 0; i <= raysNumber; ++i) {
        if (const auto hit = Physics::Raycast(hub, RayDirection(i), radius, others))
            intrusion = std::max(intrusion, radius - hit->distance);
        // From an original 0.4 m, a hit at 0.3 m asks for 0.5 m; the target never passes twice the
        // original. The easing runs once for each ray, not once a step.
        const float target = std::min(orgRadius_ + intrusion, 2 * orgRadius_);
        if (std::abs(radius - target) > kTolerance) radius = Lerp(radius, target, kSwellRate);
    }
}

void WheelColliderRays::DrawGizmos() {
    const Vec3 hub = wheel_->WorldPose().position;
    for (int i = 0; i <= raysNumber; ++i) {
        const bool hit =
            Physics::Raycast(hub, RayDirection(i), wheel_->radius, {kAllLayers, Triggers::Ignore, &transform().Root()})
                .has_value();
        Gizmos::Line(hub, hub + RayDirection(i) * orgRadius_, hit ? Color{1, 0, 0} : Color{0, 1, 0});
    }
}

}  // namespace Vantor
