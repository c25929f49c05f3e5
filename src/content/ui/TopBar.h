/*
 * Declares the top bar's builder, which RegisterShellScreens passes to AddRootScreen.
 */
#pragma once

#include "content/ui/Widget.h"

namespace content {

void BuildTopBar(Widget sheet);

}  // namespace content
