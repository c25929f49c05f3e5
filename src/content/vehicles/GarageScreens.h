#pragma once

#include "content/ui/Widget.h"

namespace KorvelStudios {
class MainMenu;
}

namespace content {

/// The garage, the shop, the rental popup and the free vehicles, on the root UI's sheets.
void RegisterGarageScreens();

/// "Garagem" and "Carros grátis", for the main menu's column.
void AddGarageMenuButtons(Widget column, KorvelStudios::MainMenu& menu);

}  // namespace content
