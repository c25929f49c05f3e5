/*
 * Builds the daily reward calendar, the popup that shows a reward and the notice for a missing
 * connection, as three modals under one root. BuildDailyRewards makes the reward system first and
 * gives it its settings, then builds the screens, and ends with the manager, which is handed the
 * system and all three. The helpers work by filling in the fields of the panel components, so a
 * component has to be on its modal before its helper runs. Labels created empty here are kept in
 * those fields.
 */
#include "content/progression/ProgressionWidgets.h"
#include "engine/ui/Burst.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "progression/daily/DailyRewardsUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

// Makes one row with its component and gives it to the calendar as the template for a day. The
// row's plate is also its background image, so the two colours stored here are meant for that
// plate: it starts in the unclaimed colour, and the claim colour is the accent at 35% opacity.
void AddDayTemplate(Widget list, PanelDailyRewards& calendar) {
    const Widget cell = list.Row("day", kGap).Padding({kGap, 8.f}).Height(72.f).Plate(Colors().raised, 14.f);
    auto& day = cell.Add<DailyRewardUI>();
    day.imageRewardBackground = cell.As<ui::Image>();
    day.colorClaim = Colors().accent.WithAlpha(0.35f);
    day.colorUnclaimed = Colors().raised;
    day.textDay = cell.Label("", Type::Heading).Width(96.f);
    const Widget coin = cell.Panel("coin", Color::Hex(0xFFC94A).WithAlpha(0.18f), kRound).Size(48.f, 48.f);
    day.imageReward = coin.Icon("monetization_on", 32.f).Tint(Color::Hex(0xFFC94A));
    day.textReward = cell.Label("", Type::Strong).Grow();
    day.claimedCheck = cell.Icon("check_circle", 36.f).Named("claimed").Tint(Colors().positive);
    calendar.dailyRewardUITemplate = day;
    // The labels are still empty, so the template is hidden instead of standing in the list as a
    // blank row.
    cell.Hidden();
}

void BuildCalendar(Widget root, PanelDailyRewards& calendar) {
    const Widget screen = Widget(calendar.object());
    // Below the top bar, which stays over the menu's screens.
    const Widget panel = screen.Child("panel").Pin(kCenter, {0.f, -kTopBarHeight / 2.f});
    AddHeading(panel, "event", Colors().accent, "Recompensa diária", "Volte todo dia: a sequência paga cada vez mais.");
    const Widget list = panel.Scroll("days").Height(264.f);
    // Scroll returns the content that takes the rows; the scroll view itself sits on that widget's
    // parent.
    calendar.scrollRect = list.Parent().As<ui::ScrollView>();
    AddDayTemplate(list, calendar);
    calendar.textTimeDue = panel.Label("", Type::Strong).Named("time_due").Align(kCenter);
    const Widget buttons = panel.Row("buttons");
    calendar.buttonClaim = buttons.Button("claim", "Resgatar", Look::Primary, "redeem")
                               .Grow()
                               .OnClick(calendar, &PanelDailyRewards::OnClickClaim);
    calendar.buttonClose = buttons.Button("close", "Fechar").Grow().OnClick(calendar, &PanelDailyRewards::Close);
    // Cancel closes the calendar through the same method as its button.
    screen.OnCancel(calendar, &PanelDailyRewards::Close);
    (void)root;
}

void BuildPopup(Widget root, PanelRewardDailyReward& popup) {
    // Half the top bar's height centres the panel in the space under the bar: a bar of 100 would
    // move it down by 50.
    const Widget panel = Widget(popup.object()).Child("panel").Pin(kCenter, {0.f, -kTopBarHeight / 2.f});
    const Widget stage = panel.Group("stage").Height(160.f);
    stage.Panel("glow", Color::Hex(0xFFC94A).WithAlpha(0.2f), kRound).Size(150.f, 150.f);
    popup.imageReward = stage.Icon("monetization_on", 96.f).Tint(Color::Hex(0xFFC94A));
    // The burst is a child of the root and not of the popup, so it can spread over the whole area
    // and is not hidden along with the popup's modal.
    popup.burst = AddCoinBurst(root);
    panel.Label("Você ganhou!", Type::Title).Align(kCenter);
    const Widget amount = panel.Row("amount", 4.f).Align(kCenter);
    // The currency sign is a label of its own, so it stays in place whatever is written to
    // textReward.
    amount.Label("$", Type::Display).Tint(Colors().positive);
    popup.textReward = amount.Label("", Type::Display).Named("quantity").Tint(Colors().positive);
    panel.Button("receive", "Receber", Look::Primary, "check").OnClick(popup, &PanelRewardDailyReward::Close);
    Widget(popup.object()).OnCancel(popup, &PanelRewardDailyReward::Close);
}

// The notice is a plain UIPanel with fixed texts, so it needs no fields filled in, only its two
// ways to close.
void BuildNoConnection(UIPanel& notice) {
    const Widget panel = Widget(notice.object()).Child("panel").Pin(kCenter, {0.f, -kTopBarHeight / 2.f});
    AddHeading(panel, "wifi_off", Colors().danger, "Sem conexão",
               "Conecte-se à internet para resgatar sua recompensa diária.");
    panel.Button("close", "Fechar").OnClick(notice, &UIPanel::Close);
    Widget(notice.object()).OnCancel(notice, &UIPanel::Close);
}

}  // namespace

void BuildDailyRewards(Widget sheet) {
    const DailyRewardsSettings& settings = DailyRewardsSettings::Shipped();
    const Widget root = sheet.Group("DailyRewards").Fill();
    auto& rewards = root.Add<DailyRewards>();
    rewards.UseSettings(settings);

    auto& calendar = root.Modal("calendar", 640.f).Add<PanelDailyRewards>();
    calendar.rewards = rewards;
    BuildCalendar(root, calendar);
    auto& popup = root.Modal("reward_popup", 480.f).Add<PanelRewardDailyReward>();
    // The popup refers to the calendar, which is why the calendar is built before it.
    popup.calendar = calendar;
    BuildPopup(root, popup);
    auto& notice = root.Modal("no_connection", 520.f).Add<UIPanel>();
    BuildNoConnection(notice);

    auto& manager = root.Add<DailyRewardsUIManager>();
    manager.dailyRewardsSystem = rewards;
    manager.calendarDailyRewards = calendar;
    manager.panel_OnRewardedPopup = popup;
    manager.noConnectionPanel = notice;
    manager.showCalendarOnAvaliableReward = settings.showCalendarOnAvaliableReward;
    // The manager stays on, to be told by the menu when to show the calendar; its screens start hidden.
    for (const char* modal : {"calendar", "reward_popup", "no_connection"}) root.Child(modal).Hidden();
}

}  // namespace content
