/*
 * Builds the delivery job's HUD and its three screens, the offer list, the route preview and the
 * receipt, and hands their widgets to the components that run them. The builders lay out and wire,
 * leaving figures blank or at a placeholder. DeliveryJobUIManager ties the screens together, and
 * the back buttons reach them through its Instance at the moment of the click. BuildDeliveryHud
 * has to run before BuildDeliveryScreens, which looks up the HUD's component.
 */
#include "content/jobs/JobScreens.h"
#include "content/jobs/ReceiptParts.h"
#include "content/map/MapScreens.h"
#include "content/ui/ShellScreens.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIFinish.h"
#include "jobs_world/delivery/DeliveryJobUIGameplay.h"
#include "jobs_world/delivery/DeliveryJobUIList.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/delivery/DeliveryJobUIPreview.h"
#include "jobs_world/jobs/JobBonusUI.h"
#include "jobs_world/jobs/JobsUI.h"
#include "shell/ui/PlayerAndMoneyInfo.h"
#include "shell/ui/UIPopupText.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr const char* kFoodSymbol = "fastfood";
constexpr const char* kParcelSymbol = "inventory_2";

DeliveryJobUIManager& Screens() {
    // Needs a live Instance, so it is called from click handlers and not while building: `list`
    // and `preview` are assigned after their builders return.
    return *DeliveryJobUIManager::Instance;
}

/// The food and the parcel symbol on one spot; the screen shows the one that fits.
std::pair<Widget, Widget> KindEmblems(Widget parent, float size) {
    const Widget spot = parent.Group("kind").Size(size, size);
    const Widget food = spot.Emblem(kFoodSymbol, Colors().accent, size).Named("food_icon");
    const Widget parcel = spot.Emblem(kParcelSymbol, Colors().info, size).Named("object_icon").Hidden();
    return {food, parcel};
}

// The HUD

void BuildHudTitle(Widget chip, DeliveryJobUIGameplay& hud) {
    const auto title = [&](std::string name, ui::Sprite symbol, std::string_view text) {
        // Both titles start hidden, so the chip shows neither until one is chosen for the job.
        const Widget row = chip.Row(std::move(name), 8.f).Hidden();
        row.Icon(std::move(symbol)).Tint(Colors().accent);
        row.Label(text, Type::Strong);
        return row;
    };
    hud.foodTitle = title("food_title", kFoodSymbol, "Fast Food");
    hud.objectTitle = title("object_title", kParcelSymbol, "Entregas");
}

// The offer list

Widget OfferRow(Widget rows) {
    const Widget row = rows.ListRow("offer", {}, "Rota de entrega", "");
    // ListRow brings an icon and a description of its own; both are switched off rather than
    // removed, and the kind emblems take the icon's place.
    row.Child("icon").object().SetActive(false);
    const auto [food, parcel] = KindEmblems(row, 48.f);
    // The emblems were added after the row's texts, so they must be moved to the front to come
    // first.
    food.object().transform().SetAsFirstSibling();
    row.Child("texts/description").object().SetActive(false);
    row.Icon("pin_drop", 24.f).Tint(Colors().muted);
    // Fixed widths keep the figures in columns from one offer to the next, whatever their length.
    // The names tell the otherwise blank labels apart.
    row.Label("", Type::Strong).Named("destines").Width(32);
    row.Icon("route", 24.f).Tint(Colors().muted);
    row.Label("", Type::Strong).Named("distance").Width(104);
    row.Icon("timer", 24.f).Tint(Colors().muted);
    row.Label("", Type::Strong).Named("timer").Width(40);
    row.Icon("chevron_right").Tint(Colors().muted);
    return row.Hidden();
}

DeliveryJobUIList& BuildList(Widget parent) {
    const Widget screen =
        TabletFrame(parent, "delivery_list", "Pedidos de comida", "arrow_back", [] { Screens().list->Close(); });
    auto& list = screen.Add<DeliveryJobUIList>();
    list.title = screen.Child("panel/header/title");
    const Widget body = screen.Child("panel/body");
    const Widget rows = body.Scroll("offers").Spacing(8.f);
    list.content = rows;
    list.itemRef = OfferRow(rows);

    // Sits beside the scroll area in the body, not inside it, so the message stays centred and
    // apart from the rows. It is not hidden here; the list receives it as NoRoutes.
    const Widget empty = body.Column("no_routes", 8.f).Align(kCenter).Width(520).Pin(kCenter);
    empty.Icon("hourglass_empty", 64.f).Tint(Colors().muted);
    empty.Label("Nenhuma rota agora", Type::Heading);
    empty.Label("As rotas chegam enquanto você está ao volante.").Tint(Colors().muted);
    list.NoRoutes = empty;
    return list;
}

// The route preview

