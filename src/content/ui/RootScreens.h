#pragma once

#include <functional>

#include "content/ui/Widget.h"

namespace content {

/// The root UI's canvas. A scene's own canvases go below it; the splash and adverts above.
inline constexpr int kRootCanvasOrder = 100;

/// The sheets of the root UI, back to front.
enum class Sheet {
    Hud,  ///< gauges, pedals, the minimap, job read-outs
    Banners,
    Menus,  ///< the main menu, the tablet, the map, payouts, the fuel station
    TopBar,
    Pause,
    Settings,
    Popups,  ///< tutorials, level-up, the name panel, patch notes
    Fade,
    Dialog,
    Loading,
};

/// Has `build` run whenever the root UI is made. Call it from a feature's Register function; screens of one sheet are
/// drawn in the order they were added.
void AddRootScreen(Sheet sheet, std::function<void(Widget sheet)> build);

/// Makes the sheets under the root UI's canvas, with every screen that was added.
void BuildRootScreens(Widget root);

}  // namespace content
