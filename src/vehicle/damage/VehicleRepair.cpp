// How VehicleDamageController undoes the damage.
#include "engine/physics/Rigidbody.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace Vantor {

using namespace engine;

namespace {

constexpr float kPauseBeforePanel = 0.1f;

}  // namespace

// A new repair replaces a running one, since two would fight over the same pose and meshes.
// OnRestoreAction is raised without waiting for a smooth repair to end.
void VehicleDamageController::RestoreCar() {
    if (!inited_) return;
    StopAllRoutines();
    if (settings.SmoothMeshRestore) {
        Run(SmoothRestoreCar());
    } else {
        ForceRestoreCar();
    }
    OnRestoreAction();
}

Pose VehicleDamageController::UprightPose() const {
    return {body_->Position() + kUp, AngleAxis(transform().EulerAngles().y, kUp)};
}

// Does the whole repair in one call. Start must have run, since initialMass_ is 0 until then.
// Called directly, it raises no OnRestoreAction.
void VehicleDamageController::ForceRestoreCar() {
    if (settings.MoveCarWhileRestoring) {
        const Pose upright = UprightPose();
        body_->SetPosition(upright.position);
        body_->SetRotation(upright.rotation);
    }
    RestoreMeshes();
    for (const auto& panel : panels_)
        if (panel) panel->RestoreObject();
    RestoreParts();
    RestoreMoveables();
    body_->SetMass(initialMass_);
}

Routine VehicleDamageController::SmoothRestoreCar() {
    body_->SetMass(initialMass_);
    body_->SetVelocity(kZero);
    body_->SetAngularVelocity(kZero);
    if (settings.MoveCarWhileRestoring) {
        // Kinematic from here to the end, so physics does not move the vehicle while its panels
        // and meshes come back.
        body_->SetKinematic(true);
        co_await ChangeRigidbody();
    }
    for (const auto& panel : panels_) {
        if (panel && panel->IsDetached()) co_await Seconds(kPauseBeforePanel);
        // Tested again, because the panel may have gone during the pause.
        if (panel) panel->RestoreObject();
    }
    RestoreMoveables();
    co_await BlendMeshesBack();
    // The last blend depends on the curve and on a t that may pass 1, so the meshes are restored
    // outright afterwards.
    RestoreMeshes();
    RestoreParts();
    body_->SetKinematic(false);
}

Routine VehicleDamageController::ChangeRigidbody() {
    // The target is read once: UprightPose adds one unit to the current height, so asking again on
    // each step would keep the vehicle climbing. At the default speed of 2, t grows by 4 a second
    // and the move takes about 0.25 s.
    const Pose start{body_->Position(), transform().Rotation()}, upright = UprightPose();
    for (float t = 0.f; t < 1.f;) {
        t += Time::kFixedStep * settings.SmoothRestoreSpeed * 2.f;
        body_->MovePosition(Lerp(start.position, upright.position, t));
        body_->MoveRotation(Lerp(start.rotation, upright.rotation, t));
        co_await FixedStep();
    }
}

Routine VehicleDamageController::BlendMeshesBack() {
    std::vector<std::vector<Vec3>> dented;
    // Each frame blends from this snapshot and not from the last result, so progress follows the
    // curve alone. At the default speed it takes about 0.5 s.
    for (const DamageMeshData& mesh : meshes_) dented.push_back(mesh.Mesh->positions);
    for (float t = 0.f; t < 1.f;) {
        t += Time::Delta() * settings.SmoothRestoreSpeed;
        const float blend = settings.SmoothRestoreCurve.Evaluate(t);
        for (std::size_t m = 0; m < meshes_.size(); ++m) {
            DamageMeshData& mesh = meshes_[m];
            if (dented[m] == mesh.InitialVerts) continue;
            for (std::size_t v = 0; v < dented[m].size(); ++v)
                mesh.Mesh->positions[v] = LerpUnclamped(dented[m][v], mesh.InitialVerts[v], blend);
            mesh.Upload(false);
        }
        co_await NextFrame();
    }
}

void VehicleDamageController::RestoreMeshes() {
    for (DamageMeshData& mesh : meshes_) mesh.Restore();
}

void VehicleDamageController::RestoreParts() {
    for (const DamageableObjectData& entry : parts_)
        if (entry.DamageableObject) entry.DamageableObject->RestoreObject();
}

void VehicleDamageController::RestoreMoveables() {
    for (const auto& part : moveables_)
        if (part) part->RestoreObject();
}

}  // namespace Vantor
