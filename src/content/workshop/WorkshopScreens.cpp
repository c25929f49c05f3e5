/*
 * Builds the workshop's interface from widgets and hands the pieces to the components that run it.
 * BuildWorkshopScreens makes the item screens first and keeps them in a map by name, then adds an
 * empty group for each catalogue level under the level's key. Options and quick buttons are linked
 * only when that map is complete, since a level may lead to one that follows it. Item screens
 * share a pattern: an ItemCard, a component on it, and references to labels found by child name,
 * so those names are part of the wiring.
 */
#include "content/workshop/WorkshopScreens.h"

#include <map>

#include "art/vehicles/body/SkinLayout.h"
#include "content/ui/ColorPickerLook.h"
#include "content/vehicles/WorkshopCatalogue.h"
#include "engine/render/Texture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Slider.h"
#include "media_tools/files/TextureImporterUI.h"
#include "player_vehicles/workshop/EnablePartsUI.h"
#include "player_vehicles/workshop/PaintUI.h"
#include "player_vehicles/workshop/PlateUI.h"
#include "player_vehicles/workshop/SomAutomotivoUI.h"
#include "player_vehicles/workshop/SuspensionUI.h"
#include "player_vehicles/workshop/VehicleCustomWheelsUI.h"
#include "player_vehicles/workshop/VehicleCustomsUI.h"
#include "shell/menu/GameUI.h"
#include "shell/ui/ColorPicker.h"
#include "shell/ui/UIButton.h"
#include "shell/ui/UISlider.h"
#include "shell/ui/UITab.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Vehicles::Customs;

namespace {

constexpr float kDragSensitivity = 0.12f;  ///< of the look axes, for each canvas unit
// Used by the item cards and again by the paint card's size limit, which have to agree.
constexpr float kScreenWidth = 432.f;
/// What fits under the top bar and above the bottom margin of a 720-unit canvas.
constexpr float kTallestScreen = 720.f - kTopBarHeight - 3.f * kMargin;

/// Keeps another object shown exactly while its own is, or with `inverse` exactly while it is not.
class ShowsWith : public Component {
public:
    Ref<SceneObject> target;
    bool inverse = false;

private:
    // An empty target is skipped, as the uses in this file assign it only after Add. With
    // `inverse`, turning this object on hides the target and turning it off shows it.
    void OnEnable() override {
        if (target) target->SetActive(!inverse);
    }
    void OnDisable() override {
        if (target) target->SetActive(inverse);
    }
};

/// The body's two pages, its colour and a picture of the player's; the colour's whenever the tabs are off.
class PaintPages : public Component {
public:
    Ref<SceneObject> colour, picture;

