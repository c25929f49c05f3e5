/*
 * Checks the rules of the pole repair job without playing a whole run: pay, search rings, choice
 * of the next pole, distance and the lamps. Jobs are plain values made by factory functions, while
 * poles are scene objects that enter a shared static list. Tests with poles therefore run a frame
 * before they read that list or ask a job to pick from it, and one more after destroying a pole.
 */
#include <set>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "jobs_world/day_night/SkyDomeManager.h"
#include "jobs_world/energy/EnergiaJob.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "support/Play.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Gameplay::GameJob::Energia;

namespace {

EnergiaPosteObject& AddPole(float x) {
    SceneObject& pole = SceneObject::Create("pole");
    pole.transform().SetPosition({x, 0.f, 0.f});
    auto& poste = pole.Add<EnergiaPosteObject>();
    poste.lightRenderer = pole.AddChild("lamp").Add<Light>();
    poste.darkLantern = pole.AddChild("dark lantern");
    return poste;
}

// Takes the job by value, so the cases in the tables keep their own count at zero.
EnergiaJob AfterRepairs(EnergiaJob job, int repairs) {
    job.GameplayInfo.COMPLETED_COUNT = repairs;
    return job;
}

TEST(EnergiaJob, ModesStartWithTheirRatesAndClock) {
    const struct {
        EnergiaJob job;
        float money, time;
        bool easy, timed;
    } cases[] = {{EnergiaJob::CREATE_NEW_TIMED(), 60, 150, false, true},
                 {EnergiaJob::CREATE_NEW_TIMED_EASY(), 30, 180, true, true},
                 {EnergiaJob::CREATE_NEW_UNTIMED(), 50, 0, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.job.Settings.MONEY_PER_TASK, c.money);
        EXPECT_EQ(c.job.GameplayInfo.TIME_LEFT, c.time);
        EXPECT_EQ(c.job.Settings.EASY, c.easy);
        EXPECT_EQ(c.job.Settings.IS_TIMED, c.timed);
        EXPECT_EQ(c.job.GameplayInfo.COMPLETED_COUNT, 0);
        // Despite its name this getter gives the whole pay, the rate times the repairs; the rate
        // itself is Settings.MONEY_PER_TASK.
        EXPECT_EQ(c.job.GET_MONEY_PER_TASK(), 0) << "a run with no repair pays nothing";
        EXPECT_EQ(c.job.GET_PLAYER_TOTAL_XP(), 0);
    }
}

TEST(EnergiaJob, PayIsCutTowardZero) {
    const struct {
        EnergiaJob job;
        int repairs, money, xp;
    } cases[] = {{EnergiaJob::CREATE_NEW_TIMED(), 7, 420, 126},
                 {EnergiaJob::CREATE_NEW_UNTIMED(), 1, 50, 15},
                 {EnergiaJob::CREATE_NEW_TIMED_EASY(), 3, 90, 27},
                 {EnergiaJob::CREATE_NEW_TIMED_EASY(), 1, 30, 9},
                 {EnergiaJob::CREATE_NEW_UNTIMED(), 3, 150, 45}};
    for (const auto& c : cases) {
        // Seven repairs at 60 make 420, and XP is 0.3 of the money: 126.
        const EnergiaJob job = AfterRepairs(c.job, c.repairs);
        EXPECT_EQ(job.GET_MONEY_PER_TASK(), c.money) << c.repairs;
        EXPECT_EQ(job.GET_PLAYER_TOTAL_XP(), c.xp) << c.repairs;
    }
    // 0.3 × 50 is 15.000001 in single precision, 0.3 × 30 is 9.0000005: both cut, never rounded up.
    EXPECT_EQ(AfterRepairs(EnergiaJob::CREATE_NEW_TIMED(), 1).GET_PLAYER_TOTAL_XP(), 18);
}

TEST(EnergiaJob, TimedRingsWidenWithEveryRepairUpToTheirLimits) {
    // Both bounds grow with the repairs, 35 and 75 m for each, and a run with none uses the ring
    // of the first. The inner bound stops at 250 and the outer at 750: eight repairs would give
    // 280 to 600 and become 250 to 600, and from ten on the ring stays the same.
    const struct {
        int repairs;
        float inner, outer;
    } cases[] = {{0, 35, 75},   {1, 35, 75},   {2, 70, 150},  {3, 105, 225}, {4, 140, 300},  {5, 175, 375},
                 {6, 210, 450}, {7, 245, 525}, {8, 250, 600}, {9, 250, 675}, {10, 250, 750}, {25, 250, 750}};
    for (const auto& c : cases) {
        for (const EnergiaJob& mode : {EnergiaJob::CREATE_NEW_TIMED(), EnergiaJob::CREATE_NEW_TIMED_EASY()}) {
            const PosteRing ring = AfterRepairs(mode, c.repairs).CurrentRing();
            EXPECT_EQ(ring.inner, c.inner) << c.repairs;
            EXPECT_EQ(ring.outer, c.outer) << c.repairs;
        }
    }
    // The untimed mode searches 150 to 600 m instead of the timed 35 to 75 m after the same single
    // repair.
    const PosteRing untimed = AfterRepairs(EnergiaJob::CREATE_NEW_UNTIMED(), 1).CurrentRing();
    EXPECT_EQ(untimed.inner, 150.f);
    EXPECT_EQ(untimed.outer, 600.f);
}

TEST(EnergiaJob, PicksAmongThePolesInsideTheRingOnly) {
    AddPole(150.f);  // on the bound: left out
    AddPole(100.f);
    const auto& near = AddPole(151.f);
    const auto& far = AddPole(599.f);
    AddPole(600.f);
    AddPole(900.f);
    test::PlayFrames(1);
    ASSERT_EQ(EnergiaPosteObject::postesList.size(), 6u);

    const EnergiaJob job = EnergiaJob::CREATE_NEW_UNTIMED();
    std::set<const EnergiaPosteObject*> picked;
    // The choice is random, so many draws are needed for both poles inside the ring to turn up,
    // and for a pole outside it to show itself if it could be picked.
    for (int draw = 0; draw < 200; ++draw) picked.insert(job.GetNearestPoste(kZero).Get());
    EXPECT_EQ(picked, (std::set<const EnergiaPosteObject*>{&near, &far}));
}

TEST(EnergiaJob, ATownWithoutAPoleInTheRingGivesTheClosestOtherPole) {
    auto& current = AddPole(20.f);
    auto& nearest = AddPole(30.f);
    AddPole(900.f);
    test::PlayFrames(1);

    EnergiaJob job = EnergiaJob::CREATE_NEW_TIMED();  // 35 to 75 m
    // The poles at 20 and 30 m are too near for the ring and the one at 900 m too far, so the
    // search falls back to plain distance. It skips the current pole: 30 wins although 20 is
    // closer.
    job.CurrentPoste = current;
    EXPECT_EQ(job.GetNearestPoste(kZero).Get(), &nearest);
    job.CurrentPoste = nearest;
    EXPECT_EQ(job.GetNearestPoste(kZero).Get(), &current) << "never the pole just repaired";

    Destroy(Ref<SceneObject>(&nearest.object()));
    test::PlayFrames(1);
    job.CurrentPoste = current;
    // With 20 current and 30 destroyed, the far pole is the last one left, and distance doesn't
    // rule it out.
    EXPECT_EQ(job.GetNearestPoste(kZero)->object().transform().Position().x, 900.f);

    EnergiaPosteObject::postesList.clear();
    EXPECT_FALSE(job.GetNearestPoste(kZero)) << "no pole at all gives nothing";
}

TEST(EnergiaJob, DistanceCountsFromTheFirstSampleAtTheMeterRate) {
    EnergiaJob job = EnergiaJob::CREATE_NEW_UNTIMED();
    job.CalculePlayerRouteDistance({100.f, 0.f, 0.f});
    // The first sample only sets the starting point; otherwise the 100 m from the origin would be
    // counted.
    EXPECT_EQ(job.GameplayInfo.PLAYER_DISTANCE, 0.f);
    job.CalculePlayerRouteDistance({100.f, 0.f, 10.f});
    // Ten metres driven count as 13, a rate of 1.3.
    EXPECT_FLOAT_EQ(job.GameplayInfo.PLAYER_DISTANCE, 13.f);
}

TEST(EnergiaPoste, DestroyedPolesLeaveTheRegistryAndABrokenLampStaysDarkAtNight) {
    auto& broken = AddPole(0.f);
    auto& lit = AddPole(10.f);
    auto& gone = AddPole(20.f);
    SkyDomeManager::DayNight = SkyDomeManager::DayNightType::Day;
    test::PlayFrames(1);
    EXPECT_FALSE(lit.lightRenderer->object().ActiveSelf());

    Destroy(Ref<SceneObject>(&gone.object()));
    test::PlayFrames(1);
    EXPECT_EQ(EnergiaPosteObject::postesList.size(), 2u);

    // Two separate switches decide whether a lamp shines: night activates the lamp's object, and a
    // repair state of broken disables the light on it. Keeping them apart lets nightfall reach
    // every pole without lighting a broken one.
    broken.SetBroken(true);
    SkyDomeManager::DayNight = SkyDomeManager::DayNightType::Night;
    // There is no sky in this test, so the new value is applied to the poles by hand.
    EnergiaPosteObject::UpdateDayTime();
    EXPECT_TRUE(lit.lightRenderer->object().ActiveSelf());
    EXPECT_TRUE(lit.lightRenderer->Enabled());
    EXPECT_FALSE(broken.lightRenderer->Enabled()) << "a broken pole stays dark whatever the night says";
    EXPECT_TRUE(broken.darkLantern->ActiveSelf());
    EXPECT_FALSE(lit.darkLantern->ActiveSelf());

    broken.SetBroken(false);
    // Mended at night, the lamp lights at once, without another update of the time of day.
    EXPECT_TRUE(broken.lightRenderer->Enabled());
    // The value is static and outlives the test, so it is put back to day for those that follow.
    SkyDomeManager::DayNight = SkyDomeManager::DayNightType::Day;
}

}  // namespace
