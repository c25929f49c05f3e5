/*
 * Lays a dark, soft-edged patch on the ground under a vehicle. AddContactShadow stretches one
 * shared mesh to the footprint and hangs it below the parent. Under a VehicleController, a
 * GroundFollower then moves it in LateUpdate onto the plane of the wheels' contact points and
 * hides it while a wheel is in the air. Without one it stays just above the parent's origin.
 */
#include "content/vehicles/ContactShadow.h"

#include "art/geometry/MeshBuilder.h"
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/body/VehicleController.h"
#include "vehicle/body/Wheel.h"

namespace content {

using namespace engine;
using namespace art;

namespace {

constexpr float kClearance = 0.03f;  ///< metres above the road and its paint
constexpr float kSeenWithin = 50.f;

/// For a footprint of one metre by one.
MeshPtr MakePatch() {
    const std::pair<Vec2, float> rings[] = {{{0.8f, 0.84f}, 0.62f}, {{1.06f, 1.01f}, 0.26f}, {{1.3f, 1.13f}, 0.f}};
    MeshBuilder mesh;
    MeshBuilder::Index corners = 0;
    for (const auto& [size, darkness] : rings) {
        mesh.pen.color = kBlack.WithAlpha(darkness);
        const Outline outline = RoundedRectangle(size, size.x * 0.16f, 1);
        corners = MeshBuilder::Index(outline.size());
        for (const Vec2 point : outline) mesh.Vertex({point.x, 0.f, point.y}, kUp);
    }
    // A fan fills the innermost ring. The next loop joins corner i to corner i - corners, so the
    // rings must all have the same number of points.
    for (MeshBuilder::Index i = 2; i < corners; ++i) mesh.Face(0, i - 1, i);
    for (MeshBuilder::Index i = corners; i < mesh.VertexCount(); ++i) {
        // Wraps round within the ring: with 8 corners, 15 is followed by 15 - 7 + 0 = 8.
        const MeshBuilder::Index next = i - i % corners + (i + 1) % corners;
        mesh.Face(i - corners, i, next, next - corners);
    }
    return mesh.Build();
}

class GroundFollower : public Component {
public:
    GroundFollower(Vantor::VehicleController& vehicle, MeshRenderer& patch) : vehicle_(vehicle), patch_(patch) {}

private:
    void LateUpdate() override {
        const auto& wheels = vehicle_->Wheels;
        // Only the renderer is switched off, so this component runs on and can show the patch
        // again after a landing.
        patch_->SetEnabled(std::ranges::all_of(wheels, [](const auto& wheel) { return wheel->IsGrounded(); }));
        if (!patch_->Enabled()) return;
        // Front left, front right, rear left, rear right.
        const Vec3 up = Normalized(
            Cross(wheels[0]->HitPoint() - wheels[3]->HitPoint(), wheels[1]->HitPoint() - wheels[2]->HitPoint()));
        // The middle of one diagonal serves as a point on the plane. The normal above, the cross
        // product of both diagonals, points up only with the wheels in this order.
        const Vec3 ground = (wheels[0]->HitPoint() + wheels[3]->HitPoint()) * 0.5f;
        const Transform& body = vehicle_->transform();
        transform().SetPose(ground + ProjectOnPlane(body.Position() - ground, up) + up * kClearance,
                            LookRotation(ProjectOnPlane(body.Forward(), up), up));
    }

    Ref<Vantor::VehicleController> vehicle_;
    Ref<MeshRenderer> patch_;
};

}  // namespace

MeshRenderer& AddContactShadow(SceneObject& parent, Vec2 footprint) {
    const MaterialPtr material = Assets::Shared<Material>("vehicles/contact shadow", [] {
        MaterialPtr dark = Material::Unlit(kWhite, Blend::Alpha);
        dark->order = -1;
        return dark;
    });
    SceneObject& object = parent.AddChild("ContactShadow", kUp * kClearance);
    object.transform().SetLocalScale({footprint.x, 1.f, footprint.y});
    auto& patch = object.Add<MeshRenderer>(Assets::Shared<Mesh>("vehicles/contact shadow", MakePatch), material);
    patch.shadows = ShadowCasting::Off;
    patch.maxDistance = kSeenWithin;
    if (const auto vehicle = parent.GetInParent<Vantor::VehicleController>()) {
        // Off until the wheels touch, so that it does not count towards the vehicle's size either.
        patch.SetEnabled(false);
        object.Add<GroundFollower>(*vehicle, patch);
    }
    return patch;
}

}  // namespace content