    // Sets both pages in one go, so that one is on and the other off after each call. The tab
    // clicks and OnDisable all come through here.
    void Show(bool showPicture) {
        colour->SetActive(!showPicture);
        picture->SetActive(showPicture);
    }

private:
    void OnDisable() override { Show(false); }
};

using Screens = std::map<std::string, Ref<VehicleCustomsUIPanel>, std::less<>>;

/// An item screen: a card at the left, under the top bar, with its title.
Widget ItemCard(Widget root, std::string name, std::string_view title) {
    // The card starts hidden. Its label has to keep the name "title": several screens fetch it
    // with card.Child("title") to hand it to their component.
    const Widget card = root.Card(std::move(name)).Width(kScreenWidth).Pin(kTopLeft, {kMargin, -kMargin}).Hidden();
    card.Label(title, Type::Title).Named("title");
    return card;
}

/// "< name 1 / 5 >" on a tile.
Widget Stepper(Widget parent, std::string name, std::function<void()> previous, std::function<void()> next) {
    // Returns the inner row and not the tile, so callers reach the labels as "texts/name" and
    // "texts/count", and reach the tile itself through Parent(). Both labels start blank for the
    // screen to fill.
    const Widget tile = parent.Tile(std::move(name));
    const Widget row = tile.Row("row");
    row.IconButton("previous", "chevron_left").OnClick(std::move(previous));
    const Widget texts = row.Column("texts", 0.f).Grow().Align(kCenter);
    texts.Label("", Type::Heading).Named("name").OneLine();
    texts.Label("", Type::Caption).Named("count");
    row.IconButton("next", "chevron_right").OnClick(std::move(next));
    return row;
}

void BuildLookPad(Widget canvas) {
    // Covers the whole canvas and turns drags into the two camera axes. It is the first thing put
    // on the canvas, ahead of the menu and the skin list.
    canvas.Group("look").Fill().Blocking().Add<ui::AxisPad>("Camera X", "Camera Y", kDragSensitivity);
}

void BuildBar(Widget root, VehicleCustomsUI& ui) {
    const Widget bar = root.Row("buy_bar").Align(kMiddleRight).Pin(kBottomRight, {-kMargin, kMargin});
    ui.priceLabel = bar.Label("$ 0", Type::Title).Named("price").Shadow();
    // Buy, install and uninstall all send the same request, so it is up to VehicleCustomsUI to
    // know which one is meant. The lambda refers to `ui`, which sits on the menu above these
    // buttons.
    const auto request = [&ui] { ui.RequestBuy(); };
    ui.buyButton = bar.Button("buy", "Comprar", Look::Primary, "shopping_cart").Width(208).OnClick(request).Hidden();
    ui.installButton = bar.Button("install", "Instalar", Look::Primary, "build").Width(208).OnClick(request).Hidden();
    ui.installedIndicator = bar.Badge("installed", "Instalado", Look::Positive).Height(kTouchSize).Hidden();
    // The badge is stretched to the height of a touch target, so its text is set to a size of its
    // own to go with it.
    ui.installedIndicator->GetInChildren<ui::Text>()->SetFontSize(18.f);
    ui.UninstallButton =
        bar.Button("uninstall", "Remover", Look::Danger, "delete").Width(208).OnClick(request).Hidden();
}

void BuildCarousel(Widget root) {
    const Widget card = root.Card("carousel").Width(640).Pin(kBottom, {0.f, kMargin}).Padding(kGap).Hidden();
    // The component goes onto the card before the row is built, because the buttons bind to its
    // methods and the labels are stored in its fields as they are made.
    auto& carousel = card.Add<VehicleCustomsSelectOpUI>();
    const Widget row = card.Row("row");
    row.IconButton("previous", "chevron_left").OnClick(carousel, &VehicleCustomsSelectOpUI::PreviousOption);
    const Widget option = row.Column("option", 4.f).Grow().Align(kCenter);
    carousel.effect_selected =
        option.Panel("select_fx", Colors().accent, kRound).Dock(kBottom, 4.f, {48.f, 0.f, 48.f, 0.f});
    carousel.currentParentTitle = option.Label("", Type::Overline).Named("title");
    const Widget name = option.Row("name", 10.f).Align(kCenter);
    carousel.optionIcon = name.Icon("build", 32.f);
    carousel.currentOptionLabel = name.Label("", Type::Title);
    row.IconButton("next", "chevron_right").OnClick(carousel, &VehicleCustomsSelectOpUI::NextOption);
    row.Button("open", "Abrir", Look::Primary, "arrow_forward")
        .FocusFirst()
        .OnClick(carousel, &VehicleCustomsSelectOpUI::SelectOption);
}

Widget BuildLevel(Widget root, const WorkshopCatalogue::Level& level) {
    // Makes only the group, its component and its title. The options have to wait for LinkOptions,
    // since the panels they open may belong to levels that are not built yet.
    const Widget group = root.Group(level.key).Fill();
    auto& organize = group.Add<VehicleCustomsOrganizeOp>();
    organize.title = level.title;
    return group;
}

void BuildLevelButtons(Widget level, const WorkshopCatalogue::Level& data, const Screens& screens) {
    // A level without quick buttons gets no column at all, rather than an empty one.
    if (data.buttons.empty()) return;
    const Widget row = level.Column("buttons", 8.f).Pin(kMiddleLeft, {kMargin, 0.f});
    for (const WorkshopCatalogue::Option& option : data.buttons) {
        const Widget chip = row.Button(option.name, option.name, Look::Glass, option.icon).Width(208);
        chip.Child("label").Grow();
        auto& button = chip.Add<VehicleCustomsUIButton>();
        button.identifier = option.item;
        // The catalogue's check and this map must list the same names: a name added to kScreens
        // but not to the map in BuildWorkshopScreens would pass the reading and leave the button
        // without a target panel.
        if (const auto screen = screens.find(option.screen); screen != screens.end())
            button.targetPanel = screen->second;
        chip.OnClick(button, &VehicleCustomsUIButton::Click);
    }
}

void LinkOptions(VehicleCustomsOrganizeOp& organize, const WorkshopCatalogue::Level& level, const Screens& screens) {
    for (const WorkshopCatalogue::Option& data : level.options) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // storage, so each option is filled completely within its own turn of the loop.
        VehicleCustomsOrganizeOp::Option& option = organize.options.emplace_back();
        option.name = data.name;
        option.icon = data.icon;
        option.identifier = data.item;
        if (const auto screen = screens.find(data.screen); screen != screens.end()) option.targetPanel = screen->second;
    }
}

