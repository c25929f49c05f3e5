#pragma once

namespace content {

/// The asset "Settings" with the kinds of ground, and which layers collide.
void RegisterVehicleSettings();

}  // namespace content
