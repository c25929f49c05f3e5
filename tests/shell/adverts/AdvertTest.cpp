/*
 * Plays adverts through AdManager on different device descriptions and collects the outcome that
 * each asker is told. Each test picks a device, starts the game in an empty scene, asks for an
 * advert and then waits until none is running. The order of the collected reports shows which
 * requests were answered, which were dropped and how each ended.
 */
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "shell/adverts/AdManager.h"
#include "shell/adverts/RewardAd.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/menu/GameUI.h"
#include "shell/network/ServiceSettings.h"
#include "support/Play.h"
#include "support/Shell.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

using testing::ElementsAre;

namespace {

class Adverts : public testing::Test {
protected:
    void StartOn(DeviceDescription device) {
        // The device has to be described before the game starts, so that startup already sees it.
        Device::Current() = device;
        test::StartGameIn(test::kEmptyLot);
    }
    AdManager::Callback Note() {
        return [this](AdState state) { reports.push_back(state); };
    }
    void AwaitReport() {
        ASSERT_TRUE(test::PlayUntil([] { return !AdManager::isAdRunning; }));
    }

    // Stands for the object that asks. It lives as long as the fixture, so its callbacks stay
    // deliverable throughout a test.
    const Tracked asker;
    std::vector<AdState> reports;
};

}  // namespace

TEST_F(Adverts, OnlyOneWatchedToTheEndIsRewardedAndTheGameWaitsMeanwhile) {
    StartOn(DeviceDescription::Phone());
    AdManager::ShowRewardAd(asker, Note());
    test::Play(1.f);
    AdManager::ShowRewardAd(asker, Note());  // dropped
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(GameUI::Instance->cg->BlocksRaycasts());
    test::Click("Fechar");
    AwaitReport();
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_TRUE(GameUI::Instance->cg->BlocksRaycasts());

    ASSERT_TRUE(RewardAd::CanShow());
    // The player's own pause is a separate reason to stop, so the end of the second advert must
    // leave the time scale at 0.
    PauseGameManager::SetPlayerPaused(true);
    AdManager::ShowRewardAd(asker, Note());
    AwaitReport();
    EXPECT_THAT(reports, ElementsAre(AdState::Canceled, AdState::Completed));
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_FALSE(test::TextVisible("Anúncio"));
}

TEST_F(Adverts, AnInterstitialCountsAsSeenHoweverItCloses) {
    StartOn(DeviceDescription::Editor());
    AdManager::ShowInterAd(asker, Note());
    test::PlayFrames(2);
    test::Click("Fechar");
    AwaitReport();
    EXPECT_THAT(reports, ElementsAre(AdState::Completed));
}

TEST_F(Adverts, ADesktopShowsNoneAndTellsEveryAskerThatIsStillThere) {
    StartOn(DeviceDescription::Desktop());
    EXPECT_FALSE(RewardAd::CanShow());
    AdManager::ShowRewardAd(asker, Note());
    // This temporary asker is gone by the end of the statement, so its callback is not run: three
    // requests, two reports.
    AdManager::ShowRewardAd(Tracked(), Note());
    AdManager::ShowRewardAd(asker, Note());
    test::Play(0.4f);
    EXPECT_THAT(reports, ElementsAre(AdState::None, AdState::None));
}

TEST_F(Adverts, SwitchedOffTheyAreNeverOffered) {
    // Set before the start, as the game must come up with adverts already disabled.
    ServiceSettings::Current().adverts = false;
    StartOn(DeviceDescription::Phone());
    EXPECT_FALSE(RewardAd::CanShow());
    AdManager::ShowInterAd(asker, Note());
    AwaitReport();
    EXPECT_THAT(reports, ElementsAre(AdState::Error));
}