Ref<VehicleCustomsUIPanel> BuildWheelsScreen(Widget root) {
    const Widget card = ItemCard(root, "wheels", "Rodas");
    // `screen` is a reference to the component on the card. Lambdas that capture it by reference
    // therefore refer to the component and not to a local of this function, and stay valid after
    // it returns.
    auto& screen = card.Add<VehicleCustomWheelsUI>();
    screen.title = card.Child("title");
    const Widget rim = Stepper(
        card, "rim", [&screen] { screen.PrevWheel(); }, [&screen] { screen.NextWheel(); });
    // The paths follow the column and label names that Stepper gives; renaming one there breaks
    // the lookups in the wheels, parts and audio screens.
    screen.itemName = rim.Child("texts/name");
    screen.count = rim.Child("texts/count");
    const Widget size = card.Tile("size");
    const Widget sizeRow = size.Row("row");
    sizeRow.Label("Tamanho", Type::Strong).Grow();
    sizeRow.IconButton("smaller", "remove").OnClick(screen, &VehicleCustomWheelsUI::DecraseWheelSize);
    screen.wheelSize = sizeRow.Label("", Type::Heading).Named("inches").Width(56).Align(kCenter);
    sizeRow.IconButton("larger", "add").OnClick(screen, &VehicleCustomWheelsUI::IncraseWheelSize);
    card.Label("Arraste a tela para girar a câmera.", Type::Caption).Named("hint");
    return screen;
}

/// A caption over a slider that reports its moves to `onChange`.
Ref<UISlider> LabelledSlider(Widget parent, std::string name, std::string_view caption, float min, float max,
                             std::function<void()> onChange) {
    const Widget column = parent.Column(std::move(name), 0.f);
    const Widget top = column.Row("caption");
    top.Label(caption, Type::Strong).Grow();
    const Widget value = top.Label("", Type::Strong).Named("value").Tint(Colors().accent);
    auto& slider = column.Slider("slider", min, max).As<UISlider>();
    slider.label = value;
    // The new value is dropped, because `onChange` takes no argument. That lets the three
    // suspension sliders report to the same SetValue.
    slider.onValueChanged.Connect(slider, [onChange = std::move(onChange)](float) { onChange(); });
    return slider;
}

