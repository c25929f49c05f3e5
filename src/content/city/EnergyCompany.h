#pragma once

namespace engine {
class SceneObject;
}
namespace art::city {
class CityLayout;
struct Site;
}  // namespace art::city

namespace content::city {

/// The energy company in its yard: where its menu opens, its truck waits, the own car is parked and a run comes back.
void AddEnergyCompany(engine::SceneObject& places, const art::city::CityLayout& layout, const art::city::Site& site);

/// The marker that a run puts on the pole to repair.
void RegisterPoleCheckpoint();

}  // namespace content::city
