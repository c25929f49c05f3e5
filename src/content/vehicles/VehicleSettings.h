#pragma once

namespace content {

/// The asset "Settings" with the kinds of ground, and which layers collide.
void RegisterVehicleSettings();
/// Reads the kinds of ground.
void CheckGrounds();

}  // namespace content