Ref<VehicleCustomsUIPanel> BuildSuspensionScreen(Widget root) {
    const Widget card = ItemCard(root, "suspension", "Suspensão");
    auto& screen = card.Add<SuspensionUI>();
    // There is one set of sliders for both axles; the tabs tell the screen through SetFront and
    // SetRear which axle they stand for.
    const Widget axles = card.Tabs("axles");
    const Widget front = axles.Tab("front", "Dianteira").OnClick(screen, &SuspensionUI::SetFront);
    const Widget rear = axles.Tab("rear", "Traseira").OnClick(screen, &SuspensionUI::SetRear);
    screen.frontButton = front;
    screen.rearButton = rear;

    const Widget height = card.Tile("height");
    const Widget steps = height.Row("steps");
    steps.IconButton("lower", "expand_more").OnClick(screen, &SuspensionUI::DownValue);
    // Height runs from 0 to 1, a share rather than a length, while camber below is in degrees from
    // -10 to 0 and offset in metres up to 0.1, or 10 cm.
    screen.susp_height = LabelledSlider(steps.Column("height", 0.f).Grow(), "height_slider", "Altura", 0.f, 1.f,
                                        [&screen] { screen.SetValue(); });
    steps.IconButton("raise", "expand_less").OnClick(screen, &SuspensionUI::UpValue);
    const Widget geometry = card.Tile("geometry");
    screen.camber =
        LabelledSlider(geometry, "camber", "Cambagem (graus)", -10.f, 0.f, [&screen] { screen.SetValue(); });
    screen.offset = LabelledSlider(geometry, "offset", "Afastamento (m)", 0.f, 0.1f, [&screen] { screen.SetValue(); });
    card.Button("reset", "Voltar ao original", Look::Quiet, "restart_alt").OnClick(screen, &SuspensionUI::ResetValue);
    return screen;
}

Ref<VehicleCustomsUIPanel> BuildPlateScreen(Widget root) {
    const Widget card = ItemCard(root, "plate", "Placa");
    auto& screen = card.Add<PlateUI>();
    card.Label("Texto da placa", Type::Overline);
    const Widget field = card.Field("plate_text", "TRV2024", PlateUI::kMaxCharacters);
    screen.inputField = field.As<ui::InputField>();
    // Works on one letter at a time: 't' becomes 'T', '7' stays as it is, and '-' or 'ç' gives 0.
    // The ranges cover plain A to Z only, so accented letters are left out.
    screen.inputField->filter = [](char32_t letter) -> char32_t {
        if (letter >= U'a' && letter <= U'z') return letter - U'a' + U'A';
        return (letter >= U'A' && letter <= U'Z') || (letter >= U'0' && letter <= U'9') ? letter : 0;
    };
    screen.inputField->onValueChanged.Connect(screen,
                                              [&screen](const std::string& text) { screen.SetPlateText(text); });
    const Widget hide = card.Button("hide_front", "Sem placa dianteira", Look::Secondary, "visibility_off")
                            .OnClick(screen, &PlateUI::HideFrontPlate);
    // The badge is pinned to the corner of the button and handed to the screen, which can so mark
    // whether the front plate is hidden without changing the button itself.
    screen.frontPlateIndicator = hide.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});
    card.Label("Letras e números, até 7.", Type::Caption);
    return screen;
}

Ref<VehicleCustomsUIPanel> BuildPartsScreen(Widget root) {
    const Widget card = ItemCard(root, "parts", "Peças");
    auto& screen = card.Add<EnablePartsUI>();
    // One parts screen serves whichever part set an option names, so the title is handed over
    // along with the item's name and count.
    screen.title = card.Child("title");
    const Widget part = Stepper(
        card, "part", [&screen] { screen.PreviousItem(); }, [&screen] { screen.NextItem(); });
    screen.itemName = part.Child("texts/name");
    screen.count = part.Child("texts/count");
    return screen;
}

