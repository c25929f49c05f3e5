/*
 * Tests how experience turns into levels and how levels are paid. The first test checks the
 * arithmetic at its edges, the others the rewards that follow a gain. Payment hangs on
 * AddExperience, not on the stored total.
 */
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/LevelManager.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

TEST(Levels, FollowTheCurveAndSurviveAbsurdTotals) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // The last pair shows the cap: from level 1541 on, the threshold stays at the largest int.
    for (const auto& [level, xp] : {std::pair{1, 100}, {2, 492}, {5, 4051}, {10, 19952}, {20, 98258}, {1541, kMost}}) {
        EXPECT_EQ(LevelManager::GetXpToNextLevel(level), xp);
    }
    for (const auto& [xp, level] : {std::pair{-5, 0}, {99, 0}, {100, 1}, {492, 1}, {493, 2}, {19952, 9}}) {
        EXPECT_EQ(LevelManager::CalculateLevel(xp), level);
    }
    // Level 1 spans 100 to 492, so 491 is (491 - 100) / (492 - 100) = 391 / 392 of the way.
    EXPECT_FLOAT_EQ(LevelManager::GetPercentageLevel(1, 491), 391.f / 392.f);
    // At level 2000 both ends of the span sit at the cap, so there is no width to divide by, and
    // the result is 0.
    EXPECT_EQ(LevelManager::GetPercentageLevel(2000, kMost), 0.f);

    GameDataHandle::SetXP(kMost - 1);
    LevelManager::AddExperience(1000);
    EXPECT_EQ(LevelManager::PlayerXp(), kMost);
}

TEST(Levels, ThreeAtOncePayOnceAndThePopupCountsThemOut) {
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    ASSERT_EQ(LevelManager::currentLevel(), 1);
    int levelUps = 0;
    LevelManager::onLevelUp.Connect(Owner::Forever(), [&] { ++levelUps; });

    LevelManager::AddExperience(50);
    test::Play(1.f);
    EXPECT_FALSE(test::TextVisible("SUBIU DE NÍVEL"));

    // 100 + 50 + 2400 = 2550 crosses three levels in one step: a single event, and 3 * 500 on top
    // of the seeded 1000.
    LevelManager::AddExperience(2400);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(GameDataHandle::Money(), 2500);
    EXPECT_EQ(DataLoader::Read("player")["xp"].AsInt(), 2550);
    // The popup has to count on while the game is stopped.
    Time::SetScale(0);
    for (const char* count : {"+$500", "+$1000", "+$1500"}) {
        EXPECT_TRUE(test::TextAppears(count, 3.f)) << count;
    }
    EXPECT_TRUE(test::PlayUntil([] { return !test::TextVisible("SUBIU DE NÍVEL"); }, 4.f));
}

TEST(Levels, ThoseCrossedByADirectWriteArePaidWithTheNextGain) {
    GameDataHandle::SetXP(100);
    ASSERT_EQ(LevelManager::currentLevel(), 1);
    // A direct write leaves the level at 1, and the percentage stops at 1 although the total is
    // far past 492. The next gain pays for levels 2 and 3 together.
    GameDataHandle::SetXP(1300);
    EXPECT_EQ(LevelManager::CurrentLevelPercent(), 1.f);
    LevelManager::AddExperience(1);
    EXPECT_EQ(GameDataHandle::Money(), 1000);

    // Losing experience does not take a level back.
    LevelManager::AddExperience(-5000);
    EXPECT_EQ(LevelManager::currentLevel(), 3);
}
