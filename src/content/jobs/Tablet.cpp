/*
 * Builds the tablet: the frame that other job screens reuse, the page of job apps and the HUD
 * button that opens it. TabletFrame returns a hidden modal with an empty body, which BuildTablet
 * fills with app tiles, a short guide and the notification switch. The HUD button reaches the
 * tablet through its static instance when pressed, so it can be built before the tablet exists.
 */
#include "content/jobs/JobScreens.h"
#include "content/ui/ShellScreens.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "shell/menu/GameplayUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr Vec2 kTabletSize{920.f, 608.f};
constexpr float kBezel = 16.f;
constexpr Color kCase = Color::Hex(0x07080B), kRim = Color::Hex(0x4A505C);

Widget App(Widget grid, std::string name, std::string_view title, std::string_view text, ui::Sprite symbol) {
    const Widget app = grid.Column(std::move(name), 8.f).Padding(kGap).Plate(Colors().raised).Pressable();
    const Widget icon = app.Panel("tile", Colors().accent, 20.f).Size(72, 72);
    icon.Icon(std::move(symbol), 44.f).Tint(Colors().onAccent);
    app.Label(title, Type::Title);
    app.Label(text, Type::Caption).Tint(Colors().muted);
    // The chain ends on the badge's inner label, so the font size applies to that label, while the
    // height and the pin apply to the badge.
    app.Badge("notificationsCount", "0")
        .Height(40)
        .MinSize(40, 0)
        .Pin(kTopRight, {-kGap, -kGap})
        .Child("label")
        .FontSize(22);
    return app;
}

void HowItWorks(Widget body) {
    constexpr std::pair<const char*, const char*> kSteps[] = {
        {"directions_car", "Dirija pela cidade para receber chamados"},
        {"hail", "Aceite um e siga o GPS até o passageiro"},
        {"sentiment_very_satisfied", "Evite batidas: cada uma custa 10% da corrida"},
    };
    // Three columns for three steps: a fourth entry would start a second row.
    const Widget steps = body.Grid("steps", {kFit, 128.f}, 3);
    for (const auto& [icon, text] : kSteps) {
        const Widget step = steps.Column("step", 8.f).Padding(kGap).Align(kTop);
        step.Icon(icon, 36.f).Tint(Colors().accent);
        step.Label(text, Type::Caption);
    }
}

Widget BannerSwitch(Widget body) {
    const Widget row = body.Tile("block_notifications").Pressable();
    const Widget line = row.Row("line");
    line.Icon("notifications_off").Tint(Colors().muted);
    line.Label("Silenciar avisos de novas corridas", Type::Strong).Grow();
    // The two marks share one spot. The empty box stays, and showing or hiding "ison" over it is
    // enough to flip the switch.
    row.Icon("check_box_outline_blank", 32.f).Tint(Colors().muted).Pin(kMiddleRight, {-kGap, 0.f});
    row.Icon("check_box", 32.f).Named("ison").Tint(Colors().accent).Pin(kMiddleRight, {-kGap, 0.f});
    return row.MinSize(0.f, kTouchSize);
}

}  // namespace

Widget TabletFrame(Widget sheet, std::string name, std::string_view title, ui::Sprite leaveIcon,
                   std::function<void()> onLeave) {
    // The cancel action gets a copy of `onLeave`, and the header's button takes the original by
    // move. The move has to come last, or the back key could be left with an empty function.
    const Widget screen = sheet.Modal(std::move(name), kTabletSize.x).OnCancel(onLeave);
    // The padding sets the content kMargin inside the glass, which is itself inset by the bezel:
    // 920 by 608 outside leaves 888 by 576 of glass.
    const Widget panel = screen.Child("panel").Height(kTabletSize.y).Plate(kCase, 40.f).Padding(kBezel + kMargin);
    panel.As<ui::Image>().SetOutline(2.f, kRim);
    panel.Panel("glass", Colors().page.WithAlpha(1.f), 26.f).Fill(kBezel);
    // Stands within the 16-wide bezel, from 6 to 12 units off the left edge.
    panel.Panel("lens", kRim, kRound).Size(6, 6).Pin(kMiddleLeft, {6.f, 0.f});

    const Widget header = panel.Row("header");
    header.Label(title, Type::Title).Named("title").Grow();
    header.IconButton("close", std::move(leaveIcon)).OnClick(std::move(onLeave));
    panel.Column("body").Grow();
    return screen.Hidden();
}

void BuildTabletButton(Widget hudSheet) {
    const Widget hud = hudSheet.Child("GameplayUI");
    const Widget button = hud.Child("screen/buttons").HudButton("tablet", "tablet_android").OnClick([] {
        GameplayTabletApps::instance->Open();
    });
    button.Shortcut(Key::Tab, GamepadButton::DpadRight).KeyCap("Tab");
    // Puts the button ahead of those already in the row.
    button.object().transform().SetAsFirstSibling();
    hud.As<GameplayUI>().appsNotificationsIcon =
        button.Badge("new", "", Look::Danger).Pin(kTopRight, {-2.f, -2.f}).Hidden();
}

void BuildTablet(Widget sheet) {
    // The component is added only after the frame, so the leave action is a static function that
    // needs no object yet.
    const Widget screen = TabletFrame(sheet, "tablet_apps", "Trabalhos", "close", GameplayTabletApps::CloseTablet);
    auto& tablet = screen.Add<GameplayTabletApps>();
    // Appended behind the title and the close button, then moved to index 1, which is between
    // them.
    BuildPlayerAndMoneyInfo(screen.Child("panel/header")).object().transform().SetSiblingIndex(1);

    const Widget body = screen.Child("panel/body");
    const Widget apps = body.Grid("apps", {kFit, 216.f}, 3);
    tablet.contentAppsGrid = apps;
    App(apps, "taxi", "Táxi", "Leve passageiros pela cidade e ganhe por quilômetro rodado.", "local_taxi")
        .FocusFirst()
        .OnClick(tablet, &GameplayTabletApps::Taxi);
    App(apps, "food", "Fast Food", "Leve refeições dos restaurantes até os clientes", "fastfood")
        .OnClick(tablet, &GameplayTabletApps::FastFood);
    App(apps, "entregas", "Entregas", "Leve encomendas pela cidade", "inventory_2")
        .OnClick(tablet, &GameplayTabletApps::Entregas);
    // This spacer and the one after the guide share the free height, so the guide floats between
    // the apps and the switch.
    body.Spacer();
    HowItWorks(body);
    body.Spacer();
    tablet.blockNotificationButton = BannerSwitch(body).OnClick(tablet, &GameplayTabletApps::TurnNotificationsBlock);
    // It starts switched off, and the HUD's button must find it.
    tablet.EnsureCreated();
}

}  // namespace content