Ref<VehicleCustomsUIPanel> BuildAudioScreen(Widget root) {
    const Widget card = ItemCard(root, "audio", "Som");
    auto& screen = card.Add<SomAutomotivoUI>();
    screen.title = card.Child("title");
    const Widget box = Stepper(
        card, "box", [&screen] { screen.PreviousSom(); }, [&screen] { screen.NextSom(); });
    screen.itemName = box.Child("texts/name");
    screen.count = box.Child("texts/count");
    const Widget theme = Stepper(
        card, "theme", [&screen] { screen.PreviousSkin(); }, [&screen] { screen.NextSkin(); });
    // The theme's name label gets a fixed text, and only its count goes to the screen; the box
    // above hands over both.
    theme.Child("texts/name").As<ui::Text>().SetText("Tema de cores");
    screen.skinCount = theme.Child("texts/count");
    // Stepper returned the row, so Parent() is the tile around it. Hiding that takes the
    // background away together with the arrows.
    screen.skinPanel = theme.Parent();
    return screen;
}

void BuildWheelPaintPanels(Widget card, PaintWheelUI& wheels) {
    const Widget type = card.Row("paint_type");
    wheels.PaintTypePanel = type;
    // Paint types are counted from 0 (one colour, two parts), but the wheel parts further down
    // from 1 (rim, spokes). Take care to keep the two apart when adding a button.
    const Widget one = type.Button("single", "Uma cor").Grow().OnClick([&wheels] { wheels.SelectPaintType(0); });
    wheels.SimplePaintIndic = one.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});
    const Widget two = type.Button("two_parts", "Duas partes").Grow().OnClick([&wheels] { wheels.SelectPaintType(1); });
    wheels.AdvancedPaintIndic = two.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});

    const Widget parts = card.Row("parts");
    wheels.wheelsPartPanel = parts;
    const Widget first =
        parts.Button("part_one", "Aro", Look::Quiet).Grow().OnClick([&wheels] { wheels.SelectWheelPart(1); });
    wheels.partOneIndic = first.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});
    const Widget second =
        parts.Button("part_two", "Raios", Look::Quiet).Grow().OnClick([&wheels] { wheels.SelectWheelPart(2); });
    wheels.partTwoIndic = second.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});

    const Widget keep = card.Button("wheel_default", "Acabamento original do aro", Look::Quiet, "album")
                            .OnClick(wheels, &PaintWheelUI::SetDefaultWheelColor);
    wheels.defaultWheelColorPanel = keep;
    wheels.defaultWheelColorIndic = keep.Badge("on", "").Pin(kTopRight, {-6.f, -6.f});
    // All three rows start off, since the card that holds them is also used for the body, the
    // brakes and the glass.
    for (const Ref<SceneObject>& panel : {wheels.PaintTypePanel, wheels.wheelsPartPanel, wheels.defaultWheelColorPanel})
        panel->SetActive(false);
}

/// Shows the picture of another RawImage while that one is on, and nothing otherwise.
class SamePicture : public Component {
public:
    Ref<ui::RawImage> source, target;

private:
    void LateUpdate() override {
        // The source has to be set, visible with all its parents, and have a picture. If one of
        // these fails, the target loses its texture and is switched off.
        const bool shown = source && source->object().ActiveInHierarchy() && source->GetTexture();
        const std::shared_ptr<Texture> texture = shown ? source->GetTexture() : nullptr;
        // Leaves early when both picture and visibility already match, so an unchanged preview
        // costs no SetTexture or SetActive on each update.
        if (texture == target->GetTexture() && target->object().ActiveSelf() == shown) return;
        target->SetTexture(texture);
        target->object().SetActive(shown);
    }
};

