#pragma once

#include "content/vehicles/Showroom.h"

namespace content {

/// Adds the selector's screen to the root UI.
void RegisterCharacterSelector();

/// Stands the player's character beside the showroom's car, with the camera that the selector cuts to.
void AddCharacterStage(const Showroom& showroom);

}  // namespace content
