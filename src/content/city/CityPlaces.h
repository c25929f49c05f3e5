#pragma once

namespace content::city {

class CityLayout;

/// The checkpoints, the fuel stations' bays and the landmarks' map icons.
void AddPlaces(const CityLayout& layout);

/// Volumes that send the player back, with walls behind them, and one under the world.
void AddWorldLimits(const CityLayout& layout);

}  // namespace content::city
