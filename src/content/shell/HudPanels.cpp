/*
 * Lays out the gameplay HUD and the level-up notice, handing the widgets that change during play
 * to controllers placed on the same widget tree. Both functions leave what they build out of sight
 * until a controller or other code shows it.
 */
#include "content/shell/ShellPanels.h"

#include "content/map/MapScreens.h"
#include "content/ui/ShellScreens.h"
#include "engine/ui/Slider.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/profile/LevelUpUI.h"
#include "shell/profile/LevelXPUpUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

void BuildGameplayHud(Widget sheet) {
    const Widget root = sheet.Group("GameplayUI").Fill();
    auto& hud = root.Add<GameplayUI>();

    const Widget screen = root.Hud("screen");
    hud.gameplayScreen = screen;
    BuildMinimap(screen);
    hud.moneyNotification = BuildMoneyToast(screen);
    const Widget buttons = screen.Row("buttons").Pin(kTopRight, {-kMargin, -kMargin});
    // Instance is read at the click and not now, so GameUI may be created after the HUD.
    buttons.HudButton("pause", "pause").KeyCap("Esc").OnClick([] { GameUI::Instance->OpenPauseGameMenu(); });

    // Outside the screen, which is switched off during the payouts that bring experience.
    const Widget bar = root.ProgressBar("experience", Colors().accent, 4).Dock(kBottom, 4);
    auto& experience = bar.Add<LevelXPUpUI>();
    experience.sliderLevel = bar;
    // The one bar fills two roles, the slider that moves and the panel that is shown or hidden.
    // The panel must be assigned before the next line uses it.
    experience.panel = bar;
    experience.panel->SetShown(false);
    root.Hidden();
}

void BuildLevelUpPopup(Widget sheet) {
    const Widget popup = sheet.Row("LevelUp").Padding({kMargin, 12}).Plate(Colors().card, 24).Pin(kTop, {0, -8});
    auto& levelUp = popup.Add<LevelUpUI>();
    levelUp.panel = popup;
    levelUp.panel->SetShown(false);

    popup.Emblem("military_tech", Colors().accent, kTouchSize);
    const Widget middle = popup.Column("progress", 0).Width(288);
    middle.Label("SUBIU DE NÍVEL!", Type::Overline).Tint(Colors().accent);
    const Widget bar = middle.Row("bar", 12);
    levelUp.currentLevelText = bar.Label("", Type::Heading).Named("current");
    levelUp.sliderLevel = bar.ProgressBar("level").Grow();
    levelUp.nextLevelText = bar.Label("", Type::Heading).Named("next").Tint(Colors().muted);
    // At least 120 wide even while empty, so a shorter amount does not change the popup's width;
    // aligning to the right keeps the amount against the edge.
    levelUp.rewardMoney =
        popup.Label("", Type::Title).Named("reward").Tint(Colors().positive).MinSize(120, 0).Align(kMiddleRight);
}

}  // namespace content
