/*
 * Checks the link between the player and his car: where the car stands after a reload, who sits in
 * it, which car is the current target, and how it is put back on its wheels. Two records matter
 * throughout: playerOwnVehicle is the car from the garage, while player_targetVehicle follows the
 * one last entered and falls back to the own car. The tests call the static manager directly and
 * read its state after time has been played. Loading again rebuilds the street from the saved
 * profile.
 */
#include "player_vehicles/garage/VehicleData.h"
#include "player_vehicles/garage/VehicleDataManager.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/Hooks.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/profile/GameMain.h"
#include "support/PlayerStreet.h"

using namespace engine;
using namespace KorvelStudios;
using Cars = PlayerCarManager;

namespace {

struct PlayersCar : test::PlayerStreet {
    static SceneObject& SpawnAnotherCar() {
        // It takes the uid of the own car, so the street must be loaded first. The distance of 20
        // keeps the two cars apart.
        return *VehicleManager::SpawnNewVehicle_By_UID(Cars::playerOwnVehicle.vehicleData->uid, kRight * 20.f,
                                                       kIdentity);
    }
    static void SaveAndReload() {
        GameMain::Save();
        // The short wait ends before the player has been seated, which lets a test see the state
        // on both sides of that moment.
        Load(0.5f);
    }
};

TEST_F(PlayersCar, ComesBackWhereItWasLeftWithThePlayerAtTheWheelIfHeWas) {
    Load();
    const Vec3 parked(30.f, 0.f, -8.f);
    // A yaw of 90 degrees turns forward into right, which is what is compared after the reload.
    Cars::SetVehiclePosition(Cars::playerOwnVehicle, parked, Euler(0.f, 90.f, 0.f));
    Cars::EnterVehicle(Car());
    SaveAndReload();
    EXPECT_TRUE(test::Near(Car().transform().Position(), parked, 0.2f));
    EXPECT_TRUE(test::Near(Car().transform().Forward(), kRight, 0.05f));
    EXPECT_FALSE(Cars::IsPlayerInVehicle());
    test::Play(0.4f);
    EXPECT_TRUE(Cars::IsPlayerInVehicle());

    Cars::EnterVehicle(SpawnAnotherCar());
    SaveAndReload();
    test::Play(1.f);
    EXPECT_FALSE(Cars::IsPlayerInVehicle()) << "the car he drove was not his own";

    // With the remembered poses gone, the car returns to its default starting place.
    ShellHooks::ForgetPlayerPoses();
    Load();
    EXPECT_TRUE(test::Near(Car().transform().Position(), kCarStart, 0.2f));
}

TEST_F(PlayersCar, ChangingCarsLeavesTheOldOneFirst) {
    Load();
    std::vector<std::string> events;
    const auto note = [&](std::string verb) {
        // The verb is copied, since the inner function outlives the call that made it; the event
        // list is shared by reference.
        return [&events, verb](Ref<Vantor::VehicleController> car) {
            events.push_back(verb + (car == &Car() ? " own" : " other"));
        };
    };
    Cars::OnEnterVehicle.Connect(Scenes::Active(), note("enter"));
    Cars::OnExitVehicle.Connect(Scenes::Active(), note("exit"));

    SceneObject& other = SpawnAnotherCar();
    // Leaving with nobody inside, and entering the same car twice, must raise no event. Moving to
    // the other car raises the exit before the enter.
    Cars::ExitVehicle();
    Cars::EnterVehicle(Car());
    Cars::EnterVehicle(Car());
    Cars::EnterVehicle(other);
    EXPECT_THAT(events, testing::ElementsAre("enter own", "exit own", "enter other"));
    EXPECT_EQ(Cars::player_targetVehicle.gameObject(), &other);

    // This removes the other car, the one being driven. The later exit must cope with that, and
    // the target goes back to the player's own car.
    Cars::Delete_ControlledVehicle();
    test::PlayFrames(2);
    Cars::ExitVehicle();
    test::PlayFrames(2);
    EXPECT_EQ(Cars::player_targetVehicle.controller, &Car());
    EXPECT_TRUE(Cars::instance->ActiveAndEnabled());
}

TEST_F(PlayersCar, IsUpsideDownPastSixtyDegreesInTheAir) {
    Load();
    for (const float tilt : {59.f, 61.f}) {
        // From a height of 20 the car is still falling after 0.1 s, so the tilt is not changed by
        // the ground.
        Cars::SetVehiclePosition(Cars::playerOwnVehicle, kUp * 20.f, Euler(0.f, 0.f, tilt));
        test::Play(0.1f);
        EXPECT_EQ(Cars::player_targetVehicle.IsUpsideDown, tilt > 60.f);
    }
}

TEST_F(PlayersCar, AResetIsRefusedDuringAScriptButNotFromThePauseScreen) {
    Load();
    Cars::SetVehiclePosition(Cars::playerOwnVehicle, kUp * 1.8f, Euler(0.f, 0.f, 180.f));
    PauseGameManager::SetFreeze(true);
    Cars::ResetPlayerVehiclePosition();
    // A refused reset must not leave the game paused.
    EXPECT_FALSE(PauseGameManager::IsPaused);
    PauseGameManager::SetFreeze(false);

    PauseGameManager::SetPlayerPaused(true);
    Cars::ResetPlayerVehiclePosition();
    // The pause is still on right after the call; it is lifted once the car has been turned
    // upright.
    EXPECT_TRUE(PauseGameManager::IsPaused);
    test::Play(3.f);
    EXPECT_FALSE(PauseGameManager::IsPaused);
    EXPECT_TRUE(test::Near(Car().transform().Up(), kUp, 0.01f));
}

TEST_F(PlayersCar, WithAnEmptyGarageNothingBreaks) {
    Load();
    VehicleDataManager::RemoveVehicleFromData(Cars::playerOwnVehicle.vehicleData->key);
    // The saved flag claims that the player sits in a car that no longer exists; loading must not
    // act on it.
    Cars::playerCarState.playerInsideCarState = true;
    Load();
    EXPECT_FALSE(Cars::playerOwnVehicle);
    EXPECT_FALSE(Cars::IsPlayerInVehicle());

    GameMain::Save();
    // The target is empty here, and the calls must return without touching a car or starting a
    // pause.
    Cars::SetVehiclePosition(Cars::player_targetVehicle, kZero, kIdentity);
    Cars::ResetPlayerVehiclePosition();
    test::Play(3.f);
    EXPECT_FALSE(PauseGameManager::IsPaused);
}

}  // namespace
