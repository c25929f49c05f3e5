#pragma once

#include "content/ui/Widget.h"

namespace content::city {

/// The radar's photo, its slow-pass indicator and the tier view it opens.
void BuildRadarHud(Widget hudSheet);
/// The tier view that a radar's icon opens on the map.
void BuildRadarMapView(Widget menusSheet);

}  // namespace content::city
