#pragma once

#include <functional>
#include <optional>

#include "engine/core/SceneObject.h"

/// Finds somewhere to put a vehicle that is stuck.
namespace KorvelStudios::RepositionPlayer {

/// What a free spot must be clear of: everything but the bare terrain and bridge decks.
inline constexpr engine::LayerMask layerMask = engine::MaskOf(0, 3, 6, 7, 8, 11, 12, 13);

struct Finding {
    engine::Vec3 centre;  ///< of the ring that was tested last
    engine::Vec3 spot;    ///< the top of the clear shaft, or else the centre
    int direction = -1;
};

/// Tests upright shafts on a ring for obstacles.
struct Probe {
    float shaftRadius = 3.f, ringRadius = 10.f;
    int directions = 10;
    engine::LayerMask obstacles = layerMask;

    engine::Vec3 ShaftTop(engine::Vec3 centre, int direction) const;
    Finding Test(engine::Vec3 centre) const;
    /// Around the position, and failing that around the nearest street. Nothing when there is no street either.
    std::optional<Finding> Search(engine::Vec3 position) const;
};

/// Looks for a clear shaft on a ring around `position`. `result` is its top, 50 m up, or else `position`.
bool CheckPosition(engine::Vec3 position, engine::Vec3& result);

/// Reports at once: a free spot nearby, else the nearest street, else `playerPosition`. It faces away from the way to
/// the town's centre.
void FindSafePosition(engine::Vec3 playerPosition, const std::function<void(engine::Vec3, engine::Quat)>& Callback);

}  // namespace KorvelStudios::RepositionPlayer
