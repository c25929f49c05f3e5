#pragma once

#include <string_view>

#include "engine/core/Template.h"

namespace content {

/// The walker's double at the wheel: the wardrobe's avatar of the gender in the player's saved look, seated, with its
/// rig, `CharacterDrivingPose` and `IKDriving` tuned by assets/characters/driver.json.
engine::Template DriverModel(bool female);
/// Reads assets/characters/driver.json.
void CheckDriverTuning();

/// The selector's figure of the look, which can also sit at a wheel by itself (`DriverCharacter`).
engine::Template SeatableFigure(std::string_view look);

}  // namespace content
