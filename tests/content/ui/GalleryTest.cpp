/*
 * Builds one page full of the interface's widgets, captures a single frame and compares chosen
 * pixels with the place where the layout puts each widget. The helpers fill two cards, and the
 * test finds widgets again by the names or texts given there, so the two must change together.
 * Brightness at a few points shows whether rounding, dimming, gauge sweep and masks work.
 */
#include <cstdlib>

#include "content/ui/Widget.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Polyline.h"
#include "shell/ui/UIList.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UISwitch.h"
#include "support/Play.h"
#include "support/Ui.h"

using namespace content;
using namespace engine;
using namespace KorvelStudios;

namespace {

void AddControls(Widget card) {
    const Widget first = card.Row("first", 12.f), second = card.Row("second", 12.f);
    first.Button("primary", "Jogar", Look::Primary, "play_arrow").Grow();
    first.Button("secondary", "Garagem").Grow();
    first.Button("quiet", "Depois", Look::Quiet).Grow();
    second.Button("positive", "Aceitar", Look::Positive, "check").Grow();
    second.Button("danger", "Vender", Look::Danger).Grow();
    // It has the same look as the primary button, so the lower red sampled at the same spot later
    // comes from its being disabled.
    second.Button("disabled", "Comprar", Look::Primary).Grow().As<ui::Selectable>().SetInteractable(false);
    const Widget tabs = card.Tabs("tabs");
    for (const char* name : {"Táxi", "Entregas", "Energia"}) tabs.Tab(name, name);
    card.SliderRow("volume", "Volume").As<UISlider>().SetValue(0.65f);
    card.SwitchRow<UISwitch>("shadows", "Sombras", "Pesa em aparelhos modestos.").As<UISwitch>().Set(true);
    card.Field("name", "Seu nome").As<ui::InputField>().SetText("João da Conceição");
    card.Dropdown("camera", {"Câmera externa", "Câmera interna", "Capô"});
}

void AddPictures(Widget row) {
    row.HudButton("horn", "campaign");
    row.IconButton("settings", "settings");
    const Widget gauge = row.Panel("gauge", Colors().accent, kRound).Size(72.f, 72.f);
    gauge.As<ui::Image>().SetStroke(8.f);
    // The sweep of 270 degrees leaves 90 open at the bottom. Filled to 0.8 it covers 216 degrees,
    // enough to light the left edge that the test samples.
    gauge.As<ui::Image>().SetFill(ui::Fill::Clockwise, -135.f, 270.f);
    gauge.As<ui::Image>().SetFillAmount(0.8f);
    gauge.Label("72", Type::Heading);
    const Widget disc = row.Group("disc").Size(72.f, 72.f).Clip(kRound);
    // The negative margin lets the panel stick out 20 beyond the 72 wide disc on each side, 112 in
    // all, so its corners lie outside the round mask and can show that it cuts.
    disc.Panel("ground", Color::Hex(0x2E6B4F)).Fill(-20.f);
    disc.Group("route").Add<ui::Polyline>().SetPoints({{-60, -30}, {-10, -10}, {0, 20}, {60, 30}});
    // The green part, 0x80, is 128 of 255 or about 0.502, which the test looks for at the
    // picture's centre.
    const auto orange = std::make_shared<Texture>(Image(4, 4, Color::Hex(0xFF8000)));
    row.Picture("picture", orange).Size(72.f, 72.f).As<ui::Image>().SetCornerRadius(kRound);
    row.Chip("clock").Label("18:42", Type::Strong);
}

void AddDisplays(Widget card) {
    card.Label("$ 1.250", Type::Display).Tint(Colors().positive);
    card.Label(
        "Um texto longo, com <b>negrito</b>, <color=#FFC531>cor</color> e <size=130%>tamanho</size>, quebra a linha "
        "onde precisa.");
    AddPictures(card.Row("pictures", 12.f));
    card.Stat("distance", "Distância", "route").As<ui::Text>().SetText("1,20 Km");
    card.ProgressBar("progress").As<ui::Slider>().SetValue(0.4f);
    const Widget list = card.Scroll("list");
    for (int row = 0; row < 6; ++row)
        list.ListRow("row", "local_taxi", "Dona Célia", "Praça Central, 320 m").Badge("pay", "$ 85", Look::Positive);
    list.As<UIListItem>().SetSelected(true);
}

/// One screen with every widget. Set TARVANE_GALLERY to a file's name to have its picture saved.
TEST(Gallery, EveryWidgetIsDrawnWhereItIsLaidOutInAFewBatches) {
    Window::Open({.offscreen = true});
    Graphics::SetDrawing(false);
    Assemble([] {
        const Widget page = Widget::Canvas("Gallery").Page("page", "Galeria", [] {});
        const Widget columns = page.Child("body").Row("columns").Grow().Stretch();
        AddControls(columns.Card("controls").Grow());
        AddDisplays(columns.Card("displays").Grow());
    });
    InputEvents::PressKey(Key::Down);
    test::Play(0.3f);
    const Image frame = Graphics::Capture();
    // With the variable unset, getenv gives null and nothing is written.
    if (const char* file = std::getenv("TARVANE_GALLERY")) {
        EXPECT_TRUE(frame.SavePng(file));
    }
    // Fractions count from the widget's lower left corner with y upwards: {0.5, 0.05} on the 72
    // wide gauge is the point 36 across and 3.6 up.
    const auto at = [&](std::string_view widget, Vec2 fraction) {
        const Rect area = test::WidgetRect(widget);
        const Int2 pixel = area.Min() + area.Size() * fraction;
        return frame.Get(pixel.x, pixel.y);
    };

    EXPECT_GT(at("primary", {0.1f, 0.5f}).r, 0.9f);
    EXPECT_LT(at("primary", {0.005f, 0.02f}).r, 0.3f) << "the corner is rounded off";
    EXPECT_LT(at("disabled", {0.1f, 0.5f}).r, 0.6f);
    EXPECT_NEAR(at("picture", kCenter).g, 0.5f, 0.02f);
    EXPECT_GT(at("gauge", {0.05f, 0.5f}).r, 0.9f);
    EXPECT_LT(at("gauge", {0.5f, 0.05f}).r, 0.3f) << "the sweep leaves the bottom open";
    EXPECT_GT(at("ground", {0.5f, 0.2f}).g, 0.35f);
    EXPECT_LT(at("ground", {0.05f, 0.95f}).g, 0.2f) << "the mask is a disc";

    // This label is found by its text, as it was given no name.
    const Rect amount = test::WidgetRect("$ 1.250");
    int inside = 0, above = 0;
    // One row of pixels crosses the middle of the text and another runs just above its rectangle.
    // Bright green in the first shows that the amount is drawn; any in the second would mean that
    // it sticks out of its layout.
    for (int x = int(amount.x); x < int(amount.Max().x); ++x) {
        inside += frame.Get(x, int(amount.Center().y)).g > 0.8f;
        above += frame.Get(x, int(amount.Max().y) + 1).g > 0.8f;
    }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(above, 0);
    // This bound holds only while many widgets share a draw call, so a widget that breaks the
    // batches shows up here.
    EXPECT_LE(Graphics::LastFrame().drawCalls, 16);
}

}  // namespace
