/*
 * Builds the taxi job's interface: the meter and a waiting sign on the HUD, then the offer list,
 * the route preview and the receipt on another sheet. Each builder adds a component to its screen
 * and fills in the widgets that it updates; BuildTaxiScreens collects them in TaxiJobUIManager,
 * whose static instance the leave buttons use. It also looks up the HUD's TaxiJobUIGameplay, so
 * BuildTaxiHud has to run first.
 */
#include "content/jobs/JobScreens.h"
#include "content/jobs/ReceiptParts.h"
#include "content/map/MapScreens.h"
#include "content/ui/ShellScreens.h"
#include "engine/platform/Device.h"
#include "engine/ui/Slider.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/jobs/JobsUI.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIFinishPanel.h"
#include "jobs_world/taxi/TaxiJobUIGameplay.h"
#include "jobs_world/taxi/TaxiJobUIList.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/taxi/TaxiJobUIRoutePreview.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIPopupText.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

using Receipt = TaxiJobUIFinishPanel;

// Makes one icon and the three symbols with tints that it can switch between. The icon is named
// "mood", and a caller that needs another name changes it afterwards.
MoodFaces Faces(Widget parent, float size) {
    return {.emotionImg = parent.Icon("sentiment_very_satisfied", size).Named("mood"),
            .emotionSad = {"sentiment_very_dissatisfied", Colors().danger},
            .emotionNormal = {"sentiment_neutral", Colors().accent},
            .emotionHappy = {"sentiment_very_satisfied", Colors().positive}};
}

// The HUD

/// Says what the taxi is waiting for while the meter is off: the first call, or its passenger.
class TaxiSign : public Component {
public:
    // The chip to show or hide. It is not the object that carries this component, so Update goes
    // on running while the chip is hidden.
    Ref<SceneObject> sign;
    Ref<ui::Text> label;

private:
    // Picks the text for this frame, where an empty one means no sign. A waiting passenger comes
    // before the hint about a free taxi.
    std::string_view Message() const {
        const Ref<TaxiJobManager> taxi = TaxiJobManager::Instance();
        if (!taxi) return {};
        // IsEnding is tested first, so `currentJob` is not read while it returns true. Otherwise
        // the line relies on `currentJob` being set.
        if (!taxi->IsEnding() && taxi->currentJob->passengerState == PassengerState::WaitingPlayer)
            return "Siga o GPS até o passageiro";
        if (!called_ && PlayerCarManager::IsPlayerInVehicle())
            return "Táxi livre: os chamados chegam enquanto você dirige";
        return {};
    }

    void Update() override {
        // Runs before Message, so the hint goes in the same frame as the first offer arrives.
        called_ |= !TaxiJobManager::Offers().empty() || JobsManager::IsWorking();
        label->SetText(Message());
        // Reads back the text just set, so the order of these two lines matters.
        sign->SetActive(!label->GetText().empty());
    }

    // Latches on the first offer or on work of any job and is not reset here. A player who has
    // seen one call is no longer told how calls arrive.
    bool called_ = false;
};

// The meter and the sign both come from here and share one spot at the top, so they are meant to
// show in turn.
Widget TaxiChip(Widget hud, std::string name) {
    const Widget chip = hud.Chip(std::move(name)).Height(kTouchSize).Pin(kTop, {0.f, -kMargin});
    chip.Icon("local_taxi").Tint(Colors().accent);
    return chip;
}

// The offer list

Widget OfferRow(Widget rows) {
    // The template for one offer. It stays hidden, its texts are placeholders, and the parts that
    // change get names of their own.
    const Widget row = rows.ListRow("offer", "hail", "Passageiro", "Aguardando um táxi");
    row.Child("icon").Tint(Colors().accent);
    row.Child("texts/label").Named("passenger_name");
    row.Icon("route", 24.f).Tint(Colors().muted);
    row.Label("", Type::Strong).Named("distance").Width(104);
    row.Icon("timer", 24.f).Tint(Colors().muted);
    row.Label("", Type::Strong).Named("timer").Width(40);
    row.Icon("chevron_right").Tint(Colors().muted);
    return row.Hidden();
}

TaxiJobUIList& BuildList(Widget parent, TaxiJobUIManager& manager) {
    // The list component does not exist yet when the frame is built, so the leave action looks it
    // up through the manager when it runs. By then BuildTaxiScreens has stored it there.
    const Widget screen = TabletFrame(parent, "taxi_list", "Chamados de táxi", "arrow_back",
                                      [] { TaxiJobUIManager::Instance->list->Close(); });
    auto& list = screen.Add<TaxiJobUIList>();
    const Widget body = screen.Child("panel/body");
    const Widget rows = body.Scroll("offers").Spacing(8.f);
    list.content = rows;
    // The template lives among the rows it is the pattern for, which is why it has to be hidden.
    list.itemRef = OfferRow(rows);

    // Belongs to the body, not to the scrolled rows, so it stays centred and takes no row's place.
    const Widget empty = body.Column("no_routes", 8.f).Align(kCenter).Width(520).Pin(kCenter);
    empty.Icon("hourglass_empty", 64.f).Tint(Colors().muted);
    empty.Label("Nenhum chamado agora", Type::Heading);
    empty.Label("Os chamados chegam enquanto você está ao volante.").Tint(Colors().muted);
    list.NoRoutes = empty;

    // Only the editor gets this button, which adds an offer without waiting for a call.
    if (Device::IsEditor())
        screen.Child("panel/header").IconButton("add_offer", "add").OnClick(manager, &TaxiJobUIManager::AddTaxiJob);
    return list;
}