/// Which part of a skin picture lands where on the car, drawn to the picture's own proportions.
void BuildSkinMap(Widget card, PaintUI& paint) {
    using View = art::SkinLayout::View;
    constexpr float kMapHeight = 160.f, kMapRadius = 12.f;
    struct Region {
        Rect area;
        std::string_view name;
        float shade;  ///< of the accent colour
    };
    // One region spans from the lower corner of BoxFront to the upper corner of CabRear, so that
    // the walls between them share a single "Cabine" tag.
    const Rect rearWalls =
        Rect::Between(art::SkinLayout::Area(View::BoxFront).Min(), art::SkinLayout::Area(View::CabRear).Max());
    const Region regions[] = {
        {art::SkinLayout::Area(View::Right), "Lado direito", 0.3f},
        {art::SkinLayout::Area(View::Left), "Lado esquerdo", 0.22f},
        {art::SkinLayout::Area(View::Top), "Teto e capô", 0.14f},
        {art::SkinLayout::Area(View::Front), "Frente", 0.26f},
        {art::SkinLayout::Area(View::Rear), "Traseira", 0.18f},
        {rearWalls, "Cabine", 0.1f},
        {art::SkinLayout::CellStrip(), "", 0.34f},
    };
    const Widget tile = card.Tile("skin_map");
    paint.skinTemplatePanel = tile;
    tile.Label("Onde a imagem aparece", Type::Overline);
    const Widget map = tile.Panel("map", Colors().sunken, kMapRadius).Height(kMapHeight).Clip(kMapRadius);
    // The player's own picture under the parts, once there is one.
    auto& picture = map.Add<SamePicture>();
    // Needs paint.skinPreview to be set already, so BuildSkinPanel makes the preview before it
    // calls this function. The component sits on the map and not on the picture, so it keeps
    // updating while the picture is switched off.
    picture.source = paint.skinPreview;
    picture.target = map.Picture("picture").Fill();
    int number = 0;
    for (const Region& region : regions) {
        // The counter gives each region a name of its own, from part_0 to part_6.
        const Widget part =
            map.Panel("part_" + std::to_string(number++), Colors().accent.WithAlpha(region.shade), 4.f).Fill(1.f);
        // The areas are fractions of the skin picture, so they serve directly as anchors: a region
        // half as wide as the picture covers half the map, whatever the map's size.
        part.rect().SetAnchors(region.area.Min(), region.area.Max());
        part.As<ui::Image>().SetOutline(1.5f, kWhite.WithAlpha(0.7f));
        if (region.name.empty()) continue;
        const Widget tag =
            part.Row("tag").Plate(Colors().card.WithAlpha(0.78f), kRound).Padding({8.f, 0.f}).Pin(kCenter);
        tag.Label(region.name, Type::Caption).Tint(Colors().text);
    }
    tile.Label("A faixa do alto vai nos retrovisores e maçanetas. Onde a imagem é transparente, fica a pintura.",
               Type::Caption);
}

void BuildSkinPanel(Widget card, PaintUI& paint) {
    const Widget tile = card.Tile("skin");
    paint.skinPanel = tile;
    const Widget row = tile.Row("row");
    paint.skinPreview = row.Picture("preview").Size(96, 64);
    const Widget texts = row.Column("texts", 0.f).Grow();
    texts.Label("Skin", Type::Overline);
    paint.skinLabel = texts.Label("", Type::Body).Named("name").OneLine();
    const Widget actions = tile.Column("actions");
    actions.Button("import_skin", "Importar imagem", Look::Secondary, "add_photo_alternate").OnClick([&paint] {
        paint.ImportSkin();
    });
    // Removing is offered only while there is a preview: the button starts hidden and ShowsWith
    // switches it along with the picture. The chain ends in object() because the target is a scene
    // object and not a widget.
    paint.skinPreview->object().Add<ShowsWith>().target =
        actions.Button("remove_skin", "Remover", Look::Quiet, "delete")
            .OnClick(paint, &PaintUI::RemoveSkin)
            .Hidden()
            .object();
    BuildSkinMap(card, paint);
    paint.skinTemplatePanel->SetActive(false);
}

