#pragma once

namespace content {

/// "VehicleGarage" and "VehicleStore", and the screens they open.
void RegisterGarage();

/// The stand of the free vehicles in the main menu's hall. It shows, with its own camera, only while its screen is
/// open.
void BuildLevelRewardStand();

}  // namespace content