// The route preview

TaxiJobUIRoutePreview& BuildPreview(Widget parent) {
    const Widget screen = TabletFrame(parent, "taxi_preview", "Rota da corrida", "close",
                                      [] { TaxiJobUIManager::Instance->preview->Close(); });
    auto& preview = screen.Add<TaxiJobUIRoutePreview>();
    // Here the panel is the same hidden screen that carries the component.
    preview.panel = screen;

    // The details keep a fixed 320 units and the map grows into the rest.
    const Widget columns = screen.Child("panel/body").Row("columns", kMargin).Grow().Stretch();
    // The camera leaves a wide margin around the route, which a frame this small cannot spare.
    AddMapPreview(columns.Group("map_preview_mask").Grow(), 16.f, 1.9f);
    const Widget details = columns.Column("informations").Width(320);
    const Widget who = details.Row("passenger");
    who.Emblem("hail", Colors().accent, kTouchSize);
    const Widget names = who.Column("names", 0.f).Grow();
    names.Label("PASSAGEIRO", Type::Overline);
    preview.passengerName = names.Label("", Type::Heading).OneLine();

    const Widget figures = details.Tile("figures");
    preview.distance = figures.Stat("distance", "Distância", "route");
    preview.money = figures.Stat("money", "Valor", "payments").Tint(Colors().positive);
    preview.xp = figures.Stat("xp", "Experiência", "star").Tint(Colors().info);
    details.Spacer();
    details.Button("start", "Aceitar corrida", Look::Primary, "local_taxi")
        .Height(64)
        .FocusFirst()
        .OnClick(preview, &TaxiJobUIRoutePreview::StartJob);
    return preview;
}

// The receipt

Receipt::moneyItem MoneyTag(Widget line, Look look) {
    // One badge fills both fields: its plate is the background and its text the label.
    const Widget tag = line.Badge("money", "0", look);
    return {.bg = tag, .label = tag};
}

void BuildRideLines(Widget lines, Receipt& receipt) {
    receipt.totalPlayerTime.labelValue = lines.Stat("time", "Tempo", "timer");
    receipt.totalPlayerDistance.labelValue = lines.Stat("driven", "Distância percorrida", "directions_car");
    receipt.totalPlayerCollisions.labelValue = lines.Stat("collisions", "Batidas", "car_crash");
    lines.Divider();
    const Widget route = lines.Stat("route", "Rota", "route");
    // Stat returns the value's label, so its parent is the whole line, and the tag lands beside
    // the value.
    receipt.routeDistance = {route, MoneyTag(route.Parent(), Look::Positive)};

    // A reference, so that the assignments below reach the receipt itself and not a copy.
    Receipt::passengerEmotion& emotion = receipt.passengerEmotionMultiplier;
    const Widget mood = lines.Row("mood", 12.f).MinSize(0.f, 32.f);
    emotion.emotionIcon = Faces(mood, 24.f);
    mood.Label("Satisfação").Tint(Colors().muted);
    emotion.passengerEmotionAmount = mood.ProgressBar("happiness", Colors().positive).Grow();
    emotion.money = MoneyTag(mood, Look::Danger);
}

Receipt& BuildReceipt(Widget parent) {
    const auto frame =
        ReceiptParts::AddFrame<Receipt>(parent, "taxi_finish", "local_taxi", Colors().accent, "Corrida concluída!");
    // The ride's tile is added before the pay column and so stands first; the buttons come last,
    // under both.
    BuildRideLines(frame.columns.Tile("ride").Spacing(8.f).Grow(), frame.receipt);
    ReceiptParts::AddPayColumn(frame.columns, frame.receipt);
    ReceiptParts::AddButtons(frame.screen, frame.box, frame.receipt);
    return frame.receipt;
}

}  // namespace

void BuildTaxiHud(Widget hudSheet) {
    const Widget screen = hudSheet.Hud("taxi_hud");
    auto& hud = screen.Add<TaxiJobUIGameplay>();
    const Widget meter = TaxiChip(screen, "meter");
    hud.mainPanel = meter;
    hud.player_timer = meter.Label("", Type::Heading).Named("timer").Width(120);
    hud.passengerEmotion = Faces(meter, 36.f);
    // Renames the icon that Faces has just made, which is still called "mood" at this point.
    meter.Child("mood").Named("passenger_emotion_it");
    hud.popupMessageText = BuildPopupText(screen);

    // Hidden until TaxiSign's first Update decides whether there is something to say.
    const Widget sign = TaxiChip(screen, "sign").Hidden();
    auto& waiting = screen.Add<TaxiSign>();
    waiting.sign = sign;
    waiting.label = sign.Label("", Type::Strong);
}

void BuildTaxiScreens(Widget sheet) {
    const Widget screens = sheet.Group("taxi_screens").Fill();
    auto& manager = screens.Add<TaxiJobUIManager>();
    // The gameplay component is on the HUD sheet, so the search starts at this sheet's parent.
    manager.gameplay = sheet.Parent().As<TaxiJobUIGameplay>();
    manager.list = BuildList(screens, manager);
    manager.preview = BuildPreview(screens);
    manager.finishPanel = BuildReceipt(screens);
    // JobsUI gets the manager last, once its list, preview and receipt are in place.
    screens.Add<JobsUI>().taxi = manager;
}

}  // namespace content
