/*
 * Builds the clothes shop as two connected parts: a dressing corner in the showroom and a canvas
 * over it. The shop manager on the corner's object is the link, holding the spawn point, the
 * camera, the turning view and the avatar templates. The canvas has categories on the left, and on
 * the right the screen of the chosen category above the price and purchase buttons. A full-screen
 * area behind the cards passes drags to the turning view. The corner has to be built before the
 * canvas, which reads the turning view from the manager.
 */
#include "content/characters/ClothesShop.h"

#include "art/geometry/MeshBuilder.h"
#include "characters/appearance/ClothesShop.h"
#include "characters/appearance/CustomizationScreens.h"
#include "content/characters/CharacterSelector.h"
#include "content/characters/Wardrobe.h"
#include "content/ui/ColorPickerLook.h"
#include "content/ui/Widget.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/menu/GameUI.h"
#include "shell/settings/CameraObject.h"
#include "shell/ui/ColorPicker.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// In the hall, left of and behind the menu's camera, which never turns that far.
constexpr Vec3 kCorner{-7.4f, 0.f, -8.2f};
constexpr float kCornerHeading = 90.f;  ///< degrees: the avatar looks into the hall

constexpr Color kWood = Color::Hex(0x9A6238), kRug = Color::Hex(0x6E2A2F), kFrame = Color::Hex(0x3B2A20);

// Modelled around the turntable's axis at the origin. Each shape takes the pen's colour at the
// moment it is added, so one white material serves the rug, the wood and the frame.
MeshPtr CornerMesh() {
    art::MeshBuilder mesh;
    mesh.pen.color = kRug;
    mesh.Cylinder({0.f, 0.f, 0.f}, 1.35f, 0.012f, 32);
    mesh.pen.color = kRug.Shaded(1.35f);
    // Starts at 0.012, the top of the rug, and is 0.15 smaller in radius, which leaves a border of
    // the plain rug colour.
    mesh.Cylinder({0.f, 0.012f, 0.f}, 1.2f, 0.004f, 32, false);
    // The turntable.
    mesh.pen.color = kWood;
    mesh.Cylinder({0.f, 0.f, 0.f}, 0.62f, 0.06f, 28);
    mesh.pen.color = kWood.Shaded(0.7f);
    // A low, darker foot that stands out 0.02 around the disc.
    mesh.Cylinder({0.f, 0.0f, 0.f}, 0.64f, 0.02f, 28);
    // A tall mirror to the avatar's right, turned to the light.
    const auto mirror = mesh.Push({-1.15f, 0.f, -0.45f}, Euler(0.f, 32.f, 0.f));
    mesh.pen.color = kFrame;
    mesh.Box({0.f, 1.f, 0.f}, {0.78f, 2.f, 0.06f});
    mesh.Box({0.f, 0.04f, 0.f}, {0.9f, 0.08f, 0.3f});
    return mesh.Build();
}

// The glass is a mesh of its own because it needs a different material from the furniture.
MeshPtr GlassMesh() {
    art::MeshBuilder mesh;
    // The same place and turn as the frame in CornerMesh. Change both together, or the glass
    // leaves its frame.
    const auto mirror = mesh.Push({-1.15f, 0.f, -0.45f}, Euler(0.f, 32.f, 0.f));
    // The frame's front is at z = 0.06 / 2 = 0.03. The glass is centred on 0.035 and 0.01 thick,
    // so its visible face lies at 0.04, clear of the frame, and the two do not flicker. Its lower
    // edge, 1.02 - 0.93 = 0.09, just clears the 0.08 high foot.
    mesh.Box({0.f, 1.02f, 0.035f}, {0.66f, 1.86f, 0.01f}, art::MeshBuilder::kFront);
    return mesh.Build();
}

