#pragma once

#include <string_view>

#include "content/ui/Widget.h"

/// The screens of the flow from the splash to the world. Those that take a sheet belong to the root UI.
namespace content {

/// The labels that take their words from shell/translations.json, by path.
namespace phrases {
inline constexpr std::string_view kLoading = "loading/title", kPlay = "menu/play", kCharacter = "menu/character",
                                  kClothes = "menu/clothes", kSettings = "menu/settings";
inline constexpr std::string_view kAll[] = {kLoading, kPlay, kCharacter, kClothes, kSettings};
}  // namespace phrases

void BuildSplash();
void BuildLoadingScreen(Widget sheet);
void BuildMainMenu(Widget sheet);
void BuildNamePanel(Widget sheet);

/// "GameplayUI". Other features put their buttons into its row "screen/buttons", in the top right corner.
void BuildGameplayHud(Widget sheet);
void BuildLevelUpPopup(Widget sheet);

void BuildWelcomeScreen(Widget sheet);
void BuildConflictScreen(Widget sheet);
/// Shows the account's best scores at once, on a canvas of its own.
void ShowLeaderboards(std::function<void()> closed);

}  // namespace content
