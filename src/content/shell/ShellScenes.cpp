/*
 * Puts together the shell's scenes and the services that outlive them. RegisterShell hands the
 * engine a builder for each scene, queues the shell's screens on the sheets of the root UI and
 * connects account, leaderboard and adverts; the builders do their work later, when they are
 * called. BuildRootUiScene then turns the queued screens into widgets and hands their components
 * to GameUI. The scene helpers all go through AddPersistentServices, so a scene has its services
 * whichever one is opened first.
 */
#include "content/shell/ShellScenes.h"

#include "art/sound/GameSounds.h"
#include "art/sound/Mixers.h"
#include "content/shell/Placards.h"
#include "content/shell/ShellPanels.h"
#include "content/ui/Postcard.h"
#include "content/ui/RootScreens.h"
#include "content/ui/ShellScreens.h"
#include "content/vehicles/GarageScenes.h"
#include "content/vehicles/Showroom.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"
#include "engine/render/PostVolume.h"
#include "kits/account/LocalAccount.h"
#include "kits/adverts/AdvertService.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "media_tools/photo/PhotoModeManager.h"
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"
#include "shell/adverts/AdManager.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/LoadingScreen.h"
#include "shell/flow/MenuMusic.h"
#include "shell/flow/SceneHandler.h"
#include "shell/localisation/TranslatorDatabase.h"
#include "shell/localisation/TranslatorHandler.h"
#include "shell/menu/GameUI.h"
#include "shell/menu/GameplayUI.h"
#include "shell/menu/MainMenu.h"
#include "shell/menu/WelcomeGameUI.h"
#include "shell/network/CloudClock.h"
#include "shell/network/InternetStatus.h"
#include "shell/network/LocalServices.h"
#include "shell/network/ServiceSettings.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/settings/AudioSettingsManager.h"
#include "shell/settings/ControllerSettignsManager.h"
#include "shell/settings/GraphicsSettingsManager.h"
#include "shell/settings/GraphicsWarmUp.h"
#include "shell/settings/PostProcessObject.h"
#include "shell/social/SocialGame.h"
#include "shell/ui/GameSettignsUIManager.h"
#include "shell/ui/PauseGameScreen.h"
#include "shell/ui/UIDialog.h"
#include "shell/ui/UITopBar.h"

using namespace engine;
using namespace KorvelStudios;

