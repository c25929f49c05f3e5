#pragma once

namespace art::city {
class CityLayout;
}

namespace content::city {

/// The checkpoints, the fuel stations' bays and the landmarks' map icons.
void AddPlaces(const art::city::CityLayout& layout);

/// Volumes that send the player back, with walls behind them, and one under the world.
void AddWorldLimits(const art::city::CityLayout& layout);

}  // namespace content::city
