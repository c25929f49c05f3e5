/*
 * Checks which profile wins when the one on this device meets the copy that the account keeps
 * under "Main", and what signing in, pictures and leaderboards do around it. SeedCloud and
 * test::SeedProfile prepare the two sides and must run before the game starts, because start-up
 * synchronises them. From then on SocialGame::syncData tells that the exchange is done,
 * ConflictSaveGameUI whether the player still has to choose, and NameInCloud whose profile the
 * account holds.
 */
#include "engine/core/Frame.h"
#include "engine/core/Scene.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "kits/account/LocalAccount.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "shell/social/ConflictSaveGameUI.h"
#include "shell/social/SocialGame.h"
#include "shell/social/SocialRanking.h"
#include "shell/social/WelcomeLoginScreen.h"
#include "shell/ui/UIDialog.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

// Stores the text as it is, so a test can also plant a copy that is no valid profile.
void SeedCloud(const std::string& text) {
    kits::LocalAccount("account").SetString("Main", text);
}

std::string NameInCloud() {
    // Gives an empty name when nothing has been saved to the account, which the sign-in test
    // relies on.
    return Json::Parse(kits::LocalAccount("account").GetString("Main"))["player"]["player_name"].AsText();
}

}  // namespace

TEST(CloudSave, ACopyWithTheSameTimeMoneyAndExperienceIsTakenSilently) {
    test::SeedProfile();
    Json copy = test::Profile();
    // Coins are not among the values compared, so there is no conflict, and the 9 proves that the
    // copy was taken over.
    copy["player"].Set("roleta_coins", 9);
    SeedCloud(copy.ToText());
    test::StartGameIn("MainMenu");
    EXPECT_EQ(GameDataHandle::RoletaCoins(), 9);
    EXPECT_TRUE(test::TextAppears("Começar"));
}

TEST(CloudSave, AProfileThatIsBeingPlayedIsNotSwappedForItsCopy) {
    test::SeedProfile();
    SeedCloud(test::Profile().ToText());
    Json garageInUse;
    Scenes::OnLoaded.Connect(Owner::Forever(), [&](Scene&, LoadMode mode) {
        // Remembers the garage at the moment the scene is loaded. SameNode below compares
        // identity, because the cloud copy has equal contents and a swap would go unseen by value.
        if (mode == LoadMode::Single) garageInUse = GameData::garage;
    });
    test::StartGameIn(test::kEmptyLot);
    EXPECT_TRUE(SocialGame::syncData && garageInUse.SameNode(GameData::garage));
}

