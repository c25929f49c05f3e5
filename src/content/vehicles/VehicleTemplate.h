#pragma once

#include "engine/core/Template.h"

namespace content {

struct VehicleDesign;

/// The drivable car of one of FleetDesigns(), with all its equipment.
engine::Template VehicleTemplate(const VehicleDesign& design);

}  // namespace content
