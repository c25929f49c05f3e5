#pragma once

#include "art/city/layout/CityLayout.h"
#include "engine/math/Random.h"

namespace art::city {

/// Adds the stops, and what stands on pavements, medians and the beach. The sites must be in place: their fronts stay
/// clear.
void FurnishRoadsides(CityLayout& layout, engine::Random random);

}  // namespace art::city
