#pragma once

#include <memory>
#include <optional>

#include "content/ui/Widget.h"

namespace content::Postcard {

/// How much of a postcard's height the road at its foot takes.
inline constexpr float kRoadShare = 0.125f;

int Count();
/// A painted view of the town across its bay, wide enough for any screen. Painted unless a screen is showing it.
std::shared_ptr<engine::Texture> Picture(int index);
/// A taxi from the side, heading right with its lights on, in the colours of the first view.
std::shared_ptr<engine::Texture> Taxi();

/// An image as tall as the screen and cut off at its sides. It shows the picture of `view` while it can be seen, or
/// without one whichever it is given.
Widget AddBackdrop(Widget screen, std::optional<int> view = {});

}  // namespace content::Postcard
