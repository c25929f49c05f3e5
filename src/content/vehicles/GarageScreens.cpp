/*
 * Builds the widget trees of four screens and ties each to its game component. A builder first
 * adds the component to the screen's root widget, then creates the widgets, stores references to
 * them in the component's fields and points the buttons at its methods. Nothing is filled in here
 * beyond placeholder texts such as "1 / 1", and apart from the bonus chips nothing is hidden. Much
 * of the wiring goes through child names, so a name in a builder can matter as much as a field.
 */
#include "content/vehicles/GarageScreens.h"

#include "content/shell/Emblems.h"
#include "content/ui/RootScreens.h"
#include "engine/input/OnScreenInput.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Slider.h"
#include "player_vehicles/garage/AluguelDeVeiculosPopup.h"
#include "player_vehicles/garage/CarRewardLevelUI.h"
#include "player_vehicles/garage/VehicleGarageUI.h"
#include "player_vehicles/garage/VehicleInfoUI.h"
#include "player_vehicles/garage/VehicleShopUI.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/MainMenu.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

namespace {

// In canvas units. With its left margin of 56 the column ends at 456, well inside the 680 of the
// shade behind it.
constexpr float kColumnWidth = 400.f;
/// How much a drag across the free vehicle's stand turns it, for each canvas unit.
constexpr float kSpinPerUnit = 0.04f;

// The cancel action of the garage, the shop and the free vehicles. Does nothing while there is no
// GameUI. The rental popup sets a cancel action of its own.
void Back() {
    if (GameUI::Instance) GameUI::Instance->DoBackAction();
}

/// The screen's frame over the 3D scene: a shade on the left and a column in it, below the top bar.
Widget ScreenColumn(Widget screen, std::string_view overline) {
    // The shade hangs on the screen and the column on a child called "panel". Only the column is
    // returned, so callers that need the panel fetch it again with Child("panel"), and renaming it
    // here breaks them.
    AddShade(screen, kMiddleLeft, 680, Colors().page.WithAlpha(0.85f));
    const Widget panel = screen.Menu("panel");
    panel.OnCancel(Back);
    const Widget column = panel.Column("column", 12.f).Width(kColumnWidth).Pin(kTopLeft, {56, -(kTopBarHeight + 8)});
    column.Label(overline, Type::Overline);
    return column;
}

// Builds one line of the card: icon, caption, bar and number. The fixed parts take 24 + 132 + 48
// and three gaps of 12, so 240 units. The bar grows into what the card leaves of its width.
void AddRating(Widget card, std::string name, ui::Sprite icon, std::string_view caption,
               VehicleInfoUI::VehicleInfoItem& item) {
    const Widget row = card.Row(std::move(name), 12.f).Height(32);
    row.Icon(std::move(icon), 24.f).Tint(Colors().accent);
    row.Label(caption).Width(132);
    row.ProgressBar("bar", Colors().accent, 8.f).Grow();
    row.Label("0,0", Type::Strong).Named("number").Width(48).Align(kMiddleRight);
    // The item gets only the row. The bar and the number are not stored anywhere, so they have to
    // be reached through it, and their names must stay in step with VehicleInfoUI.
    item.parent = row;
}

/// The four ratings and the job bonus of the vehicle on show.
Widget AddVehicleInfo(Widget column) {
    // The component sits on the card itself, which is why callers can turn the returned widget
    // into a VehicleInfoUI with As. Garage and shop each get a card and a component of their own.
    const Widget card = column.Card("vehicle_info").Spacing(8.f);
    auto& info = card.Add<VehicleInfoUI>();
    AddRating(card, "economy", "local_gas_station", "Economia", info.gasEconomic);
    AddRating(card, "speed", "speed", "Velocidade", info.speed);
    AddRating(card, "handling", "swap_calls", "Dirigibilidade", info.controls);
    AddRating(card, "cargo", "local_shipping", "Carga", info.cargo);

    const Widget bonus = card.Row("bonus", 8.f).Height(kTouchSize);
    bonus.Label("Bônus", Type::Caption).Width(56);
    const Widget icons = bonus.Row("icons", 8.f).Grow();
    // The first string names the chip, the second picks its icon.
    const std::pair<const char*, const char*> kinds[] = {{"delivery_food", "fastfood"},
                                                         {"delivery_obj", "inventory_2"},
                                                         {"taxi", "local_taxi"},
                                                         {"money", "payments"},
                                                         {"xp", "star"}};
    for (const auto& [name, icon] : kinds) {
        const Widget chip = icons.Chip(name).Height(40);
        chip.Icon(icon, 22.f).Tint(Colors().positive);
        chip.Label("+0%", Type::Strong).Tint(Colors().positive);
        // "+0%" is a placeholder, and no chip shows until its bonus is filled in and it is made
        // visible.
        chip.Hidden();
    }
    bonus.Button("explain", "?", Look::Secondary).Width(kTouchSize).OnClick(info, &VehicleInfoUI::BonusPopupInfo);
    // Hands over the container, not the five chips. They can be told apart only by name or order,
    // so check VehicleInfoUI before changing either in the list above.
    info.bonusParent = icons.As<Transform>();
    return card;
}

/// The arrows beneath the car, with the count between them.
Widget AddBrowser(Widget panel, std::function<void()> prev, std::function<void()> next, Ref<ui::Text>& count) {
    // Takes plain functions because the garage and the shop are different classes. The row is
    // returned for the caller to keep, while the count's text is written straight into the
    // caller's field through the reference.
    const Widget row = panel.Chip("browse").Spacing(kGap).Pin(kBottom, {200, kMargin + 8});
    row.IconButton("prev", "chevron_left", Look::Glass).OnClick(std::move(prev));
    count = row.Label("1 / 1", Type::Heading).Named("count").Width(96).Align(kCenter);
    row.IconButton("next", "chevron_right", Look::Glass).OnClick(std::move(next));
    return row;
}

// Lays out the garage: name and ratings, a row of actions for the vehicle on show, a row leading
// to the store and the workshop, and the arrows below the car.
void BuildGarageScreen(Widget sheet) {
    const Widget screen = sheet.Group("VehicleGarageUI").Fill();
    auto& garage = screen.Add<VehicleGarageUI>();
    const Widget column = ScreenColumn(screen, "GARAGEM");
    garage.panel = screen.Child("panel");

    garage.vehicleNameLabel = column.Label("", Type::Title).Named("name").OneLine();
    garage.vehicleInfo = AddVehicleInfo(column).As<VehicleInfoUI>();

    // Select, the "selected" mark, Sell and the rental's clock share this row, and all of them
    // grow to split its width. None is hidden here, so which of them suits the vehicle is left to
    // VehicleGarageUI, which holds a reference to each.
    const Widget actions = column.Row("actions").Height(kTouchSize);
    garage.selectButton = actions.Button("select", "Selecionar", Look::Primary, "check")
                              .Grow()
                              .FocusFirst()
                              .OnClick(garage, &VehicleGarageUI::Select);
    // Has the shape of a button but no click action: it only marks the vehicle in use.
    garage.selectedIndic = actions.Button("selected", "Selecionado", Look::Positive, "verified").Grow();
    garage.sellVehicleButton = actions.Button("sell", "Vender", Look::Secondary, "sell")
                                   .Grow()
                                   .OnClick(garage, &VehicleGarageUI::SellSelectedVehicle);
    const Widget timer = actions.Chip("rental").Height(kTouchSize).Grow();
    timer.Icon("timer", 24.f).Tint(Colors().accent);
    garage.aluguelTimerText = timer.Label("00:00:00", Type::Heading).Named("timer").OneLine().Grow();
    // The whole chip, so that icon and time can be switched together; the text inside it is kept
    // separately above.
    garage.aluguelTimer = timer;

    const Widget places = column.Row("places").Height(kTouchSize);
    garage.openVehicleStoreButton = places.Button("store", "Loja", Look::Secondary, "storefront")
                                        .Grow()
                                        .OnClick(garage, &VehicleGarageUI::OpenVehicleStore);
    garage.openVehicleCustomsButton = places.Button("customs", "Oficina", Look::Secondary, "build")
                                          .Grow()
                                          .OnClick(garage, &VehicleGarageUI::OpenVehicleCustoms);

    // The arrows look up the instance at each click rather than when the screen is built, so it
    // must be set by the time a player can press them.
    garage.browseButtons = AddBrowser(
        screen.Child("panel"), [] { VehicleGarageUI::instance->Prev(); }, [] { VehicleGarageUI::instance->Next(); },
        garage.vehicleCountLabel);
}

/// A card over the right of the shop, for one state of a task vehicle.
Widget Banner(Widget banners, std::string name, ui::Sprite icon, Color color, std::string_view title) {
    // Every banner is pinned to this same corner, 40 units from the right edge and 16 below the
    // top bar. Two shown at once would cover each other.
    const Widget card = banners.Card(std::move(name)).Width(440).Pin(kTopRight, {-40, -(kTopBarHeight + 16)});
    const Widget heading = card.Row("heading");
    heading.Emblem(std::move(icon), color, kTouchSize);
    heading.Label(title, Type::Heading).Grow();
    return card;
}

void AddTaskBanners(Widget panel, VehicleShopUI& shop) {
    const Widget banners = panel.Group("banners").Fill();
    // The shop receives only this group. The three banners, the description and the timer inside
    // are stored in no field, so their names have to match what VehicleShopUI looks for.
    shop.banners = banners;

    const Widget exclusive =
        Banner(banners, "RecompensaExclusiva", "workspace_premium", Colors().accent, "Recompensa exclusiva");
    exclusive.Label("", Type::Body).Named("description");
    exclusive.Button("Claim", "Resgatar", Look::Positive, "redeem").OnClick(shop, &VehicleShopUI::Claim_Recompensa);

    const Widget transport =
        Banner(banners, "TransportandoVeiculo", "local_shipping", Colors().info, "Transportando veículo");
    // "00:10:00" is only the text before the first update; the waiting time is not set here.
    const Widget wait = transport.Row("wait");
    wait.Label("Chega em", Type::Caption).Grow();
    wait.Label("00:10:00", Type::Heading).Named("timer");
    transport.Button("skip", "Receber agora", Look::Positive, "smart_display")
        .OnClick(shop, &VehicleShopUI::WatchAd_Recompensa);

    const Widget delivered =
        Banner(banners, "RecompensaTransportada", "check_circle", Colors().positive, "Veículo entregue!");
    delivered.Label("Ele já está na sua garagem.", Type::Body);
    delivered.Button("close", "Fechar", Look::Secondary).OnClick(shop, &VehicleShopUI::Close_RecompensaBanner);
}

void BuildShopScreen(Widget sheet) {
    const Widget screen = sheet.Group("VehicleShopUI").Fill();
    auto& shop = screen.Add<VehicleShopUI>();
    const Widget column = ScreenColumn(screen, "LOJA");
    shop.panel = screen.Child("panel");

    const Widget details = column.Column("details", 12.f);
    // Holds all that belongs to the offer: name, price, ratings and the ways to get the vehicle.
    // The banners and the arrows hang on the panel instead, so hiding the details leaves them in
    // place.
    shop.details = details;
    const Widget heading = details.Row("heading");
    shop.vehicleNameLabel = heading.Label("", Type::Title).Named("name").OneLine().Grow();
    shop.vehiclePriceLabel = heading.Label("", Type::Heading).Named("price").Tint(Colors().positive);
    shop.vehicleInfo = AddVehicleInfo(details).As<VehicleInfoUI>();

    const Widget buy = details.Row("buy").Height(kTouchSize);
    shop.BuyButton = buy.Button("buy", "Comprar", Look::Primary, "shopping_cart")
                         .Grow()
                         .FocusFirst()
                         .OnClick(shop, &VehicleShopUI::Buy);
    // The 45 minutes are mere text, repeated in the rental popup's message. Whoever changes the
    // length of a rental has to change both.
    shop.alugarButton = buy.Button("rent", "Alugar 45 min", Look::Secondary, "key")
                            .Grow()
                            .OnClick(shop, &VehicleShopUI::AlugarVeiculoComAnuncio);
    const Widget unlock = details.Button("unlock", "Ganhar com anúncios", Look::Positive, "smart_display")
                              .OnClick(shop, &VehicleShopUI::UnlockVehicleWithAd);
    // A badge is a frame with its text in a child called "label". The field needs the text, so it
    // takes the child and not the badge.
    shop.UnlockVehicleWith_AdCount = unlock.Badge("count", "0/3", Look::Secondary).Child("label");
    shop.UnlockVehicleWithAdButton = unlock;

    AddTaskBanners(screen.Child("panel"), shop);
    shop.browseButtons = AddBrowser(
        screen.Child("panel"), [] { VehicleShopUI::instance->Prev(); }, [] { VehicleShopUI::instance->Next(); },
        shop.vehicleCountLabel);
}

void BuildRentalPopup(Widget sheet) {
    // Two canvas groups go to the popup, the whole modal and the box within it, so each can be
    // faded by itself. Both already exist on the widgets that Modal creates.
    const Widget screen = sheet.Modal("AluguelDeVeiculosPopup", 600);
    auto& popup = screen.Add<AluguelDeVeiculosPopup>();
    popup.cg = screen.As<ui::CanvasGroup>();
    const Widget box = screen.Child("panel");
    popup.panel = box.As<ui::CanvasGroup>();

    const Widget heading = box.Row("heading");
    heading.Emblem("timer_off", Colors().accent);
    heading.Label("Aluguel encerrado", Type::Title).Grow();
    box.Label("O aluguel deste veículo terminou. Devolva, prolongue por mais 45 minutos ou compre o carro.")
        .Tint(Colors().muted);

    const Widget choices = box.Row("choices").Height(kTouchSize);
    choices.Button("return", "Devolver", Look::Secondary, "keyboard_return")
        .Grow()
        .OnClick(popup, &AluguelDeVeiculosPopup::Devolver);
    popup.extendButton = choices.Button("extend", "Prolongar", Look::Positive, "smart_display")
                             .Grow()
                             .OnClick(popup, &AluguelDeVeiculosPopup::WatchAdProlongarAluguel);
    // Stands beside the extend button in the same row. The popup holds both and decides which one
    // is seen.
    const Widget offline = choices.Chip("offline").Height(kTouchSize).Grow();
    offline.Icon("wifi_off", 22.f).Tint(Colors().muted);
    offline.Label("Sem conexão", Type::Caption);
    popup.noConnection = offline;
    const Widget buy = box.Button("buy", "Comprar", Look::Primary, "shopping_cart")
                           .FocusFirst()
                           .OnClick(popup, &AluguelDeVeiculosPopup::BuyCar);
    // The price is a child of the button, so it needs the colour meant for text on the accent.
    popup.vehicleBuyPriceText = buy.Label("$ 0", Type::Strong).Named("price").Tint(Colors().onAccent);
    // An empty action, so that going back does not dismiss the popup. The player has to return,
    // extend or buy.
    screen.OnCancel([] {});
}

void BuildRewardScreen(Widget sheet) {
    const Widget screen = sheet.Group("CarRewardLevelUI").Fill();
    auto& rewards = screen.Add<CarRewardLevelUI>();
    // Dragging anywhere that has no control on it turns the car.
    screen.Group("turn").Fill().Blocking().Add<ui::AxisPad>("Touchpad X", "Touchpad Y", kSpinPerUnit);
    // Added after the drag pad, which fills the screen, so that the column's controls lie over it
    // and get the pointer first.
    const Widget column = ScreenColumn(screen, "CARROS GRÁTIS");
    // The whole screen, where the garage and the shop give their "panel" child. The drag pad and
    // the shade are therefore switched along with the column.
    rewards.panel = screen;

    const Widget card = column.Card("progress");
    rewards.title = card.Label("", Type::Heading).Named("title");
    const Widget levels = card.Row("levels");
    levels.Label("Nível", Type::Caption);
    rewards.targetLevel = levels.Badge("target", "0", Look::Primary).Child("label");
    levels.Spacer();
    levels.Label("Você está no nível", Type::Caption);
    rewards.currentLevel = levels.Label("", Type::Strong).Named("current");
    const Widget xp = card.Row("xp");
    // The bar, the check mark and the XP text are separate fields: the mark sits to the right of
    // the bar, the text on a line below.
    rewards.PercentSlider = xp.ProgressBar("bar", Colors().accent, 12.f).Grow();
    rewards.sliderIndic = xp.Icon("check_circle", 24.f).Tint(Colors().positive);
    rewards.xpLabel = card.Label("", Type::Strong).Named("xp");
    rewards.rewardButton = card.Button("claim", "Resgatar veículo", Look::Primary, "redeem")
                               .FocusFirst()
                               .OnClick(rewards, &CarRewardLevelUI::GetRewardCar);

    const Widget advert = column.Card("advert");
    // Covers the entire advert card, so one switch removes the text, the count, the button and the
    // offline notice.
    rewards.adArea = advert;
    const Widget row = advert.Row("count");
    rewards.adText = row.Label("", Type::Body).Named("text").Grow();
    rewards.adCount = row.Badge("count", "0/0", Look::Secondary).Child("label");
    rewards.adWatch = advert.Button("watch", "Assistir anúncio", Look::Positive, "smart_display")
                          .OnClick(rewards, &CarRewardLevelUI::WatchAd);
    const Widget offline = advert.Row("offline");
    offline.Icon("wifi_off", 22.f).Tint(Colors().muted);
    offline.Label("Sem conexão", Type::Caption);
    rewards.adNoConnection = offline;

    // AddBrowser does not fit here, as it gives back only the row and a count. This component
    // needs each arrow itself, and there is no count to show.
    const Widget browse = screen.Child("panel").Chip("browse").Spacing(kGap).Pin(kBottom, {200, kMargin + 8});
    rewards.prevButton =
        browse.IconButton("prev", "chevron_left", Look::Glass).OnClick(rewards, &CarRewardLevelUI::PreviousVehicle);
    rewards.nextButton =
        browse.IconButton("next", "chevron_right", Look::Glass).OnClick(rewards, &CarRewardLevelUI::NextVehicle);
}

}  // namespace

// Passes the builders themselves, each of which receives the sheet it has to fill. The three full
// screens go on the menus' sheet, the rental popup on the one for popups.
void RegisterGarageScreens() {
    AddRootScreen(Sheet::Menus, BuildGarageScreen);
    AddRootScreen(Sheet::Menus, BuildShopScreen);
    AddRootScreen(Sheet::Menus, BuildRewardScreen);
    AddRootScreen(Sheet::Popups, BuildRentalPopup);
}

// Both buttons grow, so they share the row's width equally, and their clicks go to the menu passed
// in.
void AddGarageMenuButtons(Widget column, MainMenu& menu) {
    const Widget row = column.Row("vehicles", 12.f).Height(64);
    // Side by side there is no room for icons.
    row.Button("garage", "Garagem", Look::Secondary).Grow().OnClick(menu, &MainMenu::GoToGarage);
    row.Button("free_cars", "Carros grátis", Look::Secondary).Grow().OnClick(menu, &MainMenu::OpenVehicleRewardsLevel);
}

}  // namespace content
