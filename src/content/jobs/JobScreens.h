#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The HUD's button that opens the tablet.
void BuildTabletButton(Widget hudSheet);
void BuildTablet(Widget sheet);

void BuildTaxiHud(Widget hudSheet);
/// The offer list, the route preview and the receipt. They go over the tablet.
void BuildTaxiScreens(Widget sheet);

void BuildDeliveryHud(Widget hudSheet);
/// The offer list, the route preview and the receipt of both kinds of delivery. After the taxi's.
void BuildDeliveryScreens(Widget sheet);

/// The energy company's countdown.
void BuildEnergyHud(Widget hudSheet);
/// Its menu, wire minigame, time-out and payout, and the line of instructions. After the HUD.
void BuildEnergyScreens(Widget sheet);

/// The tutorials' overlay, above every other screen but the fades and dialogs.
void BuildTutorialOverlay(Widget sheet);

/// The tablet's body, with `title` in its status bar. Returns the screen, whose "panel/body" is to be filled.
Widget TabletFrame(Widget sheet, std::string name, std::string_view title, engine::ui::Sprite leaveIcon,
                   std::function<void()> onLeave);

}  // namespace content
