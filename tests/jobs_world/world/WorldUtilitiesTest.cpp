/*
 * Checks separate helpers of the open world: the limit that sends a car back, cutscenes, grass by
 * quality, events on real dates, and the search for a free direction. The tests do not depend on
 * one another. Most set up their state, play some frames and read the result, and the limit's
 * tests call the trigger's methods directly, so the car need not drive into anything.
 */
#include "engine/data/DateTime.h"
#include "jobs_world/world/CutsceneManager.h"
#include "jobs_world/world/OnRealDateEvent.h"
#include "jobs_world/world/VegetationManager.h"
#include "jobs_world/world/WorldLimitTrigger.h"
#include "places/triggers/DetectTrigger.h"
#include "places/world/DetectObjsArea.h"
#include "shell/Layers.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/settings/AutoGraphics.h"
#include "shell/settings/GameSettings.h"
#include "support/PlayerStreet.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// Puts the player's car at z = 100 on a loaded street, with a limit that the tests trigger by
// hand.
struct WorldLimit : test::PlayerStreet {
    WorldLimit() {
        Load();
        PlayerCarManager::EnterVehicle(Car());
        Put({0, 0, 100});
        limit = SceneObject::Create("Limit").Add<WorldLimitTrigger>();
    }
    static void Put(Vec3 position) {
        PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerOwnVehicle, position, kIdentity);
    }
    static DetectTrigger& Player() { return *Car().object().Get<DetectTrigger>(); }

    Ref<WorldLimitTrigger> limit;
};

TEST_F(WorldLimit, WaitsForAPauseToEndAndForgetsAPlayerWhoLeftMeanwhile) {
    // The round in which the player leaves comes first because it must not move the car; the
    // second then starts from the same 100.
    for (const bool leaves : {true, false}) {
        PauseGameManager::SetFreeze(true);
        limit->OnEnterTrigger(Player());
        test::Play(3.f);
        // The entry is remembered during the freeze but not acted on yet.
        EXPECT_NEAR(Car().transform().Position().z, 100.f, 0.5f);
        if (leaves) limit->OnExitTrigger(Player());
        PauseGameManager::SetFreeze(false);
        test::Play(3.f);
        // A player who stayed is set back 15 m, from 100 to 85, once the freeze ends, and faces
        // back the way he came.
        EXPECT_NEAR(Car().transform().Position().z, leaves ? 100.f : 85.f, 0.5f);
    }
    EXPECT_TRUE(test::Near(Car().transform().Forward(), kBack, 0.05f));
}

TEST_F(WorldLimit, ACarUnderTheWorldComesUpOnTheGroundAboveItOrElseAtTheOrigin) {
    // The block is 2 m thick around y = 4, so its top is at 5 and it spans x from 180 to 220. It
    // lies above the first lost position; above the second, at x = -200, there is no ground and
    // the origin is used.
    test::AddBlock({200, 4, 0}, {40, 2, 40}).object().SetLayer(Layers::kTerrain);
    limit->underWorld = true;
    for (const auto& [lost, found] : {std::pair<Vec3, Vec3>({200, -30, 0}, {200, 5, 0}), {{-200, -30, 0}, kZero}}) {
        Put(lost);
        limit->OnEnterTrigger(Player());
        test::Play(4.f);
        EXPECT_TRUE(test::Near(Car().transform().Position(), found, 1.f));
        // Allows a tilt of about 18 degrees, so the car must have landed on its wheels.
        EXPECT_GT(Car().transform().Up().y, 0.95f);
    }
}

struct Cutscene : test::PlayerStreet {};

TEST_F(Cutscene, HoldsTheCarFromItsTriggerUntilItFinishes) {
    using Game::Cutscenes::CutsceneManager;
    Load();
    PlayerCarManager::EnterVehicle(Car());
    const auto car = Car().object().Get<Vantor::CarController>();
    SceneObject::Create("Cutscenes").Add<CutsceneManager>();
    std::string events;
    // Both callbacks write to one string, so its content shows the order as well as the calls.
    CutsceneManager::TriggerCutscene({[&] { events += "start "; }, [&] { events += "finish"; }, true});
    test::Play(0.9f);
    EXPECT_EQ(events, "");
    test::Play(3.f);
    EXPECT_EQ(events, "start ");
    // At 3.9 s the start has been reported and the finish has not, and the car must be held. By
    // 4.2 s the finish has come and the car is free again.
    EXPECT_TRUE(car->ForceStop);
    test::Play(0.3f);
    EXPECT_EQ(events, "start finish");
    EXPECT_FALSE(car->ForceStop);
}

TEST(Vegetation, GrassFollowsTheQualityOnlyOnMiddlingDevices) {
    // Tier 2 has no grass at either quality and tier 5 has it at both. The setting decides only
    // for tiers 3 and 4, where grass shows at high quality.
    const struct {
        int tier;
        bool atHigh, atMedium;
    } cases[] = {{2, false, false}, {3, true, false}, {4, true, false}, {5, true, true}};
    for (const auto& device : cases) {
        AutoGraphics::deviceGraphicLevel = device.tier;
        SceneObject& grass = SceneObject::Create("Grass");
        SceneObject::Create("Vegetation").Add<VegetationManager>().grassGroups = {grass};
        // Lets the manager start before the settings are applied.
        test::PlayFrames(1);
        // Quality 2 is checked against atHigh and 1 against atMedium.
        for (const int quality : {2, 1}) {
            Settings::GameSettings::settingsData.Set("quality", quality);
            Settings::GameSettings::OnApplySettings();
            EXPECT_EQ(grass.ActiveSelf(), quality == 2 ? device.atHigh : device.atMedium) << device.tier;
        }
    }
}

TEST(RealDateEvent, MatchesItsDaysWithoutWrappingPastNewYear) {
    // Days are counted from 1 in the leap year 2024, so 9 April is 31 + 29 + 31 + 9 = 100 and 31
    // December is 366. Both ends of a range belong to it. 25 December is day 360, but a range from
    // 350 to 10 has its end before its start and matches nothing.
    const struct {
        int month, day, from, to;
        bool inside;
    } cases[] = {{4, 9, 100, 100, true}, {4, 10, 100, 100, false}, {12, 31, 366, 366, true}, {12, 25, 350, 10, false}};
    for (const auto& date : cases) {
        DateTime::SimulateWallClock(*DateTime::From(2024, date.month, date.day, 12));
        auto& event = SceneObject::Create("Season").Add<OnRealDateEvent>();
        event.startDayOnYear = date.from;
        event.finishDayOnYear = date.to;
        // Left empty until the event speaks, so an event that stays silent fails even where false
        // is expected.
        std::optional<bool> told;
        event.OnEventDate.Connect(&event, [&](bool inside) { told = inside; });
        test::PlayFrames(1);
        EXPECT_EQ(told, date.inside) << date.day << "/" << date.month;
    }
}

TEST(DetectObjsArea, ReportsTheFirstFreeDirectionWithItsOwnMeasures) {
    // Stands in the way of direction 0, which points along z.
    test::AddBlock({0, 0, 20}, kOne);
    auto& tool = SceneObject::Create("Tool").Add<DetectObjsArea>();
    tool.maxDistance = 20.f;
    // Four directions are a quarter turn apart, so index 1 points along x. It is free, and the
    // point lies at the full 20 m.
    tool.resolution = 4;
    test::PlayFrames(2);
    EXPECT_EQ(tool.safeIndex, 1);
    EXPECT_TRUE(test::Near(tool.SafePoint, {20, 50, 0}));
}

}  // namespace
