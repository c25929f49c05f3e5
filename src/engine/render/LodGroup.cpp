/*
 * Gives each renderer a range of distances from this object, starting where the level before
 * ended.
 */
#include "engine/render/LodGroup.h"

namespace engine {

void LodGroup::AddLevel(float untilMetres, const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer>& renderer : renderers) {
        // Already in a nearer level: it keeps its minimum, so levels up to 10 and 30 show it from
        // 0 to 30.
        const bool inNearerLevel = renderer->distanceOrigin_ == &transform();
        if (!inNearerLevel) renderer->minDistance = reach_;
        renderer->maxDistance = untilMetres;
        renderer->distanceOrigin_ = transform();
    }
    reach_ = untilMetres;
}

}  // namespace engine
