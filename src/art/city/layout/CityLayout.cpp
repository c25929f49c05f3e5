/*
 * Builds the town from its plan: the street network first, then lots in each block, then what
 * stands along the roads. The other methods turn plan positions into poses and borders on the
 * terrain.
 */
#include "art/city/layout/CityLayout.h"

#include "art/city/layout/Parcels.h"
#include "art/city/layout/Roadside.h"
#include "engine/core/Assets.h"

namespace art::city {

using namespace engine;

CityLayout::CityLayout(CityPlan source) : plan(std::move(source)), streets(plan) {
    Random random(std::uint64_t(plan.seed));
    // Each block gets its own forked generator, so how many numbers one block draws does not
    // disturb the next.
    for (const Block& block : streets.blocks) DivideBlock(*this, block, random.Fork());
    FurnishRoadsides(*this, random.Fork());
}

const CityLayout& CityLayout::Shared() {
    return *Assets::Shared<CityLayout>("City", [] { return std::make_shared<CityLayout>(CityPlan::Load()); });
}

bool CityLayout::IsPromenade(const Way& way) const {
    return way.avenue && streets.blocks[size_t(way.block)].outside;
}

Pose CityLayout::PoseOf(const Footprint& footprint) const {
    Vec3 position = OnGround(footprint.front);
    // Tests both ends of the front, at -width/2 and +width/2, so that on a slope neither end sinks
    // into the ground.
    for (const float x : {-footprint.width / 2.f, footprint.width / 2.f})
        position.y = std::max(position.y, OnGround(footprint.At(x, 0.f)).y);
    return {position, Euler(0, HeadingOf(footprint.inward), 0)};
}

Outline CityLayout::Limit() const {
    // Out where the sea bed is level: a step back up a slope would end under it.
    constexpr float kOffshore = 70.f;
    const float limit = plan.limit;
    Outline corners{{-limit, limit}, {limit, limit}};
    // Follows the shore from right to left, which keeps the outline clockwise. With a limit of 800
    // the points lie at x = 800, 200, -200 and -800.
    for (const float x : {limit, limit / 4.f, -limit / 4.f, -limit})
        corners.emplace_back(x, land().shore.Evaluate(x) - kOffshore);
    return corners;
}

Pose CityLayout::Spawn() const {
    return {land().Drape(plan.spawn), Euler(0, plan.spawnHeading, 0)};
}

}  // namespace art::city
