#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine::detail {

/// The geometry as one tile of Detour's; empty when none of it can be travelled. A polygon's flags are its area's bit.
/// Safe on any thread.
std::vector<unsigned char> BakeNavTile(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace engine::detail
