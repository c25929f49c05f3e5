#pragma once

#include <memory>

namespace kits {
class LaneGraph;
}

namespace art::city {
class CityLayout;
}

namespace content::city {

/// A lane each way on a street and two on an avenue, linked through every junction.
std::shared_ptr<const kits::LaneGraph> BuildLanes(const art::city::CityLayout& layout);

/// The traffic and its manager, and a zone that thins it out on the dirt roads.
void AddTraffic(const art::city::CityLayout& layout);

}  // namespace content::city
