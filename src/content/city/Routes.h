#pragma once

#include "engine/navigation/NavMesh.h"

namespace content::city {

class CityLayout;

/// A narrow band down the middle of every street, so that routes run along it instead of cutting from kerb to kerb.
void AddNavigationMesh(const CityLayout& layout, engine::SceneObject& root);

}  // namespace content::city