CharacterCustomizationShopCamera& AddShopCamera(SceneObject& corner, const Showroom& showroom) {
    // In front of the turntable, turned round to look back at it.
    SceneObject& object = corner.AddChild("ShopCamera", {0.3f, 1.f, 4.6f}, Euler(0.f, 180.f, 0.f));
    object.SetTag(Camera::kMainTag);
    const Ref<Camera> wide = showroom.camera->GetInChildren<Camera>();
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 30.f;
    camera.nearClip = 0.1f;
    camera.background = wide->background;
    camera.backgroundColor = wide->backgroundColor;
    camera.haze = false;
    object.Add<CameraObject>();
    // As with the selector's close-up, the showroom's camera is off while this object is on.
    object.Add<CutFrom>().other = wide;

    auto& shop = object.Add<CharacterCustomizationShopCamera>();
    // The "fullbody" preset repeats the position and field of view the camera was just given, so
    // keep them in step or the view starts somewhere other than its preset. At 4.6 away, 30
    // degrees take in 2 x 4.6 x tan 15 = 2.47, a whole figure; the "face" preset takes in 2 x 3 x
    // tan 7 = 0.74.
    shop.presets = {{.referenceKey = "fullbody", .fov = 30.f, .offset = {0.3f, 1.f, 4.6f}, .horizontalRotate = -14.f},
                    {.referenceKey = "face", .fov = 14.f, .offset = {0.09f, 1.66f, 3.f}, .horizontalRotate = 0.f}};
    return shop;
}

void AddDressingCorner(CharacterCustomizationShopManager& shop, const Showroom& showroom) {
    SceneObject& corner = shop.object();
    // Turned by 90 degrees, the corner's forward axis points back into the hall, so children with
    // a positive z, such as the camera and the front light, are on the hall's side of the avatar.
    corner.transform().SetPose(showroom.stand->Parent()->Position() + kCorner, Euler(0.f, kCornerHeading, 0.f));
    corner.AddChild("Furniture").Add<MeshRenderer>(CornerMesh(), Material::Lit(kWhite, 0.25f));
    corner.AddChild("Mirror").Add<MeshRenderer>(GlassMesh(), Material::Lit(Color::Hex(0xB8C6D0), 0.95f, 0.9f));

    // Soft, from the front and a little above, so that faces and fabrics read.
    auto& front = corner.AddChild("FrontLight", {0.4f, 2.3f, 2.6f}).Add<Light>();
    front.color = Color::Hex(0xFFF1E2);
    front.range = 7.f;
    front.intensity = 1.25f;
    // Behind the avatar, cooler and about half as strong as the front light, to set the outline
    // off from the background.
    auto& rim = corner.AddChild("RimLight", {-1.2f, 2.6f, -1.4f}).Add<Light>();
    rim.color = Color::Hex(0xBFD4FF);
    rim.range = 4.f;
    rim.intensity = 0.6f;

    // At the height of the wooden disc's top, so that the avatar's feet rest on it. This object
    // has no mesh: the disc belongs to the furniture and stays still, which does not show because
    // it is round and of one colour.
    SceneObject& table = corner.AddChild("Turntable", {0.f, 0.06f, 0.f});
    shop.spawnPoint = table.transform();
    auto& turn = corner.Add<CharacterCustomizationShopRotateView>();
    // The spawn point and the transform that turns are the same one.
    turn.targetRotator = table.transform();
    shop.rotateView = turn;
    shop.cameraShop = AddShopCamera(corner, showroom);
    shop.maleModel = WardrobeAvatar(false);
    shop.femaleModel = WardrobeAvatar(true);
}

using Selector = CharacterCustomizationButtonSelector;

// CategoryItem buttons are given either a category or a subcategory, never both, and the other
// types neither. Whatever is left out stays at its default.
void CategoryButton(Widget grid, std::string name, std::string_view text, const char* icon, Selector::SelectorType type,
                    ItemCategory category = {}, ItemSubCategory sub = {}) {
    Widget button = grid.Button(std::move(name), text, Look::Secondary, icon);
    button.Child("label").FontSize(16.f);
    auto& selector = button.Add<Selector>();
    selector.selectorType = type;
    selector.category = std::move(category);
    selector.subCategory = std::move(sub);
}

