#pragma once

#include "content/ui/Widget.h"

namespace content {

/// The profile panel, the rewards hub, the calendar and the wheel, on the root UI.
void RegisterProgression();
/// Reads the pass, the wheel, the calendar, the chests, the local codes and the developers' rewards.
void CheckProgressionData();
/// What the open world adds to a scene: the driving statistics.
void AddOpenWorldProgression();
/// The main menu's way into the rewards hub.
Widget AddRewardsButton(Widget menuRow);

}  // namespace content
