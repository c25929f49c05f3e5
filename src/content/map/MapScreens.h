#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The minimap, in the top left corner of the HUD.
void BuildMinimap(Widget hud);
void BuildMapScreen(Widget sheet);

/// Fills `frame` with what the full map's camera sees, as high as the frame and cut to its width. It shows once the
/// screen has switched that camera on.
void AddMapPreview(Widget frame, float cornerRadius = 16.f, float magnification = 1.f);

}  // namespace content
