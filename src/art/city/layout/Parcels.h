#pragma once

#include "art/city/layout/CityLayout.h"
#include "engine/math/Random.h"

namespace art::city {

/// Adds what stands in one block: the plan's sites, then lots along its streets, then buildings and trees behind them.
void DivideBlock(CityLayout& layout, const Block& block, engine::Random random);

}  // namespace art::city