void BuildCategories(Widget card, CharacterCustomizationUI& ui) {
    using enum Selector::SelectorType;
    card.Label("Loja de roupas", Type::Title);
    card.Label("Arraste o personagem para girá-lo.", Type::Caption);
    // Two columns of 240 and a gap of 8 make 488, which leaves 24 on either side of the 536 wide
    // card.
    Widget grid = card.Grid("categories", {240.f, kTouchSize}, 2, 8.f);
    CategoryButton(grid, "chapeu", "Chapéus", "face", CategoryItem, WardrobeCategory("chapeu"));
    CategoryButton(grid, "oculos", "Óculos", "visibility", CategoryItem, WardrobeCategory("oculos"));
    CategoryButton(grid, "camisetas", "Camisetas", "checkroom", CategoryItem, {}, WardrobeSubCategory("camisetas"));
    CategoryButton(grid, "camisas", "Camisas e jaquetas", "dry_cleaning", CategoryItem, {},
                   WardrobeSubCategory("camisas"));
    CategoryButton(grid, "vestido", "Vestidos", "woman", CategoryItem, WardrobeCategory("vestido"));
    CategoryButton(grid, "inferior", "Partes de baixo", "straighten", CategoryItem, WardrobeCategory("inferior"));
    CategoryButton(grid, "calcado", "Calçados", "directions_walk", CategoryItem, WardrobeCategory("calcado"));
    CategoryButton(grid, "cabelo", "Cabelo", "content_cut", Hair);
    CategoryButton(grid, "pele", "Pele", "palette", SkinColor);
    CategoryButton(grid, "olhos", "Olhos", "remove_red_eye", Eye);
    CategoryButton(grid, "genero", "Gênero", "wc", Gender);
    // The UI is given the grid rather than a list, so a further category only needs another button
    // here.
    ui.ItemsListContent = grid.As<Transform>();
}

/// A screen's own part of the detail card: its title and the arrows that step through its choices.
template <class Screen>
Screen& ScreenPanel(Widget holder, std::string name, std::string_view title, std::string_view hint, bool steps) {
    // The screen component sits on the panel itself, which is how ColorPanel and the colour arrows
    // of the clothes find their place from the screen's object.
    Widget panel = holder.Column(std::move(name), 8.f);
    auto& screen = panel.Add<Screen>();
    panel.Label(title, Type::Heading);
    panel.Label(hint, Type::Caption);
    // Tested at run time, so each Screen type must have PrevItem and NextItem, even the eye
    // screen, which passes false and is worked by its colour picker alone.
    if (steps) {
        Widget row = panel.Row("paging");
        row.IconButton("previous", "chevron_left").OnClick(screen, &Screen::PrevItem);
        row.Label("Trocar", Type::Strong).Align(kCenter).Grow();
        row.IconButton("next", "chevron_right").OnClick(screen, &Screen::NextItem);
    }
    panel.Hidden();
    return screen;
}

/// The colour of a screen's choice, below its arrows; shown only while the screen is open.
Ref<ColorPicker> ColorPanel(Component& screen) {
    // Wraps the screen's existing panel again, so the picker is added after the title and arrows
    // that ScreenPanel made.
    const Widget panel(screen.object());
    const Widget holder = panel.Column("color", 0.f);
    auto& picker = holder.Add<ColorPicker>();
    BuildColorPicker(holder, picker);
    holder.Hidden();
    return picker;
}

