/*
 * Builds the top bar, and the smaller player-and-money row that other screens, such as pause,
 * place for themselves. Both use AddPlayer and AddMoney, so a change to either capsule shows in
 * both places. The builders create the widgets first and then assign them to the fields of
 * UITopBar or PlayerAndMoneyInfo. The names "player_name" and "level" are part of that contract,
 * because they are looked up with Child, which throws when a name is missing.
 */
#include "content/ui/TopBar.h"

#include "content/ui/ShellScreens.h"
#include "engine/ui/Slider.h"
#include "shell/Hooks.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/MoneyText.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UITopBar.h"

namespace content {
namespace {

using namespace engine;
using namespace KorvelStudios;

// Shared by the capsules and the round buttons, so that their outlines match.
constexpr Color kRim = kWhite.WithAlpha(0.22f);

Widget AddCapsule(Widget parent, std::string name, float width) {
    const Widget capsule = parent.Panel(std::move(name), Colors().glass, kRound).Size(width, kTouchSize);
    capsule.As<ui::Image>().SetOutline(1.f, kRim);
    return capsule;
}

Widget AddPlayer(Widget parent) {
    // The text starts at 6 + 44 + 12 = 62 and ends at 62 + 168 = 230. The level disc starts at 292
    // - 6 - 44 = 242, which leaves a gap of 12 on both sides of the text.
    constexpr float kPortrait = 44.f, kTextLeft = 62.f, kTextWidth = 168.f;
    const Widget block = AddCapsule(parent, "player", 292.f);
    const Widget portrait = block.Emblem("person", Colors().info, kPortrait).Pin(kMiddleLeft, {6.f, 0.f});
    auto& picture = portrait.Picture("picture").Fill().As<ui::RawImage>();
    picture.SetCornerRadius(kRound);
    // Starts disabled, so the "person" emblem shows until the picture is enabled.
    picture.SetEnabled(false);

    const Widget name =
        block.Label("", Type::Strong).Named("player_name").Pin(kMiddleLeft, {kTextLeft, 8.f}).Width(kTextWidth);
    // With rich text off, markup in a player's name appears as plain characters and cannot restyle
    // the bar.
    name.OneLine().As<ui::Text>().SetRichText(false);
    block.ProgressBar("xp", Colors().accent, 6.f).Pin(kMiddleLeft, {kTextLeft, -12.f}).Width(kTextWidth);

    const Widget level =
        block.Panel("level", Colors().accent, kRound).Size(kPortrait, kPortrait).Pin(kMiddleRight, {-6.f, 0.f});
    const Widget number = level.Label("1", Type::Heading).Fill(4.f).Align(kCenter).Tint(Colors().onAccent);
    // The disc leaves 44 - 2 * 4 = 36 units across, so a level with many digits shrinks to fit.
    number.As<ui::Text>().SetOverflow(ui::Overflow::Shrink);
    return block;
}

Widget AddMoney(Widget parent) {
    const Widget block = AddCapsule(parent, "money", 200.f);
    block.Emblem("payments", Colors().positive, 44.f).Pin(kMiddleLeft, {6.f, 0.f});
    // Both amounts get the same place and size, so they lie on top of each other. Their left edge
    // is at 200 - 20 - 124 = 56, just past the emblem, which ends at 50.
    const auto addAmount = [&](std::string name) {
        const Widget amount = block.Label("", Type::Heading).Named(std::move(name)).Align(kMiddleRight);
        amount.Pin(kMiddleRight, {-20.f, 0.f}).Size(124.f, 32.f).As<ui::Text>().SetOverflow(ui::Overflow::Shrink);
        return amount;
    };
    addAmount("money_text");
    // Starts fully transparent, so at first it does not cover the amount beneath it.
    addAmount("dif_text").Shadow().Tint(kClear);
    block.Add<MoneyText>();
    return block;
}

Widget AddRoundButton(Widget row, std::string name, const char* icon) {
    const Widget button = row.HudButton(std::move(name), icon, kTouchSize);
    button.As<ui::Image>().SetOutline(1.f, kRim);
    return button;
}

}  // namespace

void BuildTopBar(Widget sheet) {
    const Widget root = sheet.Group("top_bar").Dock(kTop, kTopBarHeight);
    auto& bar = root.Add<UITopBar>();
    root.Add<ui::FocusScope>().auxiliary = true;
    // Added before the row so that it draws behind it. At 1.5 * 80 = 120 it reaches 40 units below
    // the bar, giving the gradient room to fade to nothing.
    bar.background = root.Panel("background", Colors().page).Dock(kTop, 1.5f * kTopBarHeight);
    bar.background->SetGradient(kWhite.WithAlpha(0.55f), kWhite.WithAlpha(0.f));

    // The vertical insets leave 80 - 16 - 8 = 56, exactly kTouchSize, the height of the capsules
    // and buttons.
    const Widget row = root.Hud("safe").Row("items", 12.f).Fill({kMargin, kGap, kMargin, 8.f});
    // GameUI::Instance is read at the click, so it need not exist while the bar is being built.
    bar.back = AddRoundButton(row, "back", "arrow_back").OnClick([] { GameUI::Instance->DoBackAction(); });
    const Widget player = AddPlayer(row);
    // Asked once, during the build: without a connected profile hook the capsule does not become a
    // button.
    if (ShellHooks::OpenPlayerProfile.Connected()) player.OnClick(bar, &UITopBar::OpenPlayerPerfilPanel);
    bar.player = player;
    bar.userImage = player;
    bar.playerXpSlider = player;
    bar.playerName = player.Child("player_name");
    bar.playerLevel = player.Child("level");
    // Takes up the free width, which pushes the money and the last two buttons to the right.
    row.Spacer();
    bar.money = AddMoney(row);
    bar.ranking = AddRoundButton(row, "ranking", "leaderboard").OnClick(bar, &UITopBar::OpenRankingUI);
    bar.settigns = AddRoundButton(row, "settings", "settings").OnClick([] { GameUI::Instance->OpenSettings(); });
    root.Hidden();
}

// Unlike in the top bar, the player capsule gets no click action, and its name label is not handed
// to the component. The row comes back unplaced, for the caller to pin.
Widget BuildPlayerAndMoneyInfo(Widget parent) {
    const Widget row = parent.Row("player_and_money", 12.f);
    auto& info = row.Add<PlayerAndMoneyInfo>();
    const Widget player = AddPlayer(row);
    info.player = player;
    info.playerXpSlider = player;
    info.playerLevel = player.Child("level");
    info.money = AddMoney(row);
    return row;
}

}  // namespace content
