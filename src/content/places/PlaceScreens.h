#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The prompts to enter a location and to fill up, and the alerts of an empty tank, on the gameplay HUD.
void BuildPlacePrompts(Widget hudSheet);
void BuildFuelStationScreen(Widget sheet);

}  // namespace content
