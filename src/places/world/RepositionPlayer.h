#pragma once

#include <functional>

#include "engine/core/SceneObject.h"

/// Finds somewhere to put a vehicle that is stuck.
namespace KorvelStudios::RepositionPlayer {

/// What a free spot must be clear of: everything but the bare terrain and bridge decks.
inline constexpr engine::LayerMask layerMask = engine::MaskOf(0, 3, 6, 7, 8, 11, 12, 13);

/// Looks for a clear shaft on a ring around `position`. `result` is its top, 50 m up, or else `position`.
bool CheckPosition(engine::Vec3 position, engine::Vec3& result);

/// Reports at once: a free spot nearby, else the nearest street, else `playerPosition`. It faces away from the way to
/// the town's centre.
void FindSafePosition(engine::Vec3 playerPosition, const std::function<void(engine::Vec3, engine::Quat)>& Callback);

}  // namespace KorvelStudios::RepositionPlayer
