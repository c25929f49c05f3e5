#pragma once

#include "content/vehicles/VehicleModel.h"

namespace KorvelStudios {
class VehicleLightsManager;
}

namespace content {

/// The halos around a player's lamps, and the light that its tail throws on the road while the headlights are on.
void AddLampGlow(KorvelStudios::VehicleLightsManager& lights, const VehicleModel& model);

}  // namespace content
