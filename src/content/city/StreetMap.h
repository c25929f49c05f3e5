#pragma once

namespace engine {
class SceneObject;
}

namespace content::city {

class CityLayout;

/// The flat, unlit picture of the town that the map cameras draw instead of it.
void AddStreetMap(const CityLayout& layout, engine::SceneObject& root);

}  // namespace content::city
