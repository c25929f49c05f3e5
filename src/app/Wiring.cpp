/*
 * Joins the hooks that lower layers raise to the managers and screens that carry them out, so that
 * those layers need not include the code above them. The small functions each cover one area, and
 * ConnectHooks calls them in a fixed order, which is also the order in which a shared hook reaches
 * its listeners. Most handlers hold no object: they look up a static instance or a component at
 * the moment of the call and do nothing, or answer false, when it is absent. That lets the
 * connections be made before the first scene exists and stay valid as scenes come and go.
 */
#include "app/Wiring.h"

#include "characters/Hooks.h"
#include "characters/appearance/ClothesShop.h"
#include "characters/driving/DriverCharacterManager.h"
#include "characters/first_person/CharacterManager.h"
#include "characters/seated/SteeringWheelManager.h"
#include "characters/walker/CharacterUI.h"
#include "engine/ui/Canvas.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/jobs/JobsUI.h"
#include "jobs_world/map/GameMap.h"
#include "jobs_world/map/MapUI.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/tutorials/TutorialUI.h"
#include "kits/traffic/TrafficSystem.h"
#include "media_tools/music/MusicPlayerManager.h"
#include "media_tools/music/MusicPlayerUI.h"
#include "media_tools/photo/PhotoModeManager.h"
#include "places/Hooks.h"
#include "player_vehicles/Hooks.h"
#include "player_vehicles/equipment/VehicleDoors.h"
#include "player_vehicles/equipment/VehicleLightsManager.h"
#include "player_vehicles/fuel/FuelEmptyUI.h"
#include "player_vehicles/fuel/FuelStationUI.h"
#include "player_vehicles/garage/AluguelDeVeiculosPopup.h"
#include "player_vehicles/garage/CarRewardLevelUI.h"
#include "player_vehicles/garage/MainMenuVehicleSpawner.h"
#include "player_vehicles/garage/VehicleGarageUI.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "player_vehicles/garage/VehicleShopUI.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "player_vehicles/player_car/VehicleUI.h"
#include "player_vehicles/wash/CarWashUI.h"
#include "player_vehicles/wash/VehicleDirtSystem.h"
#include "progression/daily/DailyRewardsUI.h"
#include "progression/stats/PlayerPerfilUI.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/Hooks.h"
#include "shell/flow/SceneHandler.h"
#include "shell/ui/UIEffects.h"
#include "vehicle/Hooks.h"
#include "vehicle/body/CarController.h"
#include "vehicle/player/PlayerController.h"

using namespace KorvelStudios;

