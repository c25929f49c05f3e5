/*
 * Three independent components for the Rigidbody beside them: one sets its centre of mass once,
 * the others move or turn it by a fixed amount on each physics step.
 */
#include "vehicle/gadgets/BodyGadgets.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"

namespace Vantor {

using namespace engine;

void SetCOMRB::Start() {
    const Ref<Rigidbody> body = object().Get<Rigidbody>();
    if (!body) {
        Log::Error("[{}.SetCOMRB] Without Rigidbody", object().Name());
        return Destroy(Ref<Component>(this));
    }
    body->SetCenterOfMass(ComPos);
    Gizmos::OnDraw.Connect(this, [this] { Gizmos::WireSphere(transform().TransformPoint(ComPos), 0.3f, {0, 1, 0}); });
}

void MoveRB::Start() {
    const Ref<Transform> parent = transform().Parent();
    origin_ = parent ? parent->TransformPoint(StartPosition) : StartPosition;
    target_ = parent ? parent->TransformPoint(EndPosition) : EndPosition;
    body_ = object().Get<Rigidbody>();
    body_->SetPosition(origin_);
}

void MoveRB::FixedUpdate() {
    constexpr float kArrived = 1e-5f;
    // The ends swap before the step is taken, so the body turns back without a pause. MoveTowards
    // does not overshoot but stops on the target, which is why so small a tolerance is enough.
    if (Distance(body_->Position(), target_) < kArrived) std::swap(origin_, target_);
    const Vec3 next = MoveTowards(body_->Position(), target_, Speed * Time::kFixedStep);
    UseRBMovePosition ? body_->MovePosition(next) : body_->SetPosition(next);
}

void RotateRB::Start() {
    body_ = object().Get<Rigidbody>();
}

void RotateRB::FixedUpdate() {
    // The step is multiplied on the right, which makes it a turn in the body's own frame.
    body_->MoveRotation(body_->Rotation() * Euler(RotateVelocity * Time::kFixedStep));
}

}  // namespace Vantor
