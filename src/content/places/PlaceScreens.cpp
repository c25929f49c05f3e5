/*
 * Builds the prompts and empty tank alerts on the gameplay HUD, and the fuel station's modal
 * screen. Each part has a component that receives the clicks and holds the widgets it updates, so
 * many labels start out blank. The HUD and the station screen meet at one point: the station finds
 * the fuel prompt by its name and attaches its own click to it. The prompts therefore have to be
 * built before the station screen.
 */
#include "content/places/PlaceScreens.h"

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/ui/Slider.h"
#include "places/locations/EnterLocationUI.h"
#include "player_vehicles/fuel/FuelEmptyUI.h"
#include "player_vehicles/fuel/FuelStationUI.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {
namespace {

constexpr const char* kHudScreen = "GameplayUI/screen";
// Used both to create the prompt and to search for it, so the two cannot drift apart.
constexpr const char* kFuelPrompt = "fuel_prompt";

/// A button that waits just below its parent's lower edge.
Widget Prompt(Widget parent, std::string name, std::string_view text, ui::Sprite icon) {
    // y points up, so -64 lies under the parent's edge. The group that holds the prompts clips its
    // content, which keeps a waiting prompt out of sight until it is moved up.
    return parent.Button(std::move(name), text, Look::Primary, std::move(icon))
        .Size(kFit, kTouchSize)
        .Pin(kBottom, {0.f, -64.f});
}

Widget Notice(Widget parent, std::string name, ui::Sprite icon, Color color, std::string_view title,
              std::string_view text) {
    // The card starts hidden and is returned, so that each caller can add its own buttons under
    // the text.
    const Widget card = parent.Card(std::move(name)).Width(520).Pin(kTop, {0.f, -176.f}).Hidden();
    const Widget heading = card.Row("heading");
    heading.Emblem(std::move(icon), color, kTouchSize);
    const Widget texts = heading.Column("texts", 0.f).Grow();
    texts.Label(title, Type::Heading);
    texts.Label(text, Type::Caption);
    return card;
}

void BuildFuelAlerts(Widget hud) {
    const Widget alerts = hud.Group("fuel_alerts").Fill();
    auto& ui = alerts.Add<FuelEmptyUI>();

    const Widget empty = Notice(alerts, "empty", "local_gas_station", Colors().danger, "Sem combustível",
                                "O tanque secou. Chame o reboque até o posto.");
    ui.emptyFuelAlert = empty;
    // Both ways out of an empty tank share the row's width, and the advert button is kept by the
    // component so that it can be handled apart from the tow.
    const Widget choices = empty.Row("choices");
    choices.Button("tow", "Rebocar", Look::Primary, "car_repair")
        .Shortcut(Key::R, GamepadButton::RightStick)
        .KeyCap("R")
        .Grow()
        .OnClick(ui, &FuelEmptyUI::MoveVehicleToFuelStation);
    ui.showAdButton = choices.Button("advert", "Tanque grátis", Look::Positive, "smart_display")
                          .Grow()
                          .OnClick(ui, &FuelEmptyUI::ShowAD);

    const Widget full =
        Notice(alerts, "rewarded", "check", Colors().positive, "Tanque cheio!", "Ligue o motor e siga viagem.");
    ui.rewardedFuelMessage = full;
    full.Button("ok", "Continuar").Shortcut(Key::Return, GamepadButton::South).OnClick(ui, &FuelEmptyUI::CloseAlerts);
}

void BuildGauge(Widget box, FuelStationUI& pump) {
    const Widget gauge = box.Tile("gauge");
    const Widget level = gauge.Row("level", 8.f).Height(64);
    pump.countLabel = level.Label("", Type::Display).Named("litres");
    // This caption takes up the spare width, which pushes the status badges to the right end of
    // the row.
    level.Label("litros", Type::Caption).Grow();
    pump.fuellingIndic = level.Badge("fuelling", "Abastecendo", Look::Primary);
    pump.fuelCompleted = level.Badge("completed", "Tanque cheio", Look::Positive);
    pump.fuelSlider = gauge.ProgressBar("tank", Colors().accent, 16.f);
    const Widget bill = gauge.Row("bill").Height(32);
    // The total grows for the same reason, with the "paid by advert" badge at the far end.
    pump.totalPrice = bill.Label("", Type::Heading).Named("total").Grow();
    pump.rewardedItem = bill.Badge("rewarded", "Pago pelo anúncio", Look::Positive);
}

}  // namespace

