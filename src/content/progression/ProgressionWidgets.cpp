/*
 * Holds the small widgets that the progression screens share, and the two entry points that
 * register those screens and check their data. Registration order matters within a sheet, because
 * later screens lie over earlier ones.
 */
#include "content/progression/ProgressionWidgets.h"

#include "content/progression/ProgressionScreens.h"
#include "content/ui/RootScreens.h"
#include "engine/ui/Burst.h"
#include "progression/codes/UserCheatCode.h"
#include "progression/daily/DailyRewards.h"
#include "progression/pass/PasseDatabase.h"
#include "progression/rewards/PremiosUI.h"
#include "progression/roleta/Roleta.h"
#include "shell/menu/MainMenu.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

// The offsets are negative because they are measured from the top right corner: 12 to the left and
// 12 down, into the card.
Widget AddCloseButton(Widget card, std::function<void()> close) {
    return card.IconButton("close", "close", Look::Quiet).Pin(kTopRight, {-12.f, -12.f}).OnClick(std::move(close));
}

Widget AddHeading(Widget card, ui::Sprite icon, Color color, std::string_view title, std::string_view caption) {
    const Widget heading = card.Row("heading");
    heading.Emblem(std::move(icon), color);
    const Widget words = heading.Column("words", 0.f).Grow();
    words.Label(title, Type::Title);
    // Without a caption no label is made, so the title does not carry a blank line under it.
    if (!caption.empty()) words.Label(caption, Type::Caption);
    return heading;
}

ui::Burst& AddCoinBurst(Widget parent, int count) {
    auto& burst = parent.Group("coins").Fill().Add<ui::Burst>();
    burst.sprite = "monetization_on";
    burst.color = Color::Hex(0xFFC94A);
    burst.count = count;
    return burst;
}

Widget AddRewardsButton(Widget menuRow) {
    return menuRow.Button("rewards", "Prêmios", Look::Secondary).OnClick([] {
        // Tested before the menu is hidden, so that without a rewards hub the menu stays on
        // screen.
        if (!PremiosUI::Instance) return;
        if (MainMenu::Instance) MainMenu::Instance->object().SetActive(false);
        PremiosUI::Instance->Open();
    });
}

void RegisterProgression() {
    AddRootScreen(Sheet::Menus, BuildRewardsHub);
    // Over the menu and the hub, under the welcome, the name and the patch notes.
    AddRootScreen(Sheet::Menus, BuildDailyRewards);
    AddRootScreen(Sheet::Popups, BuildWheel);
    AddRootScreen(Sheet::Popups, BuildProfileScreen);
    RegisterPass();
    RegisterOpenWorldProgression();
    RegisterRewardsDemo();
}

// Calls the loaders that the game itself uses, such as the settings read by BuildDailyRewards, and
// drops what they return, so the data is read without opening a screen.
void CheckProgressionData() {
    (void)Game::Passe::PasseDatabase::Shipped();
    (void)Roleta::Slices();
    (void)DailyRewardsSettings::Shipped();
    UserCheatCode::CheckLocalCodes();
    CheckChests();
    CheckRewardsDemo();
}

}  // namespace content
