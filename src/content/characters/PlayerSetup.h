#pragma once

#include <optional>

#include "engine/core/SceneObject.h"

namespace content {

/// Reads assets/characters/ and registers "CharactersData", "Character Database", the selector's screen and the
/// developer scene "FirstPersonWalk".
void RegisterCharacters();
/// Reads the walker's tuning and the looks that the selector offers.
void CheckPlayerTuning();

/// Gives the scene being built its player: the selected car at `car`, the controller that drives it, and the walker.
/// Unless told where, the walker starts a few steps behind the car on its kerb side, facing it.
void PlacePlayer(engine::Pose car, std::optional<engine::Pose> walker = {});
/// Only the walker, with his camera and on-foot controls.
void PlaceWalker(engine::Pose pose);

/// Makes the object the main camera and the ears of someone on foot.
void AddOnFootCamera(engine::SceneObject& object, float fieldOfView);

}  // namespace content
