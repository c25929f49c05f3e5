/*
 * Checks the statistics gathered while driving: time above a speed limit, top speed and distance,
 * and the scores sent to the leaderboard. The fixture puts the player in a bare car whose speed is
 * dictated, so the expected figures follow from speed and seconds alone. The tests drive at chosen
 * speeds and compare the stored records and the submitted scores with them.
 */
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kits/account/AccountService.h"
#include "player_vehicles/player_car/PlayerCarManager.h"
#include "progression/stats/PlayerStatsManager.h"
#include "progression/stats/PlayerVehicleStatsGameplay.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/TestCar.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

/// Holds a car at a speed along z, whatever its engine would do.
struct Cruise final : Component {
    float speed = 0;  ///< m/s

    // Writes the velocity anew on every physics step, so drag, friction or the engine cannot pull
    // the car away from the set speed for long.
    void FixedUpdate() override {
        if (const auto body = object().Get<Rigidbody>()) body->SetVelocity(kForward * speed);
    }
};

// The order matters: the floor and the car come first, the player enters, the car is registered as
// the controlled vehicle, and the statistics component is added last, when there is a car to
// watch. The half second lets it start up.
struct DrivingStats : testing::Test {
    DrivingStats() {
        test::SeedProfile();
        test::StartGameIn(test::kEmptyLot);
        test::AddFloor();
        Vantor::CarController& car = test::AddBareCar();
        cruise = car.object().Add<Cruise>();
        Vantor::PlayerController::GetOrCreatePlayerController().EnterInCar(car);
        PlayerCarManager::playerControlledVehicle.controller = car;
        SceneObject::Create("Stats").Add<PlayerVehicleStatsGameplay>();
        test::Play(0.5f);
    }

    // Takes km/h and stores m/s. The speed stays set after the call, so the car goes on at it
    // until the next one.
    void DriveAt(float kmh, float seconds) {
        cruise->speed = kmh * test::kKmh;
        test::Play(seconds, Time::kFixedStep);
    }

    static std::vector<std::int64_t> Submitted(const char* board) {
        std::vector<std::int64_t> scores;
        for (const auto& score : kits::AccountService::Current().Scores(board, kits::AccountService::TimeScope::Today))
            scores.push_back(score.value);
        return scores;
    }

    Ref<Cruise> cruise;
};

}  // namespace

TEST_F(DrivingStats, ALongStretchAbove120IsStoredAndEveryStretchIsSubmitted) {
    DriveAt(130.f, 10.f);
    // Dropping below 120 ends the stretch, and it is the end that gets it stored and submitted.
    DriveAt(100.f, 1.f);
    const float stored = PlayerStatsManager::tempoAcima120()["value"].AsFloat();
    // The tolerance is two samples of 0.3 s and a little: one may be missed at the start and one
    // at the end.
    EXPECT_NEAR(stored, 10.f, 0.61f) << "in steps of the 0.3 s sampling";
    EXPECT_EQ(PlayerStatsManager::tempoAcima150()["value"].AsFloat(), 0.f);
    // The board takes whole seconds, so the fraction is cut off: 10.2 would be sent as 10.
    EXPECT_EQ(Submitted(PlayerVehicleStatsGameplay::kBoard120), std::vector<std::int64_t>{std::int64_t(stored)});
    EXPECT_NEAR(PlayerStatsManager::velocidadeMaxima()["value"].AsInt(), 130, 1);

    // A shorter stretch later goes to the leaderboard but leaves the record alone.
    DriveAt(130.f, 4.f);
    DriveAt(100.f, 1.f);
    EXPECT_EQ(PlayerStatsManager::tempoAcima120()["value"].AsFloat(), stored);
    EXPECT_EQ(Submitted(PlayerVehicleStatsGameplay::kBoard120).size(), 2u);

    // About 16 s at these speeds, each metre counted as 1.3.
    const float metres = (14.f * 130.f + 2.f * 100.f) * test::kKmh;
    EXPECT_NEAR(PlayerStatsManager::distanciaTotal()["value"].AsFloat(), metres * 1.3f, metres * 0.1f);
}

TEST_F(DrivingStats, NothingAccruesWhileTheGameIsPausedOrThePlayerIsOnFoot) {
    Time::SetScale(0);
    DriveAt(160.f, 3.f);
    // The time scale is global, so it is put back before the half on foot, which would otherwise
    // pass for the wrong reason.
    Time::SetScale(1);
    EXPECT_EQ(PlayerStatsManager::velocidadeMaxima()["value"].AsInt(), 0);

    Vantor::PlayerController& player = Vantor::PlayerController::GetOrCreatePlayerController();
    player.CanExitFromCar = true;
    player.ExitFromCar();
    // The car still runs at 160 without its driver, so a top speed of 0 shows that the statistics
    // follow the player and not the car.
    DriveAt(160.f, 3.f);
    EXPECT_EQ(PlayerStatsManager::velocidadeMaxima()["value"].AsInt(), 0);
}
