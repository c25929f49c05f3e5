/*
 * Builds the electrician job's interface: a countdown on the HUD sheet, and a menu, a cable
 * minigame, a time-out and a payout on another sheet. The screen builders share one pattern: they
 * make a screen, add the component that drives it, store the widgets it will update and bind the
 * buttons to its methods. BuildEnergyScreens gathers the results in one EnergiaJobUIManager and
 * looks up the countdown that BuildEnergyHud made, so the HUD has to be built first.
 */
#include <fmt/format.h>

#include "content/jobs/JobScreens.h"
#include "content/jobs/ReceiptParts.h"
#include "content/ui/ShellScreens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "shell/ui/PlayerAndMoneyInfo.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Gameplay::GameJob::Energia;

namespace content {
namespace {

constexpr Color kBrand = Color::Hex(0xf07c12);
constexpr Color kBoxBody = Color::Hex(0x23282d), kBoxInside = Color::Hex(0x15191c), kTerminal = Color::Hex(0x5b636b);
// Wires and sockets are both built this many times, so each wire has a counterpart. Seven rows of
// 62 units make a column 434 tall.
constexpr int kPairs = 7;
constexpr float kRowHeight = 62.f, kBoxWidth = 860.f;

// The company menu

Widget ModeCard(Widget parent, std::string name, ui::Sprite icon, std::string_view title, std::string_view text) {
    const Widget card = parent.Tile(std::move(name)).Width(400).Spacing(12.f);
    const Widget head = card.Row("head");
    head.Emblem(std::move(icon), kBrand, 56.f);
    head.Label(title, Type::Heading).Grow();
    card.Label(text).Tint(Colors().muted);
    // Takes the height left under the text, so the button row that the caller adds to the returned
    // card lands at its bottom, however long the text runs.
    card.Spacer();
    return card;
}

EnergiaJobMenuUI& BuildMenu(Widget parent) {
    const Widget screen = parent.Modal("energy_menu", 900.f).Hidden();
    auto& menu = screen.Add<EnergiaJobMenuUI>();
    const Widget box = screen.Child("panel").Spacing(kMargin);
    const Widget header = box.Row("header");
    header.Emblem("bolt", kBrand);
    const Widget titles = header.Column("titles", 0.f).Grow();
    titles.Label("COMPANHIA DE ENERGIA", Type::Overline);
    titles.Label("NRV Energia", Type::Title);
    header.IconButton("close", "close").OnClick(menu, &EnergiaJobMenuUI::Close);

    const Widget cards = box.Row("modes").Stretch();
    const Widget timed = ModeCard(cards, "timed", "timer", "Contra o relógio",
                                  "Conserte o máximo de postes antes que o tempo acabe. Cada reparo dá mais tempo.");
    const Widget timedButtons = timed.Row("buttons");
    timedButtons.Button("start", "Começar", Look::Primary, "play_arrow")
        .Grow()
        .FocusFirst()
        .OnClick(menu, &EnergiaJobMenuUI::StartTimedJob);
    timedButtons.IconButton("info", "info").OnClick(menu, &EnergiaJobMenuUI::InfoTimedJob);

    const Widget untimed = ModeCard(cards, "untimed", "electrical_services", "Reparo avulso",
                                    "Conserte um poste com calma e volte à companhia para receber.");
    const Widget untimedButtons = untimed.Row("buttons");
    untimedButtons.Button("start", "Começar", Look::Primary, "play_arrow")
        .Grow()
        .OnClick(menu, &EnergiaJobMenuUI::StartUntimedJob);
    untimedButtons.IconButton("info", "info").OnClick(menu, &EnergiaJobMenuUI::InfoUnTimedJob);

    // The difficulty of a timed run, over the menu behind a scrim of its own.
    const Widget choiceScreen = screen.Modal("difficulty", 560.f);
    const Widget choice = choiceScreen.Child("panel").Spacing(12.f);
    const Widget choiceHead = choice.Row("head");
    choiceHead.Label("Escolha a dificuldade", Type::Heading).Grow();
    choiceHead.IconButton("close", "close").OnClick(menu, &EnergiaJobMenuUI::CloseJobTimeDificultPanel);
    // The seconds and the pay in these two labels are plain text. Changing them alters nothing in
    // the run that the bound methods start, so both have to be kept in step.
    choice.Button("normal", "Normal: 150 s, $60 por poste", Look::Primary, "bolt")
        .OnClick(menu, &EnergiaJobMenuUI::InitializeJobTime);
    choice.Button("easy", "Fácil: 180 s, $30 por poste", Look::Secondary, "eco")
        .OnClick(menu, &EnergiaJobMenuUI::InitializeJobTimeEasy);
    // The choice is a child of the menu's screen and goes away with it. It is also hidden by
    // itself, so that showing the menu does not bring it up.
    menu.dificuldadePanel = choiceScreen.Hidden();
    screen.OnCancel(menu, &EnergiaJobMenuUI::Close);
    return menu;
}

// The wire minigame

/// One wire: a terminal at the left, the rope from it, and the loose end that the player drags.
void BuildWire(Widget column, int index) {
    // As tall as a socket's slot, and neither column has spacing, so wire 3 stands level with
    // socket 3.
    const Widget slot = column.Group(fmt::format("wire_{}", index)).Size(200.f, kRowHeight);
    slot.Panel("terminal", kTerminal, 6.f).Size(28.f, 36.f).Pin(kMiddleLeft);
    // The rope's own origin lies 100 units right of the terminal, where its fixed start is.
    const Widget rope = slot.Group("rope").Size(0.f, 0.f).Pin(kMiddleLeft, {114.f, 0.f});
    // The start thus falls at 114 - 100 = 14, the middle of the 28-wide terminal. Resizing the
    // terminal means changing the 114 too.
    auto& line = rope.Add<ui::Polyline>();
    line.SetThickness(12.f);
    // The rope has no size, so centring in it puts the loose end on its origin: 44 wide, it rests
    // from 92 to 136 in the 200-wide slot.
    const Widget end = rope.Panel("end", kWhite, 10.f).Size(44.f, 36.f).Pin(kCenter);
    auto& cable = end.Add<EnergyCable>();
    cable.lineRenderer = line;
    cable.img = end.object().Get<ui::Graphic>();
    // The loose end must catch the pointer to be dragged, so its graphic becomes a raycast target.
    if (cable.img) cable.img->raycastTarget = true;
    cable.holder = slot;
    end.Icon("power", 22.f).Tint(kBoxInside);
}

void BuildSocket(Widget column, int index) {
    const Widget slot = column.Group(fmt::format("socket_{}", index)).Size(120.f, kRowHeight);
    const Widget socket = slot.Panel("socket", kWhite, 10.f).Size(56.f, 44.f).Pin(kMiddleRight, {-12.f, 0.f});
    socket.Panel("hole", kBoxInside, 6.f).Size(26.f, 18.f);
    auto& droper = socket.Add<EnergyCableDroper>();
    // Despite its name, this field takes the socket's own panel graphic, where the cable's field
    // of that name takes a polyline.
    droper.lineRenderer = socket.object().Get<ui::Graphic>();
    if (droper.lineRenderer) droper.lineRenderer->raycastTarget = true;
    droper.holder = slot;
}

// The component sits on the outer group, which stays active, while `panel` is the dark body inside
// it that starts hidden. The menu, the time-out and the payout instead hide the very object that
// carries their component.
EnergyCablesUI& BuildMinigame(Widget parent) {
    const Widget screen = parent.Group("energy_cables").Fill();
    auto& cables = screen.Add<EnergyCablesUI>();
    const Widget body = screen.Panel("panel", Color::Hex(0x0b0e12, 0.86f)).Fill();
    cables.panel = body;
    const Widget box =
        body.Column("box", 12.f).Width(kBoxWidth).Pin(kCenter).Padding({28.f, 24.f}).Plate(kBoxBody, 18.f).Shadow();
    const Widget head = box.Row("head");
    head.Emblem("electrical_services", kBrand, 48.f);
    const Widget titles = head.Column("titles", 0.f).Grow();
    titles.Label("Caixa de ligação", Type::Heading);
    titles.Label("Arraste cada fio até a tomada da mesma cor").Tint(Colors().muted);
    // Of the box's 860 units, the side paddings take 2 × 28 and 2 × 16, the wires 200 and the
    // sockets 120. The spacer gets the other 452, the gap that the ropes have to bridge.
    const Widget inside = box.Row("inside", 0.f).Stretch().Padding({16.f, 12.f}).Plate(kBoxInside, 12.f);
    const Widget wires = inside.Column("wires", 0.f);
    inside.Spacer();
    const Widget sockets = inside.Column("sockets", 0.f);
    for (int i = 0; i < kPairs; ++i) BuildWire(wires, i);
    for (int i = 0; i < kPairs; ++i) BuildSocket(sockets, i);
    body.Hidden();
    return cables;
}

// The countdown

EnergiaJobTimerUI& BuildCountdown(Widget hud) {
    const Widget screen = hud.Hud("energy_timer").Hidden();
    auto& timer = screen.Add<EnergiaJobTimerUI>();
    const Widget chip = screen.Chip("countdown").Height(kTouchSize).Pin(kTop, {0.f, -kMargin});
    chip.Icon("bolt").Tint(kBrand);
    chip.Icon("timer", 24.f).Tint(Colors().muted);
    // A placeholder of minutes, seconds and milliseconds: 02:30:000 is 150 s, as on the menu's
    // normal button. The fixed widths keep the chip steady while the digits change.
    timer.textTimer = chip.Label("02:30:000", Type::Heading).Named("timer").Width(150);
    chip.Icon("electrical_services", 24.f).Tint(Colors().muted);
    timer.completeds = chip.Label("0", Type::Heading).Named("repaired").Width(40);

    // The added seconds rise towards the countdown and stop short of the bonus badge under it.
    const Widget lane = screen.Group("added_time_lane").Pin(kTop, {0.f, -100.f});
    // Lane and group are each pinned 100 below their parent's top, so the text starts 200 units
    // down.
    const Widget added = lane.Group("added_time").Pin(kTop, {0.f, -100.f});
    timer.addTimeIndic = added.Add<ui::CanvasGroup>();
    timer.addTimeText = added.Label("+30s", Type::Title).Tint(Colors().positive);
    // The offset adds the countdown's margin, its height and a gap of 12. If the chip above moves
    // or grows, this has to follow.
    const Widget badge = screen.Chip("bonus_time").Pin(kTop, {0.f, -kMargin - kTouchSize - 12.f}).Hidden();
    badge.Icon("schedule", 22.f).Tint(Colors().positive);
    badge.Label("Bônus de tempo", Type::Strong).Tint(Colors().positive);
    timer.bonusTimeAvaliable = badge;
    return timer;
}

// The time-out

EnergiaJobTimeOutPanel& BuildTimeOut(Widget parent) {
    // Neither a close button nor a cancel action is bound here: the player answers with one of the
    // two buttons.
    const Widget screen = parent.Modal("energy_timeout", 560.f).Hidden();
    auto& panel = screen.Add<EnergiaJobTimeOutPanel>();
    const Widget box = screen.Child("panel").Spacing(kMargin).Align(kCenter);
    box.Emblem("timer_off", Colors().danger, 72.f);
    box.Label("O tempo acabou!", Type::Title);
    const Widget offer = box.Button("continue", "Continuar por 60 s", Look::Positive, "smart_display")
                             .OnClick(panel, &EnergiaJobTimeOutPanel::WatchAdToContinue);
    panel.adContent = offer;
    // The first focus goes to giving up, so a hasty press of the confirm key does not start an
    // advert.
    box.Button("give_up", "Desistir", Look::Secondary).FocusFirst().OnClick(panel, &EnergiaJobTimeOutPanel::CancelJob);
    return panel;
}

// The payout

EnergiaJobFinishUI& BuildPayout(Widget parent) {
    // `frame` is const but holds the receipt by reference, so the receipt's fields can still be
    // set below.
    const auto frame =
        ReceiptParts::AddFrame<EnergiaJobFinishUI>(parent, "energy_finish", "bolt", kBrand, "Trabalho concluído!");
    auto& receipt = frame.receipt;
    const Widget screen = frame.screen, box = frame.box, columns = frame.columns;
    // Added before the pay column, so it comes first in the row, and it grows into the width that
    // the column's fixed 336 leaves.
    const Widget lines = columns.Tile("run").Spacing(8.f).Grow();
    receipt.completedCount = lines.Stat("repaired", "Postes reparados", "electrical_services");
    receipt.completedCountMoney = lines.Stat("repaired_money", "Valor dos reparos", "payments").Tint(Colors().positive);
    receipt.totalPlayerTime = lines.Stat("time", "Tempo", "timer");
    receipt.totalPlayerDistance = lines.Stat("driven", "Distância percorrida", "directions_car");
    receipt.bonusUI = ReceiptParts::AddPayColumn(columns, receipt);
    ReceiptParts::AddButtons(screen, box, receipt);
    return receipt;
}

}  // namespace

void BuildEnergyHud(Widget hudSheet) {
    BuildCountdown(hudSheet);
}

void BuildEnergyScreens(Widget sheet) {
    const Widget screens = sheet.Group("energy_screens").Fill();
    auto& manager = screens.Add<EnergiaJobUIManager>();
    // The countdown lies on the HUD sheet, outside this one, so the search starts at this sheet's
    // parent.
    manager.timerUI = sheet.Parent().As<EnergiaJobTimerUI>();
    // The run's instructions, where the other jobs show theirs: the taxi's sign makes way while a run works, and the
    // notices below stay clear.
    const Widget top = screens.Chip("top_text").Height(kTouchSize).Pin(kTop, {0.f, -kMargin});
    top.Icon("bolt", 24.f).Tint(kBrand);
    manager.topText = top.Label("", Type::Strong).Named("text");
    manager.topTextIndicator = top.As<ui::CanvasGroup>();
    // Comes after the text and its canvas group are set. The chip is not built hidden as the
    // modals are, so hiding it at the start is left to the manager.
    manager.HideTopText();
    manager.menu = BuildMenu(screens);
    manager.energyCables = BuildMinigame(screens);
    manager.timeOutPanel = BuildTimeOut(screens);
    manager.finishUI = BuildPayout(screens);
}

}  // namespace content