namespace app {
namespace {

// The owner passed with the listeners below. They belong to no scene object, so a change of scene
// must not end them.
const engine::Owner forever = engine::Owner::Forever();

/// The vehicle simulation and what follows a car.
void ConnectVehicles() {
    using namespace Vantor;
    // Goes through the car that raised the command, not through a global player car, so a command
    // from one car cannot switch the lights of another. A car without the component ignores it.
    VehicleHooks::OnTurnsCommand.Connect(forever, [](CarController& car, TurnsStates state) {
        if (const auto lights = car.object().Get<VehicleLightsManager>()) lights->TurnsEnable(state);
    });
    // Unlike the turn signals, this command carries no state: the lights manager of the car
    // decides what to switch to.
    VehicleHooks::OnMainLightsCommand.Connect(forever, [](CarController& car) {
        if (const auto lights = car.object().Get<VehicleLightsManager>()) lights->SwitchMainLights();
    });
    VehicleHooks::OnTrunkCommand.Connect(forever, [](CarController& car) {
        if (const auto doors = car.object().Get<VehicleDoors>()) doors->SetOpenTrunk();
    });
}

/// The garage and the player's car.
void ConnectPlayerVehicles() {
    ShellHooks::AddVehicleToGarage.Connect(VehicleManager::AddNewVehicleToData);
    ShellHooks::GarageHoldsKnownVehicle.Connect(VehicleManager::HoldsKnownVehicle);
    ShellHooks::SpawnShowcaseVehicle.Connect([] {
        // The spawner may not exist in the current scene, and then the request is dropped without
        // an error.
        if (MainMenuVehicleSpawner::Instance) MainMenuVehicleSpawner::Instance->SpawnVehicle();
    });
    // Clears the car's half of the remembered poses. ConnectCharacters clears the walker's half on
    // the same hook, so both must stay connected for a full reset.
    ShellHooks::ForgetPlayerPoses.Connect(forever, [] { PlayerCarManager::playerCarState.Reset(); });
    // The walker's Save is connected earlier, in ConnectCharacters, so on this hook the walker is
    // recorded before the car.
    ShellHooks::RecordPlayerPoses.Connect(forever, PlayerCarManager::Save);
    ShellHooks::ResetPlayerVehicle.Connect(PlayerCarManager::ResetPlayerVehiclePosition);
    PlacesHooks::IsPlayerInVehicle.Connect(PlayerCarManager::IsPlayerInVehicle);
}

/// The garage, the shop, rentals and the free vehicles.
void ConnectGarage() {
    ShellHooks::CheckRental.Connect([] {
        if (AluguelDeVeiculosPopup::Instance) AluguelDeVeiculosPopup::Instance->CheckAluguel();
    });
    // Hiding needs an existing screen, so it does nothing when there is none. Showing goes through
    // a static function and needs no instance here.
    ShellHooks::ShowLevelRewardVehicles.Connect([](bool shown) {
        if (!shown && CarRewardLevelUI::instance) CarRewardLevelUI::instance->Close();
        if (shown) CarRewardLevelUI::ShowRewardUI();
    });
    // The screens outlive the scenes whose cars they show.
    ShellHooks::CloseTopBarScreens.Connect(forever, [] {
        // The reward screen is closed whenever it exists, whereas the garage and the shop are
        // closed only while open. Keep that difference in mind when adding a screen here.
        if (CarRewardLevelUI::instance) CarRewardLevelUI::instance->Close();
        if (VehicleGarageUI::instance && VehicleGarageUI::instance->isOpen) VehicleGarageUI::instance->Close();
        if (VehicleShopUI::instance && VehicleShopUI::instance->isOpen) VehicleShopUI::instance->Close();
    });
    // Resets the walker's state and leaves the car's alone, unlike ForgetPlayerPoses, which resets
    // both.
    PlayerVehicleHooks::ForgetWalkerPose.Connect(forever, [] { CharacterManager::playerState.Reset(); });
    // A steering-wheel model that the workshop shows or fits becomes the one the car turns and the hands hold.
    PlayerVehicleHooks::OnPartShown.Connect(forever, [](engine::SceneObject& part) {
        // The part is somewhere below its car in the hierarchy, so the search goes upwards. A part
        // that is shown outside a car has no controller above it and is ignored.
        const auto car = part.GetInParent<Vantor::CarController>();
        if (!car) return;
        // Inactive objects are searched too. Otherwise a manager that is switched off while the
        // part changes would be missed and keep pointing at the earlier wheel.
        if (const auto wheels = car->object().GetInChildren<SteeringWheelManager>(engine::Inactive::Include))
            wheels->SetSteerTransform(part.transform());
    });
}

/// The walkers.
void ConnectCharacters() {
    ShellHooks::ForgetPlayerPoses.Connect(forever, [] { CharacterManager::playerState.Reset(); });
    ShellHooks::RecordPlayerPoses.Connect(forever, CharacterManager::Save);
    // The hook says hidden, so true calls Hide and false calls UnHide. Other HUD listeners must
    // read the flag the same way round.
    ShellHooks::SetHudsHidden.Connect(forever,
                                      [](bool hidden) { hidden ? CharacterUI::Hide() : CharacterUI::UnHide(); });
    ShellHooks::FadeHuds.Connect(forever, CharacterUI::Fade);
    PlacesHooks::IsLocalCharacter.Connect([](const engine::SceneObject& object) {
        const auto walker = CharacterManager::Walker();
        // Compares addresses, so only the very object of the current walker matches, not another
        // character that looks the same. With no walker the answer is false.
        return walker && &walker->object() == &object;
    });
}

/// The clothes shop over the main menu.
void ConnectClothesShop() {
    // The conversion makes the answer a plain yes or no, rather than handing the instance itself
    // to the shell.
    ShellHooks::HasClothesShop.Connect([] { return bool(CharacterCustomizationShopManager::Instance); });
    ShellHooks::ShowClothesShop.Connect([](bool shown) {
        if (CharacterCustomizationShopManager::Instance)
            CharacterCustomizationShopManager::Instance->SetShopEnabled(shown);
    });
}

/// The walker's double at the wheel of the car he gets into.
void ConnectDriver() {
    using Vantor::VehicleController;
    // The seat manager is looked for among the children of the vehicle being entered. A vehicle
    // without one simply shows no double.
    CharacterHooks::SpawnDriver.Connect([](VehicleController& vehicle, PlayerCharacter& character) {
        if (const auto seat = vehicle.object().GetInChildren<DriverCharacterManager>()) seat->SpawnDriver(character);
    });
    // Finds the seat again from the vehicle instead of remembering the one used for spawning, so
    // nothing can go stale between getting in and getting out.
    CharacterHooks::DestroyDriver.Connect([](VehicleController& vehicle) {
        if (const auto seat = vehicle.object().GetInChildren<DriverCharacterManager>()) seat->DestroyDriver();
    });
}

/// The map and the GPS.
void ConnectMap() {
    using Game::Map::GameMap, Game::Map::MapUI;
    // The map counts as present only when both the world's map and its screen exist, since either
    // one alone is not enough to open it.
    ShellHooks::HasMap.Connect([] { return GameMap::instance && MapUI::instance; });
    ShellHooks::OpenMap.Connect([] {
        if (MapUI::instance) MapUI::instance->Open();
    });
    ShellHooks::StartMapPreview.Connect([] { MapUI::OnPreviewMap(true); });
    ShellHooks::StopMapCamera.Connect([] { GameMap::SetCameraMapEnabled(false); });
    // Many screens answer this same hook, each for itself. A new full-screen panel needs its own
    // connection, or the shell will not hear of it.
    ShellHooks::IsFullScreenPanelOpen.Connect([] { return MapUI::instance && MapUI::instance->isOpen; });
    // Garage screens are connected to this hook earlier, so they close before the map does.
    ShellHooks::CloseTopBarScreens.Connect(forever, [] {
        if (MapUI::instance) MapUI::instance->Close();
    });
}

/// Traffic, day and night, and the world's limits.
void ConnectWorld() {
    SkyDomeManager::SetTrafficLights.Connect(forever, [](bool night) {
        // Night is passed on as it comes, and a scene without traffic skips it.
        if (kits::TrafficSystem::Instance) kits::TrafficSystem::Instance->SetNight(night);
    });
}

/// The in-car buttons and the fuel screens.
void ConnectCarScreens() {
    ShellHooks::SetHudsHidden.Connect(forever, [](bool hidden) {
        // Both branches of the choice use the instance, so the check in front covers Hide and
        // UnHide alike.
        if (VehicleUI::Instance) hidden ? VehicleUI::Instance->Hide() : VehicleUI::Instance->UnHide();
    });
    ShellHooks::FadeHuds.Connect(forever, VehicleUI::Fade);
    // A second listener on the same hook, for the canvases that the player's controller lists.
    // They are separate from the VehicleUI buttons handled above.
    ShellHooks::SetHudsHidden.Connect(forever, [](bool hidden) {
        if (!Vantor::PlayerController::Instance) return;
        // Entries of the list can be empty, so each is tested before use. The flag is turned round
        // because SetShown wants the opposite of hidden: hidden true becomes SetShown(false).
        for (const auto& canvas : Vantor::PlayerController::Instance->HudCanvases)
            if (canvas) canvas->SetShown(!hidden);
    });
    // The gradual counterpart of the listener above. It gets shown rather than hidden, so the flag
    // is passed on without being turned round.
    ShellHooks::FadeHuds.Connect(forever, [](bool shown, float seconds) {
        if (!Vantor::PlayerController::Instance) return;
        for (const auto& canvas : Vantor::PlayerController::Instance->HudCanvases)
            if (canvas) UIEffects::Fade(canvas, shown, seconds, true);
    });

    ShellHooks::IsFullScreenPanelOpen.Connect(
        [] { return FuelStationUI::instance && FuelStationUI::instance->isOpen; });
    // Connected as a hook so that other layers can close the alerts, and the scene listener below
    // uses it too.
    PlayerVehicleHooks::CloseFuelAlerts.Connect(forever, [] {
        if (FuelEmptyUI::instance) FuelEmptyUI::instance->CloseAlerts();
    });
    // The screens outlive the scene whose car and station they were about.
    ShellHooks::CloseGameplayPanels.Connect(forever, [] {
        if (FuelStationUI::instance) FuelStationUI::instance->Exit();
    });
    // Runs once a scene has finished loading. Alerts and the enter button may still reflect the
    // previous scene, so both are cleared before the player acts on them.
    SceneHandler::OnFinishLoadScene.Connect(forever, [] {
        PlayerVehicleHooks::CloseFuelAlerts();
        if (FuelStationUI::instance) FuelStationUI::instance->SetEnabledEnterButton(false);
    });
}

/// The dust on the player's car.
void ConnectWash() {
    // Looks up the car afresh at each call, because the player can change cars. It gives null both
    // when there is no car and when the car has no dirt system.
    const auto dirt = [] {
        const engine::Ref<engine::SceneObject> car = PlayerCarManager::player_targetVehicle.gameObject();
        return car ? car->Get<VehicleDirtSystem>() : nullptr;
    };
    // The lookup is captured by copy, since this handler outlives the function that declares it
    // and a reference would dangle. An empty answer means there is nothing to measure, which
    // differs from 0, a car that has no dust.
    ShellHooks::PlayerVehicleDust.Connect([dirt]() -> std::optional<float> {
        if (const auto system = dirt()) return system->dirtPercent();
        return std::nullopt;
    });
    ShellHooks::CleanPlayerVehicle.Connect([dirt] {
        if (const auto system = dirt()) system->CleanNow();
    });
    ShellHooks::IsFullScreenPanelOpen.Connect([] { return CarWashUI::instance && CarWashUI::instance->isOpen; });
    // The screen outlives the scene whose bay it was about.
    ShellHooks::CloseGameplayPanels.Connect(forever, [] {
        // Close is called only while the screen is open, whereas the fuel screen above gets Exit
        // whenever it exists.
        if (CarWashUI::instance && CarWashUI::instance->isOpen) CarWashUI::instance->Close();
    });
}

/// The job loop, its checkpoints and its screens.
void ConnectJobs() {
    PlacesHooks::IsWorking.Connect(JobsManager::IsWorking);
    PlacesHooks::CancelCurrentJob.Connect(JobsManager::CancelCurrentJob);
    // The taxi job is asked first, and the return keeps the delivery job from handling the same
    // checkpoint as well. With neither at work, the checkpoint is ignored.
    PlacesHooks::OnCheckpoint.Connect([](CheckpointJob& checkpoint) {
        if (const auto taxi = TaxiJobManager::Instance(); taxi && taxi->IsWorking())
            return taxi->OnCheckpoint(checkpoint);
        if (const auto& delivery = DeliveryJobManager::Instance; delivery && delivery->IsWorking())
            delivery->OnCheckpoint(checkpoint);
    });

    ShellHooks::IsJobRunning.Connect(JobsManager::IsWorking);
    // The job's gameplay display is switched back on before the cancellation. The places' own
    // cancel hook skips that step and goes straight to JobsManager.
    ShellHooks::CancelCurrentJob.Connect([] {
        JobsUI::SetGameplayShowOrHide(true);
        JobsManager::CancelCurrentJob();
    });
    ShellHooks::HasNewJob.Connect([] { return GameplayTabletApps::HasNewJobAvaliable; });
    // The mark is a static flag that stays set until the shell clears it here. Reading it through
    // HasNewJob does not change it.
    ShellHooks::ClearNewJobMark.Connect([] { GameplayTabletApps::HasNewJobAvaliable = false; });
    ShellHooks::IsFullScreenPanelOpen.Connect(GameplayTabletApps::IsShowing);
    ShellHooks::IsFullScreenPanelOpen.Connect(TaxiJobUIManager::isOverlayUI);
    ShellHooks::IsFullScreenPanelOpen.Connect(DeliveryJobUIManager::IsOverlayUI);
    // SetGameplayShowOrHide takes true for shown, hence the negation.
    ShellHooks::SetHudsHidden.Connect(forever, [](bool hidden) { JobsUI::SetGameplayShowOrHide(!hidden); });
    // The job panel, the tablet and the tutorial are connected in this order and so close in this
    // order.
    ShellHooks::CloseGameplayPanels.Connect(forever, JobsUI::CloseJobUI);
    ShellHooks::CloseGameplayPanels.Connect(forever, GameplayTabletApps::CloseTablet);
    ShellHooks::CloseGameplayPanels.Connect(forever, TutorialUI::CloseIfOpen);
}

/// The music player: its panel, and pausing it when play stops.
void ConnectMusic() {
    using KorvelStudios::MusicPlayer::MusicPlayerUI;
    ShellHooks::PauseMusic.Connect(MusicPlayerManager::PauseMusic);
    ShellHooks::OpenMusicPlaylist.Connect([] {
        if (MusicPlayerUI::instance) MusicPlayerUI::instance->Open();
    });
    ShellHooks::IsFullScreenPanelOpen.Connect(
        [] { return MusicPlayerUI::instance && MusicPlayerUI::instance->isOpen; });
    // Closing the panels shuts only the player's screen. Pausing the music is a separate hook.
    ShellHooks::CloseGameplayPanels.Connect(forever, [] {
        if (MusicPlayerUI::instance && MusicPlayerUI::instance->isOpen) MusicPlayerUI::instance->Close();
    });
}

/// Photo mode, from the pause screen.
void ConnectPhotoMode() {
    ShellHooks::EnablePhotoMode.Connect(PhotoModeManager::EnablePhotoMode);
    ShellHooks::IsFullScreenPanelOpen.Connect([] { return PhotoModeUI::instance && PhotoModeUI::instance->isOpen; });
}

/// Statistics, the profile panel and the rewards.
void ConnectProgression() {
    ShellHooks::BookSpending.Connect(PlayerStatsManager::BookSpending);
    ShellHooks::BookProfit.Connect(PlayerStatsManager::BookProfit);
    ShellHooks::OpenPlayerProfile.Connect(PlayerPerfilUI::OpenPlayerPerfilPanel);
    ShellHooks::IsFullScreenPanelOpen.Connect(PlayerPerfilUI::IsShowing);
    ShellHooks::ShowDailyRewards.Connect(DailyRewardsUIManager::ShowFromMenu);
}

/// The energy company's screens and its poles.
void ConnectEnergy() {
    using namespace KorvelStudios::Gameplay::GameJob::Energia;
    ShellHooks::IsFullScreenPanelOpen.Connect(EnergiaJobUIManager::isOverlayUI);
    ShellHooks::CloseGameplayPanels.Connect(forever, EnergiaJobUIManager::CloseAll_IfAny);
    // The sky raises this event and the poles react to it. It is wired here, with the other energy
    // code, and not in ConnectWorld.
    SkyDomeManager::UpdatePoleLamps.Connect(forever, EnergiaPosteObject::UpdateDayTime);
}

}  // namespace

// Moving a call changes the order for every hook that several areas share. SetHudsHidden, for
// example, reaches the walker's buttons, then the car's, then the jobs' display, while
// CloseGameplayPanels goes from fuel to wash, jobs, music and energy.
void ConnectHooks() {
    // The listeners of a hook run in this order.
    ConnectVehicles();
    ConnectCharacters();
    ConnectClothesShop();
    ConnectDriver();
    ConnectPlayerVehicles();
    ConnectGarage();
    ConnectMap();
    ConnectWorld();
    ConnectCarScreens();
    ConnectWash();
    ConnectJobs();
    ConnectMusic();
    ConnectPhotoMode();
    ConnectProgression();
    ConnectEnergy();
}

}  // namespace app