TEST(CloudSave, AFreshInstallCannotOverwriteTheCloudBeforeThePlayerHasChosen) {
    // No local profile is seeded, so a new game faces Bia's copy and the player has to choose.
    SeedCloud(test::Profile("Bia", 12'345, 1300).ToText());
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(SocialGame::syncData && !WelcomeLoginScreen::HasOpened());
    // The first of two attempts to overwrite the copy. The second is the loss of focus after 3 s
    // of play, a pause long enough for leaving the game to count as a reason to save.
    GameMain::Save();
    ASSERT_TRUE(test::TextAppears("$ 12.345"));
    EXPECT_TRUE(test::TextVisible("Nível: 3"));
    test::Play(3.f);
    Application::NotifyFocus(false);
    EXPECT_EQ(NameInCloud(), "Bia");

    test::Click("cloud/choose");
    EXPECT_EQ(GameDataHandle::Money(), 12'345);
    test::Click("Começar");
    EXPECT_TRUE(test::WidgetVisible("Jogar") && !test::WidgetVisible("Confirmar"));
}

TEST(CloudSave, AHastyKeyKeepsTheProfileThatHasComeFurther) {
    test::SeedProfile(test::Profile("Ana", 1000, 600));
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    // The local profile has 600 experience, so 500 in the cloud keeps Ana and 700 brings Bia.
    // Money does not decide: Bia has 5 against 1000. The order matters, since the second round
    // needs Ana still in place.
    for (const auto& [cloudXp, kept] : {std::pair{500, "Ana"}, {700, "Bia"}}) {
        ConflictSaveGameUI::CheckConflicAndShow(test::Profile("Bia", 5, cloudXp));
        EXPECT_TRUE(test::PlayUntil(
            [] {
                if (!ConflictSaveGameUI::IsChoicePending()) return true;
                // Return is pressed at every poll until no choice is pending, as a player would
                // who hits the key before reading.
                InputEvents::PressKey(Key::Return);
                return false;
            },
            2.f));
        EXPECT_EQ(GameDataHandle::PlayerName(), kept);
    }
}

TEST(CloudSave, AConflictThatComesAfterTheWelcomeLetsTheLocalProfileWin) {
    test::SeedProfile();
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("Começar"));
    test::Click("Começar");
    // The conflict is reported as true, yet no choice is offered any more; the save that follows
    // puts the local profile into the cloud.
    EXPECT_TRUE(ConflictSaveGameUI::CheckConflicAndShow(test::Profile("Bia", 5)));
    GameMain::Save();
    EXPECT_FALSE(test::WidgetVisible("cloud/choose"));
    EXPECT_EQ(NameInCloud(), "Ana");
}

TEST(CloudSave, ADamagedCopyNeverReplacesTheProfile) {
    Json local = test::Profile();
    // A vehicle makes the local garage differ from an empty one, so a replacement by a damaged
    // copy would be noticed.
    local["garage"]["vehicles"].Set("car", Json::Object({{"uid", GameDataHandle::kStarterVehicle}}));
    test::SeedProfile(local);
    test::StartGameIn("MainMenu");

    // The player half is perfectly good here and only the garage is wrong, which must be enough to
    // refuse the whole copy.
    const std::string withoutGarage = Json::Object({{"player", local["player"]}, {"garage", 3}}).ToText();
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(50'000, '{'), std::string("[1]"),
                                    std::string(R"({"player":{"player_name":5}})"), withoutGarage}) {
        SeedCloud(text);
        // Cleared in each round, so that finding it true again shows this very exchange has
        // finished.
        SocialGame::syncData = false;
        kits::AccountService::Current().Synchronize();
        test::PlayFrames(2);
        EXPECT_TRUE(SocialGame::syncData && !ConflictSaveGameUI::IsChoicePending());
        EXPECT_EQ(GameData::garage, local["garage"]);
    }
    GameMain::Save();
    EXPECT_EQ(NameInCloud(), "Ana");
}

TEST(SignIn, AFailureOffersToTryAgainAndLeavesCloudSavingOff) {
    Device::Current() = DeviceDescription::Phone();
    test::SeedProfile();
    // A file in the place of the folder makes the account unusable, which is how the sign-in is
    // made to fail. Removing it later lets the second attempt succeed.
    ASSERT_TRUE(Files::Write(Paths::Data() / "account", "a file where the folder should be").Ok());
    test::StartGameIn("MainMenu");
    ASSERT_TRUE(test::TextAppears("convidado"));
    EXPECT_GT(Time::RealNow(), 10.0);

    test::Click("Entrar com a conta");
    ASSERT_TRUE(test::TextAppears("Não foi possivel conectar ao serviço"));
    test::Play(0.6f);
    UIDialog::instance->Confirm();
    test::Play(0.6f);

    std::filesystem::remove(Paths::Data() / "account");
    test::Click("Entrar com a conta");
    EXPECT_TRUE(test::TextAppears("Começar"));
    GameMain::Save();
    // Signing in worked the second time, but saving to the cloud stays off after the failed start,
    // so the account is still empty.
    EXPECT_EQ(NameInCloud(), "");
}

TEST(SignIn, BringsAPictureAndSkipsAskersThatAreGone) {
    test::StartGameIn(test::kEmptyLot);
    // The Tracked owner is a temporary and is gone when the statement ends. The answer comes later
    // and must then be dropped, or FAIL() runs.
    SocialGame::Instance->Authenticate(Tracked(), [](SocialLoginResult) { FAIL(); });
    SocialGame::GetUserImage(Tracked(), [](SocialGame::Picture, bool) { FAIL(); });
    bool pictured = false;
    SocialGame::GetUserImage(Owner::Forever(), [&](SocialGame::Picture, bool found) { pictured = found; });
    test::PlayFrames(3);
    EXPECT_TRUE(pictured);
}

TEST(Leaderboards, CountTimeInThePlatformsUnitAndShowTheBest) {
    Device::Current() = DeviceDescription::Phone();
    test::StartGameIn(test::kEmptyLot);
    SocialRanking::SendScoreTime("tempo_120_km", 12.345f);
    SocialRanking::SendScoreTime("tempo_120_km", 20.f);
    kits::AccountService& account = kits::AccountService::Current();
    // Seconds are stored as thousandths, 12.345 s as 12345. The shorter time is the better one, so
    // it ranks first although 20 s was sent after it.
    EXPECT_EQ(account.Scores("tempo_120_km", kits::AccountService::TimeScope::Today).at(0).value, 12'345);

    bool closed = false;
    account.ShowLeaderboards(kits::AccountService::TimeScope::AllTime, [&] { closed = true; });
    EXPECT_TRUE(test::TextAppears("12,345 s"));
    test::Click("Fechar");
    EXPECT_TRUE(closed);
}
