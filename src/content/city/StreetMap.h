#pragma once

namespace engine {
class SceneObject;
}

namespace art::city {
class CityLayout;
}

namespace content::city {

/// The flat, unlit picture of the town that the map cameras draw instead of it.
void AddStreetMap(const art::city::CityLayout& layout, engine::SceneObject& root);

}  // namespace content::city
