/*
 * Builds the prize wheel's screen: rays and the disc on a stage, a column of controls beside it,
 * and a popup for the prize over both. The helpers store the widgets that change at run time in
 * RoletaUI, mostly in its roletaPanel and wonPanel, and the buttons call back into it. The disc
 * carries the Roleta component, which is given its items and BuildSlice to draw them with. The
 * rewards hub must exist before this runs, because the screen hands its RoletaUI to the hubs it
 * finds.
 */
#include <fmt/format.h>

#include "content/progression/ProgressionWidgets.h"
#include "engine/core/Transform.h"
#include "engine/ui/Burst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "progression/rewards/PremiosUI.h"
#include "progression/roleta/Roleta.h"
#include "progression/roleta/RoletaUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

// The other sizes follow from this one: 540 for the frame, 640 for the stage, 700 for the rays and
// 580 for the height of the controls.
constexpr float kWheelSize = 500.f;
constexpr Color kGold = Color::Hex(0xFFC94A);

/// Long soft beams that turn slowly behind something.
Widget AddRays(Widget parent, std::string name, float size, Color color) {
    const Widget rays = parent.Group(std::move(name)).Size(size, size);
    constexpr int kBeams = 9;
    for (int beam = 0; beam < kBeams; ++beam) {
        const Widget ray = rays.Panel(fmt::format("beam{}", beam), color.WithAlpha(0.1f), kRound).Size(64.f, size);
        ray.As<ui::Image>().SetSoftness(28.f);
        // A beam is as long as the whole group and reaches out on both sides of the middle, so
        // half a turn is enough: nine beams at 0, 20, up to 160 degrees look like eighteen rays.
        ray.As<Transform>().SetLocalRotation(Euler(0.f, 0.f, 180.f / kBeams * float(beam)));
    }
    return rays;
}

// Draws one slice as if it stood at the top of the wheel; turning it to its own place is not done
// here. Roleta gets this function as buildItem, so the signature has to match that field.
void BuildSlice(SceneObject& item, const kits::SpinWheel::Item& data, float sweep) {
    const Widget slice = Widget(item);
    ui::Image& wedge = slice.Panel("wedge", data.color, kRound).Fill().As<ui::Image>();
    // Starts half a slice before the top so that the wedge is centred under its text and icon. A
    // sweep of 45 degrees starts at 337.5 and ends at 22.5.
    wedge.SetFill(ui::Fill::Clockwise, 360.f - sweep / 2.f, sweep);
    slice.Label(data.text, Type::Strong).Named("text").Pin(kTop, {0.f, -40.f}).Tint(kWhite).Shadow();
    slice.Icon(data.icon, 36.f).Pin(kTop, {0.f, -84.f}).Tint(kWhite);
}

// The hub and the pointer belong to the frame, not to the disc, so turning the disc leaves them
// where they are. Only the "wheel" group carries Roleta.
Widget BuildWheelDisc(Widget stage, RoletaUI& ui) {
    const Widget frame = stage.Group("frame").Size(kWheelSize + 40.f, kWheelSize + 40.f);
    frame.Panel("rim", Color::Hex(0x2B1D0E), kRound).Fill().As<ui::Image>().SetShadow(24.f, kBlack.WithAlpha(0.5f));
    frame.Panel("rim_light", kGold, kRound).Fill(6.f).As<ui::Image>().SetStroke(6.f);
    const Widget disc = frame.Group("wheel").Size(kWheelSize, kWheelSize);
    auto& roleta = disc.Add<Roleta>();
    roleta.items = Roleta::Slices();
    roleta.buildItem = BuildSlice;
    // The coins burst from the stage, outside the disc, so they do not turn with it either.
    roleta.burst = AddCoinBurst(stage, 36);
    ui.roletaPanel.roleta = roleta;

    const Widget hub = frame.Panel("hub", Color::Hex(0x2B1D0E), kRound).Size(112.f, 112.f);
    hub.As<ui::Image>().SetOutline(5.f, kGold);
    hub.Icon("casino", 52.f).Tint(kGold);
    const Widget pointer = frame.Icon("arrow_drop_down", 120.f).Named("pointer").Pin(kTop, {0.f, 64.f}).Tint(kGold);
    pointer.Shadow();
    return frame;
}

