/*
 * Takes the player's profile from its save file into memory and back, with sound, damaged and
 * missing files and with writes that fail. A test first puts a save on disk, loads it by creating
 * a GameDataHandle or calling GameData::LoadData, then compares the values in memory with what
 * DataLoader reads back. Seeding has to come before loading. The two sides may differ on purpose:
 * GameMain's money calls save at once, while GameDataHandle::SetMoney changes memory alone.
 */
#include "engine/core/Frame.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveFile.h"
#include "shell/Hooks.h"
#include "shell/profile/DataLoader.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/ui/NotificationBannerManager.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

void LoadProfile() {
    SceneObject::Create("GameData").Add<GameDataHandle>();
}

// Goes through DataLoader and not GameData, so a save that failed or has not happened yet shows up
// as the old amount.
int MoneyOnDisk() {
    return DataLoader::Read("player")["money"].AsInt();
}

bool WasSetAside() {
    return std::filesystem::exists(Paths::Data() / "profile.as.damaged-1");
}

// A failed ASSERT leaves just this helper. The calling test records the failure and carries on
// with whatever is on disk.
void StoreRaw(const SaveFile::Entries& entries) {
    ASSERT_TRUE(SaveFile("profile.as").Store(entries));
}

}  // namespace

TEST(Profile, ANamelessOneStartsANewGameGarageIncluded) {
    // The large sum and the old car are there to be missed: had anything of the nameless profile
    // survived, the money would not be 800 and the garage would hold a second key.
    Json old = test::Profile("", 99'999);
    old["garage"]["vehicles"].Set("old car", Json::Object());
    test::SeedProfile(old);
    // Stands in for the garage's own handler and must be connected before loading, because the new
    // game hands out its starter vehicle through this hook. It files the entry under the uid,
    // which is why the keys can be compared with kStarterVehicle below.
    ShellHooks::AddVehicleToGarage.Connect(
        [](std::string_view uid) { GameData::garage["vehicles"].Set(uid, Json::Object()); });
    LoadProfile();

    const Json player = DataLoader::Read("player");
    EXPECT_EQ(player["money"].AsInt(), 800);
    EXPECT_EQ(player["roleta_coins"].AsInt(), 3);
    EXPECT_EQ(player["xp"].AsInt(), 100);
    EXPECT_EQ(player["game_version"].AsText(), ApplicationVersion());
    EXPECT_EQ(player["user_uid"].AsText().size(), 36u);
    EXPECT_THAT(DataLoader::Read("garage")["vehicles"].Keys(), testing::ElementsAre(GameDataHandle::kStarterVehicle));
}

TEST(Profile, AnUnreadableEntryFallsBackOnThePreviousVersion) {
    const std::string player = R"({"player_name":"Bia","money":5})", garage = R"({"vehicles":{}})";
    // One kind of damage each: text cut short, a name of the wrong type, extreme nesting, no
    // player at all, and a garage that is a list. In the last case the player is readable, yet Ana
    // with 1000 must come back and not Bia with 5: player and garage are replaced as a pair and
    // not mixed from two versions.
    const SaveFile::Entries damages[] = {
        {{"player", "{\"player_na"}, {"garage", garage}},
        {{"player", R"({"player_name":7})"}, {"garage", garage}},
        {{"player", std::string(100'000, '[')}, {"garage", garage}},
        {{"garage", garage}},
        {{"player", player}, {"garage", "[]"}},
    };
    for (const SaveFile::Entries& damaged : damages) {
        // The order makes the previous version: the good profile is stored first, and the damaged
        // one then takes its place as the current file.
        test::SeedProfile();
        StoreRaw(damaged);
        GameData::LoadData();
        EXPECT_EQ(GameDataHandle::PlayerName(), "Ana");
        EXPECT_EQ(GameDataHandle::Money(), 1000);
        // The call returns true only if the copy was there, so it checks that the damaged file was
        // set aside and also clears the name for the next round.
        EXPECT_TRUE(std::filesystem::remove(Paths::Data() / "profile.as.damaged-1"));
    }
}

TEST(Profile, WithoutAPreviousVersionALostGarageKeepsThePlayer) {
    // Nothing was stored before, so there is no version to go back to. What can be read is kept
    // (money 5), the text in "xp" reads as 0 and the absent garage becomes an empty one.
    StoreRaw({{"player", R"({"player_name":"Bia","money":5,"xp":"much"})"}});
    LoadProfile();
    EXPECT_EQ(GameDataHandle::Money(), 5);
    EXPECT_EQ(GameDataHandle::XP(), 0);
    EXPECT_EQ(GameData::garage.ToText(), R"({"vehicles":{}})");
    EXPECT_TRUE(WasSetAside());
}

TEST(Profile, AFileThatIsBeyondHelpIsKeptBeforeTheNewGame) {
    ASSERT_TRUE(Files::Write(Paths::Data() / "profile.as", "ruins").Ok());
    LoadProfile();
    EXPECT_EQ(MoneyOnDisk(), 800);
    EXPECT_EQ(Files::Read(Paths::Data() / "profile.as.damaged-1").bytes, "ruins");
}

TEST(Profile, OnAFullDiskPlayGoesOnAndTheFileIsNeverTorn) {
    test::SeedProfile();
    LoadProfile();
    GameData::garage["vehicles"].Set("bought", Json::Object());
    // Each round lets one more write step succeed before the failure: round 0 breaks the first
    // step on the file, round 1 the second, and so on. Once a save has no step left to break, 100
    // reaches the disk and the loop ends.
    for (int failing = 0; MoneyOnDisk() == 1000; ++failing) {
        // Money and garage have to reach the disk together. While the money still reads 1000, the
        // bought vehicle must be absent too, or half a save has been written.
        ASSERT_EQ(DataLoader::Read("garage")["vehicles"].Count(), 0);
        // Only the file itself: a previous version that cannot be written does not hold the save back.
        Files::InjectWriteFailures([failing, step = 0](const auto& path, Files::WriteStep) mutable {
            return path.filename() == "profile.as" && step++ == failing;
        });
        // From the second round on the amount is already 100 in memory, so the loop relies on an
        // unchanged amount still being saved after a failure.
        GameMain::SetPlayerMoney(100);
        ASSERT_EQ(GameMain::PlayerMoney(), 100);
    }
    EXPECT_EQ(DataLoader::Read("garage")["vehicles"].Count(), 1);
    EXPECT_TRUE(test::Logged("Could not save"));
    EXPECT_FALSE(WasSetAside());
}

TEST(Profile, MoneyChangesAreBookedAndSavedAtOnce) {
    test::SeedProfile();
    LoadProfile();
    std::vector<int> booked;
    ShellHooks::BookSpending.Connect([&](int amount) { booked.push_back(-amount); });
    ShellHooks::BookProfit.Connect([&](int amount) { booked.push_back(amount); });

    // Starting from 1000, the step to 700 books -300, the second 700 books nothing, and 1200 books
    // 500.
    for (const int money : {700, 700, 1200}) {
        GameMain::SetPlayerMoney(money);
        EXPECT_EQ(MoneyOnDisk(), money);
    }
    EXPECT_THAT(booked, testing::ElementsAre(-300, 500));
    // 1200 plus the largest int would overflow; the sum has to stop at the maximum.
    GameMain::AddPlayerMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(MoneyOnDisk(), std::numeric_limits<int>::max());
}

TEST(Profile, LeavingTheGameSavesOnceStartUpHasSettledWhateverADuplicateDoes) {
    test::SeedProfile();
    LoadProfile();
    GameDataHandle::SetMoney(1);
    // At 2.8 s a loss of focus must not save yet, so the disk keeps 1000 although memory holds 1.
    // The 0.4 s further down takes the game past the wait.
    test::Play(2.8f);
    Application::NotifyFocus(false);
    EXPECT_EQ(MoneyOnDisk(), 1000);

    test::Play(0.4f);
    // A second GameDataHandle must neither load the profile again over the 1 in memory nor stop
    // later saves. The three ways of leaving then add 1 each, which gives the final 4.
    LoadProfile();
    test::PlayFrames(2);
    Application::NotifyFocus(true);
    const std::function<void()> ways[] = {[] { Application::NotifyFocus(false); },
                                          [] { Application::NotifyPause(true); }, Application::NotifyQuit};
    for (const auto& leave : ways) {
        GameDataHandle::SetMoney(GameDataHandle::Money() + 1);
        leave();
        EXPECT_EQ(MoneyOnDisk(), GameDataHandle::Money());
    }
    EXPECT_EQ(MoneyOnDisk(), 4);
}

TEST(Profile, AHandEditedDebtReadsAsNothing) {
    StoreRaw({{"player", R"({"player_name":"Bia","money":-50,"xp":-7,"roleta_coins":2})"},
              {"garage", R"({"vehicles":{}})"}});
    LoadProfile();
    EXPECT_EQ(GameDataHandle::Money(), 0);
    EXPECT_EQ(GameDataHandle::XP(), 0);
    EXPECT_EQ(GameDataHandle::RoletaCoins(), 2);
    EXPECT_TRUE(test::Logged(R"(The profile's "money" is -50; reading it as 0)"));
}

TEST(Profile, AGarageWithNoKnownVehicleGetsTheStarterCar) {
    Json profile = test::Profile();
    // The entry is well formed but its uid is unknown. It has to stay in the garage, with the
    // starter vehicle added beside it and no money taken.
    profile["garage"]["vehicles"].Set("gone", Json::Object({{"key_save", "gone"}, {"uid", "no such car"}}));
    test::SeedProfile(profile);
    test::StartGameIn(test::kEmptyLot);

    std::vector<std::string> uids;
    for (const auto& [key, entry] : GameData::garage["vehicles"].Members()) uids.push_back(entry["uid"].AsText());
    EXPECT_THAT(uids, testing::UnorderedElementsAre("no such car", GameDataHandle::kStarterVehicle));
    EXPECT_EQ(GameDataHandle::Money(), 1000);
    EXPECT_TRUE(test::Logged("adding the starter vehicle"));
}

TEST(Profile, AFailedSaveIsShownOnceAndTriedAgainUntilItReachesTheDisk) {
    constexpr std::string_view kWarning = "Não foi possível salvar o progresso. Verifique o espaço em disco.";
    test::SeedProfile();
    test::StartGameIn(test::kEmptyLot);
    const auto banners = [] { return NotificationBannerManager::instance->content->ChildCount(); };
    const int before = banners();
    bool full = true;
    Files::InjectWriteFailures(
        [&](const auto& path, Files::WriteStep) { return full && path.filename() == "profile.as"; });

    // Both saves fail, so memory holds 1200 while the disk keeps 1000. The next 100 goes through
    // and carries the whole sum, 1300.
    GameMain::AddPlayerMoney(100);
    GameMain::AddPlayerMoney(100);
    test::PlayFrames(2);
    EXPECT_TRUE(test::TextVisible(kWarning));
    EXPECT_EQ(banners(), before + 1) << "one banner for a run of failures";
    EXPECT_EQ(MoneyOnDisk(), 1000);

    full = false;
    GameMain::AddPlayerMoney(100);
    EXPECT_EQ(MoneyOnDisk(), 1300);
    EXPECT_TRUE(test::Logged("Saved the progress again after 2 failed attempts"));

    full = true;
    GameMain::AddPlayerMoney(100);
    EXPECT_EQ(banners(), before + 2) << "a new run of failures is shown again";
    full = false;
    // With the flag cleared, quitting still has to write the amount left over from the failed
    // save: 1300 + 100.
    GameDataHandle::Initialized = false;
    Application::NotifyQuit();
    EXPECT_EQ(MoneyOnDisk(), 1400) << "quitting tries once more";
    // The injected function refers to the local `full`, so it has to be replaced before the test
    // returns.
    Files::InjectWriteFailures({});
}
