/*
 * Builds the splash, the loading screen, the main menu and the panel that asks for the player's
 * name. The splash makes its own two canvases and runs on timed tweens. The others are laid out on
 * a sheet they are given, store widgets in a controller's fields and end hidden, to be shown by
 * other code. Captions are written in Portuguese, and those passed through Translate also get a
 * component that carries a phrase's path.
 */
#include "content/shell/ShellPanels.h"

#include "art/sound/GameSounds.h"
#include "art/sound/Mixers.h"
#include "characters/selection/CharacterSelectorUI.h"
#include "content/media/MusicScreens.h"
#include "content/progression/ProgressionScreens.h"
#include "content/shell/Emblems.h"
#include "content/shell/ShellScenes.h"
#include "content/ui/Postcard.h"
#include "content/ui/RootScreens.h"
#include "content/vehicles/GarageScreens.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Tween.h"
#include "engine/ui/InputField.h"
#include "shell/flow/IntroController.h"
#include "shell/flow/LoadingScreen.h"
#include "shell/localisation/TranslateText.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/menu/WelcomeGameUI.h"
#include "shell/ui/UIButton.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

namespace {

// Given to the Intro canvas; the Splash canvas is made with the default order.
constexpr int kSplashOrder = kRootCanvasOrder + 10;

// Takes a label or a whole button alike, since the component goes on the object that holds the
// text, not necessarily on the widget passed in.
void Translate(Widget widget, std::string_view path) {
    widget.As<ui::Text>().object().Add<TranslateText>().path = path;
}

/// A taxi that crosses the foot of the splash while it lasts.
void AddPassingTaxi(Widget splash) {
    const Widget road = splash.Group("road");
    road.rect().SetAnchors(kBottomLeft, {1, Postcard::kRoadShare});
    // With no extra size the rectangle is exactly what its anchors span, so the taxi's anchors
    // below are shares of the road's width and height.
    road.rect().SetSizeDelta({});
    const Widget taxi = road.Picture("taxi", Postcard::Taxi()).Size(360, 75);
    taxi.rect().SetPivot({0.5f, 0});
    // Moves the taxi's centre to a share of the road's width, so the trip suits any screen. On a
    // road 1920 wide it runs from -384 to 2304, and as the taxi is 360 wide it is out of sight at
    // both ends.
    const auto drive = [rect = Ref(taxi.rect())](float across) { rect->SetAnchors({across, 0.42f}, {across, 0.42f}); };
    // Puts the taxi at its start before the tween takes its first step; otherwise it could show
    // for a moment at its default place.
    drive(-0.2f);
    Tween::Value(taxi.object(), -0.2f, 1.2f, IntroController::kSplashSeconds, drive).SetEase(Ease::Linear);
}

}  // namespace

void BuildSplash() {
    const Widget splash = Widget::Canvas("Splash");
    Postcard::AddBackdrop(splash, 0);
    AddPassingTaxi(splash);

    const Widget logo = AddLogo(splash, 120).Pin(kCenter, {0, 176});
    logo.As<ui::CanvasGroup>().SetAlpha(0);
    logo.As<Transform>().SetLocalScale(Vec3(0.92f));
    // The logo is opaque at 0.5 + 1.2 = 1.7 seconds, while its growth from 0.92 to full size goes
    // on until 3.5.
    Tween::Fade<ui::CanvasGroup>(logo, 1, 1.2f).SetDelay(0.5f);
    Tween::Scale(logo, 1.f, 3.f).SetDelay(0.5f).SetEase(Ease::OutCubic);

    // The curtain rises, and is down again just as the intro's overlay takes over.
    constexpr float kCurtainSeconds = 0.6f;
    // Added after the backdrop, the taxi and the logo so that it covers them. It clears in the
    // first 0.6 seconds, and the second fade ends exactly at kSplashSeconds; the two would overlap
    // if that were under 1.2.
    const Ref<ui::Image> curtain = splash.Panel("curtain", kBlack).Fill();
    Tween::Fade(curtain, 0, kCurtainSeconds);
    Tween::Fade(curtain, 1, kCurtainSeconds).SetDelay(IntroController::kSplashSeconds - kCurtainSeconds);

    const Widget intro = Widget::Canvas("Intro", kSplashOrder);
    intro.Panel("overlay", kBlack).Fill().Blocking().Add<ui::CanvasGroup>();
    // Added last, when the overlay and its canvas group are already in place.
    intro.Add<IntroController>();
}

