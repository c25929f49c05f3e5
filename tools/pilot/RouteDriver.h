#pragma once

namespace pilot {

/// Follows the GPS line in the player's car until a checkpoint fires or the line ends. Fails when time runs out first.
void DriveRoute(float limitSeconds);

}  // namespace pilot
