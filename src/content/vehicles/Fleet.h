#pragma once

namespace content {

/// Reads assets/vehicles/ and registers "VehicleDatabase" with a template for each vehicle, and
/// "VehicleCustomsDatabase".
void RegisterFleet();

}  // namespace content