/// The player's stored skins, over the paint screen.
void BuildSkinList(Widget canvas) {
    constexpr float kListWidth = 640.f, kListHeight = 540.f;
    // Placed on the canvas instead of the paint card, so neither the card's size limit nor its
    // scrolling applies to the list.
    const Widget screen = canvas.Modal("skins", kListWidth);
    auto& list = screen.Add<TextureImporterUI>();
    list.cg = screen.As<ui::CanvasGroup>();
    const Widget box = screen.Child("panel").Height(kListHeight);

    const Widget heading = box.Row("heading");
    heading.Emblem("wallpaper", Colors().accent);
    const Widget texts = heading.Column("texts", 0.f).Grow();
    texts.Label("Minhas skins", Type::Title).Named("title");
    list.countLabel = texts.Label("", Type::Caption).Named("count");
    list.updatingFiles = heading.Badge("updating", "Copiando…", Look::Secondary).Hidden();
    heading.IconButton("close", "close").OnClick(list, &TextureImporterUI::Close);

    const Widget rows = box.Group("list").Grow().Scroll("rows").Fill();
    rows.Parent().Fill();
    list.content = rows.As<Transform>();
    // This single row is the pattern that the list gets as itemRef. It is given its thumbnail and
    // delete button first and is hidden at the end, so that it does not show up as a skin itself.
    const Widget row = rows.ListRow("skin", "image", "", " ");
    row.Child("icon").Hidden();
    // The picture itself, over a placeholder until it is read.
    const Widget thumb = row.Panel("thumb", Colors().sunken, 8.f).Size(72, 48).Clip(8.f);
    // The thumbnail is added last but belongs at the start of the row, so it is moved to the place
    // right after the hidden icon.
    thumb.object().transform().SetSiblingIndex(row.Child("icon").object().transform().SiblingIndex() + 1);
    thumb.Icon("image", 28.f).Tint(Colors().muted);
    auto& item = row.Add<TextureListItem>();
    item.thumbnail = thumb.Picture("picture").Fill();
    item.deleteButton = row.IconButton("delete", "delete", Look::Quiet).As<UIButton>();
    list.itemRef = row.As<UIListItem>();
    row.Hidden();

    const Widget empty = box.Child("list").Column("empty", 8.f).Align(kCenter).Width(520).Pin(kCenter);
    empty.Icon("image_not_supported", 64.f).Tint(Colors().muted);
    empty.Label("Nenhuma skin ainda", Type::Heading).Align(kCenter);
    empty.Label("Adicione uma imagem PNG ou JPEG do seu computador para vesti-la no carro.")
        .Tint(Colors().muted)
        .Align(kCenter);
    list.emptyState = empty.Hidden();

    box.Button("add", "Adicionar imagem", Look::Primary, "add_photo_alternate")
        .FocusFirst()
        .OnClick(list, &TextureImporterUI::AddTexture);
    // Cancelling takes the same way out as the close button in the heading.
    screen.OnCancel(list, &TextureImporterUI::Close);
}