// Fills the right-hand column and registers its changing parts in roletaPanel. The advert, offline
// and waiting tiles all start hidden, so until one is shown only the coins and the buttons are
// seen.
void BuildControls(Widget column, RoletaUI& ui) {
    column.Label("Roleta", Type::Title);
    column.Label("Cada giro custa uma moeda. Tente a sorte!", Type::Caption);
    const Widget coins = column.Tile("coins").Padding({kGap, 12.f});
    const Widget line = coins.Row("line");
    line.Emblem("toll", kGold, kTouchSize);
    const Widget words = line.Column("words", 0.f).Grow();
    words.Label("Suas moedas", Type::Caption);
    ui.roletaPanel.roletaCoinsText = words.Label("", Type::Title).Named("count");

    ui.roletaPanel.SpinButton = column.Button("spin", "Girar", Look::Primary, "autorenew").Height(72.f).OnClick([&ui] {
        // The wheel is reached through the panel at the time of the click, so BuildWheelDisc must
        // have set it by then.
        ui.roletaPanel.roleta->OnSpinButtonClick();
    });

    const Widget advert = column.Tile("advert");
    advert.Label("Assista a um anúncio e ganhe 3 giros", Type::Strong);
    advert.Button("watch", "Assistir anúncio", Look::Positive, "smart_display")
        .OnClick(ui, &RoletaUI::WatchAD_GetFreeSpin);
    ui.roletaPanel.SpinWithAdPanel = advert.Hidden();

    const Widget offline = column.Tile("offline");
    offline.Row("line")
        .Icon("wifi_off", 28.f)
        .Tint(Colors().muted)
        .Parent()
        .Label("Conecte-se à internet para ganhar giros", Type::Body)
        .Grow();
    ui.roletaPanel.connectFreeAdSpin = offline.Hidden();

    const Widget rest = column.Tile("rest");
    const Widget restLine = rest.Row("line");
    restLine.Icon("schedule", 28.f).Tint(Colors().muted);
    ui.roletaPanel.backOnTimeText = restLine.Label("", Type::Body).Named("back_on_time").Grow();
    ui.roletaPanel.backOnTimePanel = rest.Hidden();

    column.Spacer();
    column.Button("close", "Fechar", Look::Secondary, "close").OnClick([&ui] { ui.ShowRoletaPanel(false); });
}

// Receiving the prize only closes the popup through ShowPanelWon, while doubling goes through the
// advert method of RoletaUI. The backdrop and the card are stored as separate canvas groups, so
// each can be faded on its own.
void BuildWonPopup(Widget screen, RoletaUI& ui) {
    const Widget won = screen.Panel("won", Colors().scrim).Fill().Blocking();
    ui.wonPanel.parent = won.As<ui::CanvasGroup>();
    const Widget card = won.Card("panel").Width(480.f).Padding(32.f);
    ui.wonPanel.panel = card.As<ui::CanvasGroup>();
    const Widget stage = card.Group("stage").Height(200.f);
    ui.wonPanel.raysItem = stage.Icon("flare", 200.f).Named("rays").Tint(kGold.WithAlpha(0.45f));
    ui.wonPanel.itemIcon = stage.Icon("paid", 96.f).Named("item").Tint(kGold);
    card.Label("Você ganhou!", Type::Title).Align(kCenter);
    ui.wonPanel.itemCountLabel = card.Label("", Type::Display).Named("count").Align(kCenter).Tint(Colors().positive);
    ui.wonPanel.bonusRewarded = card.Badge("doubled", "Prêmio dobrado!", Look::Positive).Hidden();
    const Widget buttons = card.Row("buttons");
    ui.wonPanel.receiveItem =
        buttons.Button("receive", "Receber", Look::Primary, "check").Grow().OnClick([&ui] { ui.ShowPanelWon(false); });
    ui.wonPanel.watchAdDouble = buttons.Button("double", "Dobrar", Look::Positive, "smart_display")
                                    .Grow()
                                    .OnClick(ui, &RoletaUI::WatchAD_DoubleReward);
    // Hidden only as a whole: its contents stay active, except for the badge, which has to be
    // shown separately.
    won.Hidden();
}

}  // namespace

void BuildWheel(Widget sheet) {
    const Widget screen = sheet.Panel("RoletaUI", Colors().page).Fill().Blocking();
    auto& ui = screen.Add<RoletaUI>();
    ui.canvasGroup = screen.As<ui::CanvasGroup>();
    screen.Add<ui::FocusScope>();
    screen.OnCancel([&ui] { ui.ShowRoletaPanel(false); });

    const Widget safe = screen.Menu("content");
    const Widget row = safe.Row("columns", 48.f).Pin(kCenter);
    const Widget stage = row.Group("stage").Size(kWheelSize + 140.f, kWheelSize + 140.f);
    // Added before the disc so that it lies behind it. At 700 across against the frame's 540, the
    // rays show for 80 units on each side.
    ui.rays = AddRays(stage, "rays", kWheelSize + 200.f, kGold).As<Transform>();
    BuildWheelDisc(stage, ui);
    BuildControls(row.Column("controls").Width(400.f).Height(kWheelSize + 80.f), ui);
    // A child of the screen rather than of the columns, so that its scrim covers the wheel and the
    // controls alike.
    BuildWonPopup(screen, ui);

    // The hub opens the wheel; it was built before it, on a lower sheet.
    for (const Ref<PremiosUI>& hub : sheet.Parent().object().GetAllInChildren<PremiosUI>(Inactive::Include))
        hub->roletaUI = ui;
    // Starts closed, after the hubs have been given the RoletaUI that opens it.
    screen.Hidden();
}

}  // namespace content
