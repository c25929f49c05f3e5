#pragma once

#include <optional>

#include "engine/math/Math.h"

/// The player's walker, whichever kind the scene has. The first-person one goes first.
namespace KorvelStudios::PlayerOnFoot {

/// Empty in a scene without a walker.
std::optional<engine::Vec3> Position();
/// Does nothing in a scene without a walker.
void Teleport(engine::Vec3 position, engine::Quat rotation);

}  // namespace KorvelStudios::PlayerOnFoot