namespace content {

namespace {

// Gives the component an object of its own and returns the component, so that the caller can go on
// to set its fields.
template <class Service>
Service& AddService(std::string name) {
    return SceneObject::Create(std::move(name)).Add<Service>();
}

// The file is parsed on the first call and kept in a static, so CheckShellData and the registered
// asset share one reading. The check goes by phrases::kAll: a new label's path must be added to
// that list too, or its absence from the file goes unnoticed here.
const TranslatorDatabase& Phrases() {
    static const TranslatorDatabase phrases = [] {
        const DataNode file = DataFile::Load("shell/translations.json");
        auto read = file.As<TranslatorDatabase>();
        file["phrases"].RequireKeys(phrases::kAll, "a phrase for a label of the menus");
        return read;
    }();
    return phrases;
}

// The splash does without AddSceneBasics, and so without a GameScene; that is why the graphics
// settings get an object of their own here.
void BuildStartupScene() {
    AddPersistentServices();
    AddService<GraphicsSettingsManager>("GraphicsSettings");
    BuildSplash();
}

void BuildMainMenuScene() {
    AddSceneBasics(GameStateType::menu);
    // The showroom comes first because its stand carries the vehicle spawner and the
    // AddMenuCharacters hook takes it as its argument.
    const Showroom showroom = BuildShowroom();
    showroom.stand->object().Add<MainMenuVehicleSpawner>();
    AddMenuCharacters(showroom);
    BuildLevelRewardStand();

    auto& music = AddService<AudioSource>("MenuMusic");
    music.clip = art::GameSounds::MenuMusic();
    music.group = art::Mixers::MenuMusic();
    music.loop = music.playOnEnable = true;
    music.object().Add<MenuMusic>();
}

void BuildRootUiScene() {
    const Widget root = Widget::Canvas("GameUI", kRootCanvasOrder);
    auto& gameUi = root.Add<GameUI>();
    BuildRootScreens(root);
    // These assignments must follow BuildRootScreens. Until the sheets are built, root carries
    // just its canvas and GameUI, and there are no screens to connect.
    gameUi.menu = root;
    gameUi.topBar = root;
    gameUi.dialog = root;
    gameUi.loadingScreen = root;
    gameUi.welcomeGameUI = root;
    gameUi.gameplay = root;
    gameUi.pauseGameScreen = root;
    gameUi.gameSettigns = root;
    gameUi.musicPlayerUI = root.As<MusicPlayer::MusicPlayerUI>();
    gameUi.photoModeUI = root.As<PhotoModeUI>();
}

void ConnectServices() {
    const ServiceSettings& settings = ServiceSettings::Current();
    ServeLocalServices();
    kits::AccountService::Use(std::make_unique<kits::LocalAccount>(settings.accountFolder));
    // The time scope is dropped, so the same board opens for each scope; `closed` is passed on for
    // the board to report back.
    kits::AccountService::LeaderboardScreen.Connect(
        [](kits::AccountService::TimeScope, std::function<void()> closed) { ShowLeaderboards(std::move(closed)); });
    if (settings.adverts) kits::AdvertService::Use(MakePlacardAdverts());
}

}  // namespace

void RegisterShell() {
    Scenes::Register(kStartupScene, BuildStartupScene);
    Scenes::Register(GameScene::mainMenuGameScene, BuildMainMenuScene);
    Scenes::Register(GameScene::scene_game_main_codes, [] { AddService<InternetStatus>("InternetStatus"); });
    Scenes::Register(GameScene::scene_game_ui, BuildRootUiScene);

    RegisterShellScreens();
    AddRootScreen(Sheet::Hud, BuildGameplayHud);
    AddRootScreen(Sheet::Menus, BuildMainMenu);
    // Order matters within Popups: the level-up popup is added last of these four and so is drawn
    // over the name, welcome and conflict screens.
    AddRootScreen(Sheet::Popups, BuildNamePanel);
    AddRootScreen(Sheet::Popups, BuildWelcomeScreen);
    AddRootScreen(Sheet::Popups, BuildConflictScreen);
    AddRootScreen(Sheet::Popups, BuildLevelUpPopup);
    AddRootScreen(Sheet::Loading, BuildLoadingScreen);

    // The lambda returns by value, so the asset gets its own copy of the phrases and the static
    // one stays as it was read.
    Assets::Register<TranslatorDatabase>(TranslatorDatabase::kAssetName, [] { return Phrases(); });
    ConnectServices();
}

void CheckShellData() {
    // Called for its side effect: counting the views loads and checks their file.
    Postcard::Count();
    (void)Phrases();
    CheckPlacards();
}

void AddPersistentServices() {
    // SceneHandler stands for the whole group. If its instance is set, the other services are
    // taken to exist as well, so none of them is made twice.
    if (SceneHandler::instance) return;
    Assemble([] {
        AddService<SceneHandler>("SceneHandler");
        AddService<Settings::GameSettings>("GameSettings");
        AddService<ControllerSettignsManager>("ControlsSettings");
        auto& audio = AddService<AudioSettingsManager>("AudioSettings");
        audio.vehicleMixer = art::Mixers::Vehicle();
        audio.gameMixer = art::Mixers::Game();
        AddService<TranslatorHandler>("Translator");
        AddService<CloudClock>("CloudClock").cloudClockConfigurationList = {{.name = "World time"}};
        AddService<GameDataHandle>("GameData");
        AddService<AdManager>("AdManager");
        AddService<SocialGame>("SocialGame");
        AddService<MusicPlayerManager>("MusicPlayer");
    });
}

// The persistent services are added before the GameScene, so that they are there when a scene is
// opened directly.
void AddSceneBasics(GameStateType type) {
    AddPersistentServices();
    SceneObject& scene = SceneObject::Create("GameScene");
    scene.Add<GameScene>().GameStateType = type;
    scene.Add<GraphicsSettingsManager>();
    scene.Add<PostVolume>();
    scene.Add<PostProcessObject>();
}

void AddGameplayBasics() {
    AddSceneBasics(GameStateType::gameplay);
    AddService<GraphicsWarmUp>("GraphicsWarmUp");
}

void AddNeutralSceneBasics() {
    AddSceneBasics(GameStateType::None);
}

}  // namespace content
