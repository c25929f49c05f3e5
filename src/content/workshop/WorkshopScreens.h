#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The workshop's canvas: the drag area that turns the camera, the category carousel, the buy bar and every item
/// screen, in the scene being built.
void BuildWorkshopScreens();

}  // namespace content
