/*
 * Keeps a flat list of the enabled renderers, in which each knows its own index, and decides
 * whether one is near enough to a camera and seen by it.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return enabledRenderers;
}

void Renderer::OnEnable() {
    slot_ = enabledRenderers.size();
    enabledRenderers.push_back(this);
}

void Renderer::OnDisable() {
    // The last renderer fills the gap, so removal needs no search but changes the order of All.
    // When this is the last one, it overwrites itself before the pop.
    enabledRenderers[slot_] = enabledRenderers.back();
    enabledRenderers[slot_]->slot_ = slot_;
    enabledRenderers.pop_back();
}

void Renderer::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

bool Renderer::InRange(Vec3 eye, const Bounds& worldBounds) const {
    if (minDistance <= 0.f && maxDistance == kInfinity) return true;
    const Vec3 point = distanceOrigin_       ? distanceOrigin_->Position()
                       : distanceBox.Empty() ? worldBounds.Center()
                                             : distanceBox.ClosestPoint(eye);
    // A detail distance of 0.7 makes 70 metres count as 100, so levels change sooner. The upper
    // end is excluded, so one level's `maxDistance` can equal the next one's `minDistance` without
    // both showing.
    const float distance = Distance(eye, point) / Quality::Current().detailDistance;
    return distance >= minDistance && distance < maxDistance;
}

bool Renderer::IsVisible() const {
    if (!ActiveAndEnabled()) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return (camera->cullingMask & MaskOf(object().Layer())) && InRange(camera->transform().Position(), bounds) &&
               camera->Sees(bounds);
    });
}

}  // namespace engine
