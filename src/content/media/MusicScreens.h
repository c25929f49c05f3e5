#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The playlist, the file dialog and, on the phone, the storage permission's panels, on the root UI.
void RegisterMusicScreens();
/// The file dialog alone, for a scene that is played without the root UI, as a developer's is.
void AddFileBrowser(Widget sheet);
/// The main menu's player, at the foot of the menu.
void AddMiniMusicPlayer(Widget menu);
/// The music button of the in-car bar, with its small panel.
void AddMusicButtons(Widget bar);

}  // namespace content
