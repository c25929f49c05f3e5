#pragma once

#include <functional>
#include <string_view>

#include "content/ui/Widget.h"
#include "engine/ui/Forward.h"

namespace content {

/// A round close button in the corner of a card.
Widget AddCloseButton(Widget card, std::function<void()> close);
/// An emblem, a title and a line below it, across the top of a card.
Widget AddHeading(Widget card, engine::ui::Sprite icon, engine::Color color, std::string_view title,
                  std::string_view caption);
/// A burst of coins from the middle of `parent`.
engine::ui::Burst& AddCoinBurst(Widget parent, int count = 28);

void BuildProfileScreen(Widget sheet);
void BuildRewardsHub(Widget sheet);
void BuildDailyRewards(Widget sheet);
void BuildWheel(Widget sheet);
/// The pass's data and its screen.
void RegisterPass();
/// The chests' burst and message.
void RegisterOpenWorldProgression();
/// Reads where the chests hide.
void CheckChests();
/// The developers' scene of the timed reward and the daily missions.
void RegisterRewardsDemo();
/// Reads its timed reward and missions.
void CheckRewardsDemo();

}  // namespace content