void BuildScreens(Widget card, CharacterCustomizationUI& ui) {
    // The colour pickers make the hair and eye screens taller than the room under the top bar on the smallest screen.
    Widget stack = card.Scroll("screens");
    auto& items =
        ScreenPanel<CharacterCustomizationItemUI>(stack, "items", "Roupas", "Experimente antes de comprar.", true);
    // A second pair of arrows, just for clothes: the pair above changes the garment, this one its
    // colour.
    Widget skins = Widget(items.object()).Row("skins");
    items.prevSkinButton =
        skins.IconButton("previous", "chevron_left").OnClick(items, &CharacterCustomizationItemUI::PrevItemSkin);
    skins.Label("Cor", Type::Strong).Align(kCenter).Grow();
    items.nextSkinButton =
        skins.IconButton("next", "chevron_right").OnClick(items, &CharacterCustomizationItemUI::NextItemSkin);
    ui.characterCustomizationItemUI = items;
    auto& hair = ScreenPanel<CharacterCustomizationHairUI>(stack, "hair", "Cabelo", "Um corte para cada estilo.", true);
    hair.colorPicker = ColorPanel(hair);
    ui.CharacterCustomizationHairUI = hair;
    ui.CharacterCustomizationSkinUI =
        ScreenPanel<CharacterCustomizationSkinUI>(stack, "skin", "Pele", "Todos os tons são grátis.", true);
    auto& eyes =
        ScreenPanel<CharacterCustomizationEyeUI>(stack, "eyes", "Olhos", "Veja de perto a cor dos olhos.", false);
    eyes.colorPicker = ColorPanel(eyes);
    ui.CharacterCustomizationEyeUI = eyes;
    ui.CharacterCustomizationGenderUI =
        ScreenPanel<CharacterCustomizationGenderUI>(stack, "gender", "Gênero", "Homem ou mulher.", true);
}

void BuildConfirm(Widget card, CharacterCustomizationUI& ui) {
    card.Divider();
    // The price, both buttons and the indicator start hidden, and the UI holds a reference to
    // each, so it can show just those that suit the current choice.
    ui.priceLabel = card.Label("", Type::Title).Named("price").Align(kCenter).Tint(Colors().accent).Hidden();
    ui.PurchaseButton = card.Button("purchase", "Comprar", Look::Primary, "shopping_bag").Height(kTouchSize).Hidden();
    ui.SelectButton = card.Button("select", "Selecionar", Look::Secondary, "check").Height(kTouchSize).Hidden();
    Widget selected = card.Row("selected", 8.f).Height(kTouchSize).Align(kCenter);
    selected.Icon("check_circle").Tint(Colors().positive);
    selected.Label("Selecionado", Type::Strong).Tint(Colors().positive);
    ui.SelectedIndicator = selected.Hidden();
}

void BuildShopCanvas(CharacterCustomizationShopManager& shop) {
    const Widget canvas = Widget::Canvas("ClothesShop");
    Widget holder = canvas.Group("shop").Fill();
    holder.Add<ui::CanvasGroup>();
    auto& ui = holder.Add<CharacterCustomizationUI>();
    ui.shopManager = shop;

    // Behind the cards, over the whole screen: a drag anywhere else turns the avatar.
    Widget drag = holder.Panel("drag", kClear).Fill().Blocking();
    drag.Add<ShopDragArea>().rotateView = shop.rotateView;
    // Escape and the gamepad's back button leave as the top bar's arrow does.
    Widget screen = holder.Menu("content").OnCancel([] {
        // Without a GameUI, cancelling does nothing.
        if (GameUI::Instance) GameUI::Instance->DoBackAction();
    });

    // Moved by half the top bar's height, which centres the card in the room left below the bar
    // rather than on the whole screen.
    Widget left = screen.Card("categories").Width(536.f).Pin(kMiddleLeft, {48.f, -kTopBarHeight / 2.f});
    BuildCategories(left, ui);
    Widget right = screen.Card("detail").Width(368.f).Pin(kMiddleRight, {-48.f, -kTopBarHeight / 2.f});
    // The height is limited to what 720 leaves after the top bar and three margins. Taller
    // contents scroll inside the area BuildScreens makes, while the price and buttons, added
    // outside it, stay in view.
    right.MaxSize(368.f, 720.f - kTopBarHeight - 3.f * kMargin);
    BuildScreens(right, ui);
    BuildConfirm(right, ui);
    // One CanvasGroup on the holder hides the cards and the drag area together, so a closed shop
    // leaves no blocking panel over the menu.
    holder.As<ui::CanvasGroup>().SetShown(false);
}

}  // namespace

void AddClothesShop(const Showroom& showroom) {
    auto& shop = SceneObject::Create("ClothesShop").Add<CharacterCustomizationShopManager>();
    Assemble([&] {
        // Sets shop.rotateView, which BuildShopCanvas then hands to the drag area, so the order
        // matters.
        AddDressingCorner(shop, showroom);
        BuildShopCanvas(shop);
    });
}

}  // namespace content
