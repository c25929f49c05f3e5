#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The photo panel on the root UI.
void RegisterPhotoScreens();
/// The photo mode's switch and its free camera, in a scene that the player drives in.
void AddPhotoMode();
/// Lines that rush past the main camera at speed.
void AddSpeedLines();

}  // namespace content
