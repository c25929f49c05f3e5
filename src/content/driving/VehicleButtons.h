#pragma once

#include "content/ui/Widget.h"

namespace KorvelStudios {
class VehicleUI;
}

namespace content {

/// The in-car button bar, along the right edge of `hud` below the pause button.
KorvelStudios::VehicleUI& BuildVehicleButtons(Widget hud);

}  // namespace content