void BuildPlacePrompts(Widget hudSheet) {
    // The gameplay screen must already exist on this sheet, since the prompts and alerts are
    // attached to it.
    const Widget hud = hudSheet.Child(kHudScreen);

    // On a phone they rise from a higher edge, to stop clear of the speedometer.
    const Widget prompts = hud.Group("prompts").Fill({0.f, 0.f, 0.f, Device::IsMobile() ? 88.f : 0.f}).Clip();
    const Widget enter = Prompt(prompts, "enter_location", "", "login").KeyCap("E");
    auto& location = enter.Add<EnterLocationUI>();
    // OnClick gives the widget back, so the button is wired and stored in one step.
    location.EnterLocationInterface = enter.OnClick(location, &EnterLocationUI::EnterLocation);
    location.icon = enter.Child("icon");
    // The prompt was made with an empty text, because the name differs from location to location
    // and is set through this label.
    location.locationName = enter.Child("label");

    // No click is attached here, as its handler belongs to the fuel station's component, which
    // does not exist yet.
    Prompt(prompts, kFuelPrompt, "Abastecer", "local_gas_station")
        .Shortcut(Key::Return, GamepadButton::South)
        .KeyCap("Enter");
    BuildFuelAlerts(hud);
}

void BuildFuelStationScreen(Widget sheet) {
    const Widget screen = sheet.Modal("fuel_station");
    auto& pump = screen.Add<FuelStationUI>();
    pump.panel = screen;
    // The search starts at the sheet's parent because the prompt is on another sheet, and includes
    // inactive objects because the prompt may not be showing. If nothing matches, the button
    // reference stays unset and no click is attached.
    for (const Ref<ui::RectTransform>& rect :
         sheet.Parent().object().GetAllInChildren<ui::RectTransform>(Inactive::Include))
        if (rect->object().Name() == kFuelPrompt)
            pump.enterFuelStationButton = Widget(rect->object()).OnClick(pump, &FuelStationUI::EnterFuelStation);

    // The contents go into the modal's inner panel, while `pump.panel` above refers to the whole
    // modal.
    const Widget box = screen.Child("panel");
    const Widget heading = box.Row("heading");
    heading.Emblem("local_gas_station", Colors().accent);
    const Widget texts = heading.Column("texts", 0.f).Grow();
    texts.Label("Posto de combustível", Type::Title);
    // The price is read from the component's constant, so the text follows any change to it.
    texts.Label(fmt::format("Gasolina comum, ${} o litro", FuelStationUI::kPricePerLitre), Type::Caption);
    BuildGauge(box, pump);

    pump.adObjs = box.Button("advert", "Encher grátis com um anúncio", Look::Positive, "smart_display")
                      .OnClick(pump, &FuelStationUI::ShowAD);
    pump.emergencyButton = box.Button("emergency", "Emergência: estou sem dinheiro", Look::Danger, "volunteer_activism")
                               .OnClick(pump, &FuelStationUI::Emergency);

    const Widget buttons = box.Row("buttons");
    pump.exitButton = buttons.Button("exit", "Sair").Grow().OnClick(pump, &FuelStationUI::Exit);
    // While fuel flows, the stop button lies over the start button.
    const Widget trigger = buttons.Group("trigger").Size(256, kTouchSize);
    pump.startFuelling = trigger.Button("start", "Encher o tanque", Look::Primary, "local_gas_station")
                             .Fill()
                             .FocusFirst()
                             .OnClick(pump, &FuelStationUI::TurnFuelling);
    // Created after the start button to end up on top of it. Both fill the same 256 wide group, so
    // switching between them never shifts the exit button.
    pump.stopFuelling =
        trigger.Button("stop", "Parar", Look::Danger, "stop").Fill().OnClick(pump, &FuelStationUI::StopFuelling);
    screen.OnCancel(pump, &FuelStationUI::Exit);
}

}  // namespace content
