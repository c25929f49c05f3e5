/*
 * Declares the settings sheet's builder, which RegisterShellScreens passes to AddRootScreen.
 */
#pragma once

#include "content/ui/Widget.h"

namespace content {

void BuildSettingsScreen(Widget sheet);

}  // namespace content
