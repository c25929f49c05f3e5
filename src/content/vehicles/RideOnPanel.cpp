/*
 * Keeps a part seated on a panel whose mesh changes shape. Start notes the panel's vertices near
 * the part, and LateUpdate moves the part by the shift of the one pushed in least, so it stays on
 * the surface instead of sinking into it.
 */
#include "content/vehicles/RideOnPanel.h"

#include "engine/render/MeshRenderer.h"

namespace content {

using namespace engine;

namespace {

constexpr float kReach = 0.3f;  ///< metres from its middle

}  // namespace

RideOnPanel::RideOnPanel(MeshRenderer& panel) : panel_(panel) {}

void RideOnPanel::Start() {
    seen_.reset();
    rest_ = transform().LocalPosition();
    const Vec3 middle = panel_->transform().InverseTransformPoint(transform().Position());
    const std::vector<Vec3>& vertices = panel_->mesh->positions;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        if (Distance(vertices[i], middle) < kReach) feet_.push_back({i, vertices[i]});
}

void RideOnPanel::LateUpdate() {
    if (feet_.empty()) return;
    const Mesh& mesh = *panel_->mesh;
    // The part's own pose is compared too, so it is seated again if something else moves it.
    if (seen_ && seen_->mesh == panel_->mesh && seen_->version == mesh.Version() &&
        seen_->rotation == transform().LocalRotation() && seen_->place == transform().LocalPosition())
        return;
    const std::vector<Vec3>& vertices = mesh.positions;
    const Vec3 inwards = transform().LocalRotation() * kForward;
    const auto shift = [&](const Foot& foot) { return vertices[foot.vertex] - foot.rest; };
    // Of shifts 5 cm and 2 cm inwards, the 2 cm one wins.
    const Foot& proudest =
        *std::ranges::min_element(feet_, {}, [&](const Foot& foot) { return Dot(shift(foot), inwards); });
    if (const Vec3 place = rest_ + shift(proudest); place != transform().LocalPosition())
        transform().SetLocalPosition(place);
    seen_ = Seen{panel_->mesh, mesh.Version(), transform().LocalRotation(), transform().LocalPosition()};
}

}  // namespace content
