#pragma once

#include "content/ui/Widget.h"
#include "engine/core/Hook.h"

namespace content {

/// The theme, the interface's sounds, the patch notes, and these screens of the root UI: top bar, pause, settings,
/// banners, fade, dialog and consent.
void RegisterShellScreens();
/// Reads the patch notes, oldest first.
void CheckPatchNotes();

/// A row with a PlayerAndMoneyInfo, for any screen to place. Open() it when the screen opens.
Widget BuildPlayerAndMoneyInfo(Widget parent);
/// The HUD's money toast at the left edge, invisible. Returns its text, whose parent is the sliding strip, whose parent
/// has the canvas group.
Widget BuildMoneyToast(Widget hud);
/// A UIPopupText above the middle of the screen.
Widget BuildPopupText(Widget hud);

/// Fills the pause screen's map frame, with its corner radius. The map, which is built on the theme's widgets, connects
/// it as it registers; without it the frame stays empty.
inline engine::Hook<void(Widget, float)> AddPauseMapPreview;

}  // namespace content
