#pragma once

namespace art::city {
class CityLayout;
}

namespace content::city {

/// Reads the town's radars, so that a bad file stops start-up, and adds their HUD and the map's tier view.
void RegisterRadars();

/// A post, a trigger across the road and a map icon at each radar of the plan.
void AddRadars(const art::city::CityLayout& layout);

}  // namespace content::city