Ref<VehicleCustomsUIPanel> BuildPaintScreen(Widget root) {
    const Widget card = ItemCard(root, "paint", "Pintura");
    auto& paint = card.Add<PaintUI>();
    auto& brake = card.Add<PaintBrakeUI>();
    auto& glass = card.Add<PaintGlassUI>();
    auto& wheels = card.Add<PaintWheelUI>();
    // Brake, glass and wheel painting all refer to the one PaintUI on this card, which holds the
    // title and the colour picker they share.
    brake.paintUI = glass.paintUI = wheels.paintUI = paint;
    // A straight line from (0, 0) to (1, 1) leaves the value unchanged: 0.4 stays 0.4.
    glass.alphaCurve = Curve::Linear({{0.f, 0.f}, {1.f, 1.f}});
    paint.title = card.Child("title");

    // The rims' mode has more to it than the room under the top bar on the smallest screen.
    card.MaxSize(kScreenWidth, kTallestScreen);
    const Widget tabs = card.Tabs("mode");
    // The tabs stay outside the scrolling body, so they remain in view however far a page is
    // scrolled.
    const Widget body = card.Scroll("body");
    auto& pages = tabs.Add<PaintPages>();
    const Widget colour = body.Column("colour");
    pages.colour = colour;
    pages.picture = body.Column("picture").Hidden();
    tabs.As<UITabGroup>().resetTabsOnEnable = true;
    tabs.Tab("colour", "Cor", "palette").Grow().OnClick([&pages] { pages.Show(false); });
    tabs.Tab("picture", "Imagem", "image").Grow().OnClick([&pages] { pages.Show(true); });
    paint.skinPanel = tabs;
    auto& picker = card.Add<ColorPicker>();
    paint.colorPicker = picker;
    BuildColorPicker(colour, picker);
    BuildWheelPaintPanels(colour, wheels);
    const Widget factory =
        colour.Button("factory", "Cor de fábrica", Look::Secondary, "format_color_reset").OnClick([&] {
            // The card serves several modes, and this button acts for the open one: brakes first,
            // then glass, and the body when none of the three is open. With the rims open a click
            // changes nothing.
            if (brake.isOpen)
                brake.SetDefaultBrakeColor();
            else if (glass.isOpen)
                glass.SetDefaultGlassColor();
            else if (!wheels.isOpen)
                paint.SetDefaultColor();
        });
    // The rims have their own way back to the factory's finish.
    auto& hides = wheels.defaultWheelColorPanel->Add<ShowsWith>();
    // While the rims' own button is on, the general factory button is off, and it comes back when
    // that one goes. So the two are not offered side by side.
    hides.target = factory.object();
    hides.inverse = true;
    // Comes after the pages are made, since the skin panel is built inside the picture page.
    BuildSkinPanel(Widget(*pages.picture), paint);
    return paint;
}

}  // namespace

void BuildWorkshopScreens() {
    const WorkshopCatalogue& catalogue = WorkshopCatalogue::Shared();
    const Widget canvas = Widget::Canvas("Workshop");
    BuildLookPad(canvas);
    // The back key walks the screens, as the top bar's back button does.
    const Widget menu = canvas.Menu("workshop").OnCancel([] {
        // The instance is tested on each press, as the menu can exist without a GameUI to go back
        // in.
        if (GameUI::Instance) GameUI::Instance->DoBackAction();
    });
    menu.Add<VehicleCustomUIComponentsManager>();
    auto& navigation = menu.Add<VehicleCustomsUINavigation>();

    const Widget root = menu.Group("customs").Fill({0.f, kTopBarHeight, 0.f, 0.f});
    root.Add<UIPanel>();
    // A braced list is evaluated from left to right, so the cards are created under the root in
    // this order. The names must match WorkshopCatalogue::kScreens.
    Screens screens{{"wheels", BuildWheelsScreen(root)},         {"paint", BuildPaintScreen(root)},
                    {"suspension", BuildSuspensionScreen(root)}, {"plate", BuildPlateScreen(root)},
                    {"parts", BuildPartsScreen(root)},           {"audio", BuildAudioScreen(root)}};
    // The pointers stay valid because the catalogue is a static that lives for the whole run and
    // is const.
    std::vector<std::pair<Widget, const WorkshopCatalogue::Level*>> levels;
    for (const WorkshopCatalogue::Level& level : catalogue.levels) {
        const Widget group = BuildLevel(root, level);
        // emplace would silently keep an older entry of the same name; ReadLevels rules that out
        // by refusing a level key that repeats another or equals a screen's name.
        screens.emplace(level.key, group.As<VehicleCustomsOrganizeOp>());
        levels.emplace_back(group, &level);
    }
    for (const auto& [group, level] : levels) {
        LinkOptions(group.As<VehicleCustomsOrganizeOp>(), *level, screens);
        BuildLevelButtons(group, *level, screens);
    }
    // front() is allowed without a check because ReadLevels refuses a file without levels.
    navigation.startPanel = levels.front().first.As<VehicleCustomsOrganizeOp>();
    BuildCarousel(root);
    auto& ui = menu.Add<VehicleCustomsUI>();
    // This is the UIPanel added to the root above, so the root must have received it before this
    // line.
    ui.panel = root.object().Get<UIPanel>();
    BuildBar(root, ui);
    BuildSkinList(canvas);
}

}  // namespace content
