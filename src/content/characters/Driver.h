#pragma once

#include <string_view>

#include "engine/core/Template.h"

namespace content {

/// The walker's double at the wheel: the figure of the look, seated, with its rig, `CharacterDrivingPose` and
/// `IKDriving` tuned by assets/characters/driver.json.
engine::Template DriverModel(std::string_view look);

/// The selector's figure of the look, which can also sit at a wheel by itself (`DriverCharacter`).
engine::Template SeatableFigure(std::string_view look);

}  // namespace content
