#pragma once

#include "engine/navigation/NavMesh.h"

namespace art::city {
class CityLayout;
}

namespace content::city {

/// A narrow band down the middle of every street, so that routes run along it instead of cutting from kerb to kerb.
void AddNavigationMesh(const art::city::CityLayout& layout, engine::SceneObject& root);

}  // namespace content::city
