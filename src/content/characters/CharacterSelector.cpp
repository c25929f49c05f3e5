/*
 * Builds the character selection of the main menu in two halves that are set up separately: a
 * screen in the root UI and a stage in the showroom. The screen's buttons call straight into the
 * CharacterSelectorUI on its holder. The stage places the menu's avatar beside the car and a booth
 * with a close-up camera elsewhere in the hall. While that close-up is on, the showroom's own
 * camera is off.
 */
#include "content/characters/CharacterSelector.h"

#include "characters/appearance/ClothesShop.h"
#include "characters/selection/CharacterSelectorScene.h"
#include "characters/selection/CharacterSelectorUI.h"
#include "content/characters/Wardrobe.h"
#include "content/ui/RootScreens.h"
#include "content/ui/Widget.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "shell/settings/CameraObject.h"

namespace content {

using namespace engine;
using namespace KorvelStudios;

namespace {

// The accent bar along the button's bottom edge is a child with a CanvasGroup of its own, so it
// can be shown or hidden without touching the label or icon.
Widget GenderButton(Widget row, std::string name, std::string_view text, const char* icon) {
    Widget button = row.Button(std::move(name), text, Look::Secondary, icon).Grow();
    button.Panel("ison", Colors().accent, 2.f).Dock(kBottom, 4.f, {16.f, 0.f}).As<ui::CanvasGroup>();
    return button;
}

void BuildScreen(Widget sheet) {
    using Screen = CharacterSelectorUI;
    Widget holder = sheet.Group("CharacterSelector").Fill();
    auto& selector = holder.Add<Screen>();
    Widget screen = holder.Menu("screen").OnCancel(selector, &Screen::Close);
    Widget card = screen.Card("card").Width(400.f).Pin(kMiddleLeft, {48.f, 0.f});
    card.Label("Personagem", Type::Title);
    card.Label("Escolha o gênero e quem dirige os seus carros. As roupas ficam na Loja de roupas.", Type::Caption);

    Widget genders = card.Row("genders");
    selector.maleButton = GenderButton(genders, "male", "Homem", "male").OnClick(selector, &Screen::SwitchToMale);
    selector.femaleButton =
        GenderButton(genders, "female", "Mulher", "female").OnClick(selector, &Screen::SwitchToFemale);

    Widget paging = card.Row("paging");
    paging.IconButton("previous", "chevron_left").OnClick(selector, &Screen::PreviousCharacter);
    paging.Label("Trocar visual", Type::Strong).Align(kCenter).Grow();
    paging.IconButton("next", "chevron_right").OnClick(selector, &Screen::NextCharacter).FocusFirst();
    card.Divider();

    // This button and the "selected" row below are both kTouchSize high, so one can take the
    // other's place without changing the card's height.
    selector.selectButton = card.Button("select", "Selecionar", Look::Primary, "check")
                                .Height(kTouchSize)
                                .OnClick(selector, &Screen::SelectCharacter);
    Widget selected = card.Row("selected", 8.f).Height(kTouchSize).Align(kCenter);
    selected.Icon("check_circle").Tint(Colors().positive);
    selected.Label("Selecionado", Type::Strong).Tint(Colors().positive);
    selector.selectedIndicator = selected;
    selector.exitButton =
        card.Button("back", "Voltar", Look::Secondary, "arrow_back").OnClick(selector, &Screen::Close);
    // Only the menu under the holder is hidden. The selector component sits on the holder itself,
    // outside the panel it is given.
    selector.panel = screen.Hidden();
}

}  // namespace

void RegisterCharacterSelector() {
    AddRootScreen(Sheet::Menus, BuildScreen);
}

void AddCharacterStage(const Showroom& showroom) {
    // Laid out as the showroom's camera sees it: right of the car, a little nearer, and turned towards the viewer.
    const Vec3 stand = showroom.stand->Position();
    // Flattened, so that the camera's height does not tilt the avatar. In this frame x runs to the
    // viewer's right and z away from him, which makes the -0.9 below a step nearer.
    const Quat view = LookRotation(Flat(stand - showroom.camera->transform().Position()));
    auto& avatar = SceneObject::Create("MenuAvatar").Add<PlayerCharacterMenuSpawner>();
    avatar.transform().SetPose(stand + view * Vec3(1.95f, 0.f, -0.9f), view);
    // The avatar's object faces the way the camera looks, so its spot is turned by 180 degrees to
    // face the viewer and 20 more to stand at a slight angle.
    avatar.spawnPoint = avatar.object().AddChild("Spot", kZero, Euler(0.f, 200.f, 0.f)).transform();
    avatar.maleModel = WardrobeAvatar(false);
    avatar.femaleModel = WardrobeAvatar(true);

    // Right of and behind the menu's camera, out of its sight, with the same close-up on whoever is tried.
    constexpr Vec3 kBooth{7.4f, 0.f, -8.2f};
    SceneObject& stage = SceneObject::Create("CharacterStage");
    stage.transform().SetPose(stand + kBooth, Euler(0.f, -90.f, 0.f));

    // Stands 3.7 behind the spot and looks along the stage's forward axis; the spot's 200 degrees
    // turn the candidate to face it.
    SceneObject& closeUp = stage.AddChild("CloseUp", {-0.55f, 1.25f, -3.7f}, Euler(5.f, 0.f, 0.f));
    closeUp.SetTag(Camera::kMainTag);
    const Ref<Camera> wide = showroom.camera->GetInChildren<Camera>();
    auto& camera = closeUp.Add<Camera>();
    camera.fieldOfView = 36.f;
    // The same background as the showroom's camera, so that cutting between the two does not
    // change the surroundings.
    camera.background = wide->background;
    camera.backgroundColor = wide->backgroundColor;
    closeUp.Add<CameraObject>();
    // CutFrom uses this reference as soon as it is enabled, so it has to be set before that
    // happens.
    closeUp.Add<CutFrom>().other = wide;

    // The hall is lit from above, for cars. A face needs light from the front.
    auto& fill = closeUp.AddChild("FaceLight", {-0.3f, 0.7f, 2.f}).Add<Light>();
    // The light is a child of the close-up, so it is on only while that object is and does not
    // brighten the showroom otherwise.
    fill.color = Color::Hex(0xFFEEDD);
    fill.range = 6.f;
    fill.intensity = 1.1f;

    auto& scene = stage.Add<CharacterSelectorScene>();
    // The scene component sits on the stage, outside the close-up it is given, so switching the
    // close-up off does not switch off the component.
    scene.selectorParent = closeUp;
    scene.spawnPoint = stage.AddChild("Spot", kZero, Euler(0.f, 200.f, 0.f)).transform();
}

}  // namespace content