void BuildLoadingScreen(Widget sheet) {
    const Widget screen = sheet.Group("loading").Fill().Blocking();
    screen.Add<ui::CanvasGroup>();
    auto& loading = screen.Add<LoadingScreen>();
    loading.background_image = Postcard::AddBackdrop(screen);
    // Stores functions, so a picture is asked for only when one of them is called. Each keeps its
    // own copy of view; a reference would outlive the loop variable.
    for (int view = 0; view < Postcard::Count(); ++view)
        loading.backgrounds.push_back([view] { return Postcard::Picture(view); });
    AddShade(screen, kBottom, 160, kBlack.WithAlpha(0.6f));

    const Widget content = screen.Hud("content");
    // A second group inside the screen's own, so that the logo and status can fade separately from
    // the backdrop.
    content.Add<ui::CanvasGroup>();
    AddLogo(content, 72).Pin(kTop, {0, -64});
    loading.version_label = content.Label("", Type::Caption).Named("version").Pin(kBottomLeft, {40, 40});
    const Widget status = content.Row("status").Pin(kBottomRight, {-40, 32});
    Translate(status.Label("Carregando…", Type::Heading), phrases::kLoading);
    loading.loading_icon = AddSpinner(status, 40);

    auto& music = screen.Add<AudioSource>();
    music.clip = art::GameSounds::MenuMusic();
    music.group = art::Mixers::MenuMusic();
    music.loop = true;
    screen.Hidden();
}

namespace {

void AddClothesShopButton(const Widget& row, MainMenu& menu) {
    const Widget shop = row.Button("clothes", "Loja de roupas", Look::Secondary).Grow();
    Translate(shop.OnClick(menu, &MainMenu::OpenLojaDeRoupas), phrases::kClothes);
}

}  // namespace

void BuildMainMenu(Widget sheet) {
    const Widget screen = sheet.Group("MainMenu").Fill();
    auto& menu = screen.Add<MainMenu>();
    menu.gameplayScene = kCityScene;
    // The column below starts at 56 and is 400 wide, so it ends at 456, inside the shade's 640.
    AddShade(screen, kMiddleLeft, 640, Colors().page.WithAlpha(0.85f));

    const Widget safe = screen.Menu("content").OnCancel(menu, &MainMenu::BackKey);
    const Widget column = safe.Column("options").Width(400).Pin(kMiddleLeft, {56, -16});
    AddLogo(column, 70);
    column.Spacer(24);
    const Widget play = column.Button("play", "Jogar", Look::Primary, "play_arrow").Height(80);
    // This chain ends on the child label, so the button itself is kept in `play` for the Translate
    // call.
    play.OnClick(menu, &MainMenu::StartGame).FocusFirst().Child("label").FontSize(28);
    Translate(play, phrases::kPlay);
    // The rest two by two, so that the column fits the shortest screens; side by side there is no room for icons.
    const Widget people = column.Row("people", 12.f).Height(64);
    const Widget character = people.Button("character", "Personagem", Look::Secondary).Grow();
    // The selector is looked up at the click, so the menu may be built before it, but it has to
    // exist by then.
    Translate(character.OnClick([] { CharacterSelectorUI::instance->Open(); }), phrases::kCharacter);
    AddClothesShopButton(people, menu);
    AddGarageMenuButtons(column, menu);
    const Widget more = column.Row("more", 12.f).Height(64);
    AddRewardsButton(more).Grow();
    const Widget settings = more.Button("settings", "Configurações", Look::Secondary).Grow();
    Translate(settings.OnClick([] { GameUI::Instance->OpenSettings(); }), phrases::kSettings);
    menu.version = safe.Label("", Type::Caption).Named("version").Pin(kBottomLeft, {56, kMargin});
    AddMiniMusicPlayer(safe);
    screen.Hidden();
}

void BuildNamePanel(Widget sheet) {
    const Widget screen = sheet.Modal("WelcomeGameUI");
    auto& naming = screen.Add<WelcomeGameUI>();
    const Widget panel = screen.Child("panel");

    const Widget heading = panel.Row("heading");
    heading.Emblem("badge", Colors().accent);
    const Widget words = heading.Column("words", 0).Grow();
    words.Label("Qual é o seu nome?", Type::Title);
    words.Label("É assim que a cidade vai te conhecer.").Tint(Colors().muted);

    const Widget entry = panel.Row("entry");
    naming.input_playername = entry.Field("name", "Seu nome", WelcomeGameUI::kLongestName).Grow();
    // Submitting the field and pressing the confirm button both end in SetPlayerName. The
    // submitted string is dropped because that method is called without arguments.
    naming.input_playername->onSubmit.Connect(naming, [&naming](const std::string&) { naming.SetPlayerName(); });
    entry.Button("randomize", "Sortear", Look::Secondary, "casino").OnClick(naming, &WelcomeGameUI::RandomizeName);
    // The 2 is written into the sentence, whereas the longest length comes from kLongestName. If
    // the shortest length changes, this text must change with it.
    naming.shortNameAdvise =
        panel.Label("Use pelo menos 2 caracteres.", Type::Caption).Named("ShortName").Tint(Colors().danger).Hidden();
    naming.confirmButton = panel.Button("confirm", "Confirmar", Look::Primary, "check")
                               .OnClick(naming, &WelcomeGameUI::SetPlayerName)
                               .FocusFirst();
    screen.Hidden();
}

}  // namespace content