DeliveryJobUIPreview& BuildPreview(Widget parent) {
    const Widget screen = TabletFrame(parent, "delivery_preview", "Rota da entrega", "arrow_back",
                                      [] { Screens().preview->CloseAndOpenList(); });
    auto& preview = screen.Add<DeliveryJobUIPreview>();
    preview.panel = screen;

    const Widget columns = screen.Child("panel/body").Row("columns", kMargin).Grow().Stretch();
    // The camera leaves a wide margin around the route, which a frame this small cannot spare.
    AddMapPreview(columns.Group("map_preview_mask").Grow(), 16.f, 1.6f);
    // Has a fixed width while the map grows, so extra screen width goes to the map.
    const Widget details = columns.Column("informations").Width(320);
    const Widget figures = details.Tile("figures");
    const Widget kind = figures.Row("kind_row");
    // The pair is assigned by position, so KindEmblems must keep returning food first and parcel
    // second; the two have the same type, and a swap would still compile.
    std::tie(preview.foodIcon, preview.objectIcon) = KindEmblems(kind, kTouchSize);
    const Widget names = kind.Column("names", 0.f).Grow();
    names.Label("COLETA E ENTREGA", Type::Overline);
    names.Label("Siga até a coleta", Type::Strong).Tint(Colors().muted);
    figures.Divider();
    preview.destines = figures.Stat("destines", "Destinos", "pin_drop");
    preview.distance = figures.Stat("distance", "Distância", "route");
    preview.money = figures.Stat("money", "Valor", "payments").Tint(Colors().positive);
    preview.xp = figures.Stat("xp", "Experiência", "star").Tint(Colors().info);
    details.Spacer();
    details.Button("start", "Aceitar entrega", Look::Primary, "local_shipping")
        .Height(64)
        .FocusFirst()
        .OnClick(preview, &DeliveryJobUIPreview::StartJob);
    return preview;
}

// The receipt

void BuildRoundLines(Widget lines, DeliveryJobUIFinish& receipt) {
    receipt.deliveryCount = lines.Stat("delivered", "Entregas feitas", "inventory");
    // Laid out by hand where the other lines use Stat, so that the muted caption and the value in
    // the danger colour are separate labels.
    const Widget lost = lines.Row("lost_row", 12.f).MinSize(0.f, 32.f);
    lost.Icon("money_off", 24.f).Tint(Colors().muted);
    lost.Label("Entregas não feitas").Tint(Colors().muted).Grow();
    receipt.deliveryCountMoney = lost.Label("", Type::Strong).Named("lost").Tint(Colors().danger);
    receipt.totalPlayerTime = lines.Stat("time", "Tempo", "timer");
    receipt.totalPlayerDistance = lines.Stat("driven", "Distância percorrida", "directions_car");
    lines.Divider();
    receipt.routeDistance = lines.Stat("route", "Rota", "route");
    receipt.routeDistanceMoney = lines.Stat("route_money", "Valor da rota", "payments").Tint(Colors().positive);
}

DeliveryJobUIFinish& BuildReceipt(Widget parent) {
    const auto frame = ReceiptParts::AddFrame<DeliveryJobUIFinish>(parent, "delivery_finish", kFoodSymbol,
                                                                   Colors().accent, "Entrega concluída");
    // The frame is made with the food symbol; this gives the receipt a hold on that icon, so that
    // it can be changed to suit the job.
    frame.receipt.kindIcon = frame.emblem.Child("icon");
    BuildRoundLines(frame.columns.Tile("round").Spacing(8.f).Grow(), frame.receipt);
    ReceiptParts::AddPayColumn(frame.columns, frame.receipt);
    ReceiptParts::AddButtons(frame.screen, frame.box, frame.receipt);
    return frame.receipt;
}

}  // namespace

void BuildDeliveryHud(Widget hudSheet) {
    const Widget screen = hudSheet.Hud("delivery_hud");
    auto& hud = screen.Add<DeliveryJobUIGameplay>();
    const Widget chip = screen.Chip("route").Height(kTouchSize).Pin(kTop, {0.f, -kMargin});
    hud.mainPanel = chip;
    BuildHudTitle(chip, hud);
    chip.Icon("timer", 24.f).Tint(Colors().muted);
    hud.playerTime = chip.Label("", Type::Heading).Named("timer").Width(120);
    chip.Icon("pin_drop", 24.f).Tint(Colors().muted);
    hud.deliveredCount = chip.Label("0 / 0", Type::Heading).Named("delivered").Width(88);
    // Belongs to the screen and not to the chip, so hiding `mainPanel` does not hide popup
    // messages.
    hud.popupMessageText = BuildPopupText(screen);
}

void BuildDeliveryScreens(Widget sheet) {
    const Widget screens = sheet.Group("delivery_screens").Fill();
    auto& manager = screens.Add<DeliveryJobUIManager>();
    // Found through the parent of `sheet`, so the HUD must have been built under that same parent
    // beforehand.
    manager.gameplay = sheet.Parent().As<DeliveryJobUIGameplay>();
    manager.list = BuildList(screens);
    manager.preview = BuildPreview(screens);
    manager.finish = BuildReceipt(screens);
    // The taxi's screens, built before these, hold the switch that reaches every job's screens.
    sheet.As<JobsUI>().delivery = manager;
}

}  // namespace content
