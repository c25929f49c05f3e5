/*
 * Plays taxi rides from offer to payment in a loaded town, through the game's own screens, and
 * checks the money, the XP and what stays behind in the scene. The helpers build on one another:
 * Offer generates a job, Accept takes it on the tablet, PickUp goes on until the passenger is
 * aboard, and ReachDestination starts the ending. They share their state through TaxiJobManager,
 * so a ride must be accepted before its checkpoints can be reached. The first two tests need no
 * town and check the pay and the random draw of jobs.
 */
#include <set>

#include "engine/platform/Preferences.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/taxi/NPC.h"
#include "jobs_world/taxi/TaxiJobManager.h"
#include "jobs_world/taxi/TaxiJobUIManager.h"
#include "jobs_world/taxi/TaxiPassengersData.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "shell/flow/GameScene.h"
#include "shell/network/InternetStatus.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "support/TaxiTown.h"
#include "vehicle/damage/VehicleDamageController.h"
#include "vehicle/jobs/VehicleJob.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

constexpr float kTransition = 3.3f;  // seconds until the screen is clear again

struct Taxi : TaxiTown {
    void SetUp() override {
        LoadAndGetIn();
        // No offers but those that a test asks for.
        JobsManager::timeToGenerateJob = 1000.f;
    }

    static TaxiJobManager& Manager() { return *TaxiJobManager::Instance(); }
    // Dereferences the current job, so it may be called only once a ride has been accepted and
    // before it ends.
    static TaxiJob& Ride() { return *Manager().currentJob; }

    // Generation is asynchronous and gets five frames to finish. It must have succeeded, because
    // back() on an empty list is undefined.
    static TaxiJob& Offer() {
        TaxiJob::GenerateJobAsync();
        PlayFrames(5);
        return *Manager().avaliableJobs.back();
    }
    static void OpenList() {
        Click("buttons/tablet");
        Click("apps/taxi");
    }
    // Overwrites the distance of the drawn route before accepting, so that the fare does not
    // depend on which checkpoints came up: 2000 m is worth 350.
    static void Accept(float metres = 2000.f) {
        Offer().RouteInfo.TOTAL_DISTANCE = metres;
        OpenList();
        Click("offer");
        Click("Aceitar corrida");
    }
    static void ReachPickUp() { PutCarAt(Ride().PASSENGER_checkpoint->WorldPosition()); }
    static void ReachDestination() { PutCarAt(Ride().DESTINY_checkpoint->WorldPosition()); }
    // Waits out the whole transition, so the passenger is aboard when this returns. ReachPickUp
    // alone leaves the boarding still under way.
    static void PickUp() {
        Accept();
        ReachPickUp();
        Play(kTransition);
    }
    // Calls the damage callback directly, so no physics is involved. The defaults make each crash
    // in a row count: 6000 is above the 5000 that is needed, and 0.6 s is longer than the 0.4 s
    // that is still too soon after the last one.
    static void Crash(float impact = 6000.f, float thenWait = 0.6f) {
        Car().object().Get<Vantor::VehicleDamageController>()->onCollisionCallback(impact);
        Play(thenWait);
    }

    // What must hold once a ride is over, whether it was paid, lost, cancelled or cut off by a
    // change of scene. A new thing that a ride switches on should be checked here too.
    static void ExpectFreeToDrive() {
        EXPECT_FALSE(JobsManager::IsWorking());
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(Ref(Car()).As<Vantor::CarController>()->BlockControl);
        EXPECT_FALSE(Scenes::Find<NPC>());
        EXPECT_FALSE(MinimapRoute::instance->autoCalculate);
        EXPECT_FALSE(WidgetVisible("taxi_hud/meter"));
        for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) EXPECT_FALSE(checkpoint->isEnabled);
    }
};

TEST(TaxiPay, IsRoundedInSinglePrecisionWithTiesToEven) {
    // Each collision takes a tenth off the fare and XP is three tenths of the money. With three
    // collisions 2000 m gives 350 * 0.7 = 245, and 73.5 XP goes to the even 74; 1000 m gives
    // 122.5, which goes to the even 122. 175 * 0.3 is 52.5 on paper but lands just above it in
    // single precision, hence 53 and not 52.
    const struct {
        float metres;
        int collisions, money, xp;
    } cases[] = {{2000, 0, 350, 105}, {2000, 3, 245, 74}, {1000, 0, 175, 53},
                 {1000, 3, 122, 37},  {1000, 10, 0, 0},   {0, 0, 0, 0}};
    for (const auto& c : cases) {
        TaxiJob job;
        job.RouteInfo.TOTAL_DISTANCE = c.metres;
        job.GameplayInfo.PLAYER_COLLISIONS = c.collisions;
        EXPECT_EQ(std::pair(job.GET_TOTAL_MONEY(), job.GET_TOTAL_XP()), std::pair(c.money, c.xp))
            << c.metres << " m, " << c.collisions;
    }
}

TEST(JobDraw, FollowsTheKindOfVehicle) {
    using enum VehicleJob::VehicleJobType;
    // The second number is the share of draws that should give a taxi job.
    for (const auto& [type, taxiShare] :
         {std::pair(Comum, 0.4), {Mini, 0.3}, {Pickup, 0.0}, {PickupFamilly, 0.5}, {Furgao, 0.0}, {Caminhao, 0.0}}) {
        VehicleJob profile;
        profile.vehicleJobType = type;
        int taxis = 0, any = 0;
        for (int i = 0; i < 4000; ++i) {
            const auto key = JobsManager::GetRandomVehicleJob(profile);
            taxis += key == "taxi";
            any += key.has_value();
        }
        // The tolerance is a tenth of the share, so 0.4 may come out between 0.36 and 0.44. For a
        // share of 0 it is 0 as well, and a single taxi job fails the test.
        EXPECT_NEAR(taxis / 4000.0, taxiShare, taxiShare / 10);
        // A Caminhao gets no job at all, while the other kinds get one at each draw.
        EXPECT_EQ(any, type == Caminhao ? 0 : 4000);
    }
    // Drawing a key must not start a job.
    EXPECT_FALSE(JobsManager::IsWorking());
}

TEST_F(Taxi, TheCountdownRunsAtTheWheelAndOnTheTabletButNotPausedOrOnFoot) {
    // Tells whether the countdown went down during half a second of play, whatever its value was.
    const auto counts = [] {
        const float before = JobsManager::timeToGenerateJob;
        Play(0.5f);
        return JobsManager::timeToGenerateJob < before;
    };
    EXPECT_TRUE(counts());
    Click("buttons/tablet");
    EXPECT_TRUE(counts());
    // The tablet stops game time, yet the countdown went on just before, so it cannot depend on
    // scaled time.
    EXPECT_EQ(Time::Scale(), 0.f);
    Click("header/close");
    Click("buttons/pause");
    EXPECT_FALSE(counts());
    Play(1.f);
    InputEvents::PressKey(Key::Escape);
    Play(2.f);
    Click("exit_car");
    Play(1.f);
    // Time must be running again here; otherwise a countdown standing still could be put down to
    // the pause and not to being on foot.
    ASSERT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(counts());
}

TEST_F(Taxi, OffersAreInRangeDistinctAndAtMostEleven) {
    PutCarAt({0.f, 0.f, 50.f});  // with twelve pick-ups in reach
    // The first of twelve offers. The list holds eleven, so this one has to make room for the
    // last.
    const Passenger* oldest = Offer().RouteInfo.PASSENGER_DATA;
    for (int i = 0; i < 11; ++i) Offer();
    ASSERT_EQ(Manager().avaliableJobs.size(), 11u);
    // Holds passengers and checkpoints together by address. Starting it with the oldest passenger
    // makes the inserts below fail if that offer is still listed or if a passenger or pick-up
    // comes twice.
    std::set<const void*> used{oldest};
    for (const auto& offer : Manager().avaliableJobs) {
        EXPECT_TRUE(used.insert(offer->RouteInfo.PASSENGER_DATA).second);
        EXPECT_TRUE(used.insert(offer->PASSENGER_checkpoint.Get()).second);
        const Vec3 pickUp = offer->PASSENGER_checkpoint->WorldPosition();
        const float ride = Distance(pickUp, offer->DESTINY_checkpoint->WorldPosition());
        EXPECT_LE(Distance(pickUp, Car().transform().Position()), 600.f);
        EXPECT_GE(ride, 250.f);
        // The route's length is the straight line times 1.3, so the shortest ride allowed, 250 m,
        // counts as 325 m.
        EXPECT_NEAR(offer->RouteInfo.TOTAL_DISTANCE, ride * 1.3f, 1.f);
    }
    // SetUp had put the countdown at 1000, so making an offer must have set it anew.
    EXPECT_LE(JobsManager::timeToGenerateJob, 60.f);
}

TEST_F(Taxi, AFailedGenerationIsOnlyLoggedAndOneInFlightEndsWithItsScene) {
    std::vector<bool> outcomes;
    const auto record = [&](std::shared_ptr<TaxiJob>, bool made) { outcomes.push_back(made); };
    // With no checkpoint left where a passenger may get out, a destination cannot be drawn and the
    // generation fails.
    for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints)
        checkpoint->jobTypeCheckpoint.ExitPassenger = false;
    TaxiJob::GenerateJobAsync(record);
    PlayFrames(5);
    EXPECT_TRUE(Logged("Error generating job: Failed to generate random destiny checkpoint."));

    // Loading the scene after one frame catches this generation half-way. The single false below
    // belongs to the first call; the second must not report at all.
    TaxiJob::GenerateJobAsync(record);
    PlayFrames(1);
    Load();
    EXPECT_THAT(outcomes, testing::ElementsAre(false));
    EXPECT_TRUE(TaxiJobManager::Offers().empty());
}

TEST_F(Taxi, TheBannerOpensTheListUnlessItIsBlocked) {
    Offer();
    Play(1.f);
    Click("[Taxi] Nova rota disponível!");
    EXPECT_TRUE(TextVisible(Manager().avaliableJobs[0]->RouteInfo.PASSENGER_DATA->name));
    Click("header/close");
    Click("buttons/tablet");
    Click("block_notifications");
    Click("header/close");
    // Leaves time for the first banner to be gone, so that the text looked for below could come
    // only from the second offer.
    Play(7.f);
    Offer();
    Play(1.f);
    EXPECT_FALSE(TextVisible("Nova rota"));
    // Blocking silences the banner but not the mark on the tablet.
    EXPECT_TRUE(WidgetVisible("tablet/new"));
}

TEST_F(Taxi, APressOnARowSurvivesRefreshesAndAnExpiredOfferIsRefused) {
    // The first offer runs out early and the second keeps its normal lifetime, so the list changes
    // while the second is being looked at.
    Offer().Settings.TIME_TO_DELETE_ROUTE = 2.f;
    const Passenger& second = *Offer().RouteInfo.PASSENGER_DATA;
    OpenList();
    InputEvents::MouseMove(WidgetRect(second.name).Center());
    InputEvents::MouseDown();
    // Holds the button down for longer than a click, so that the list is refreshed between press
    // and release.
    Play(1.2f);
    InputEvents::MouseUp();
    PlayFrames(2);
    ASSERT_TRUE(TextVisible(second.lastName));

    Play(38.f);
    // About 39 s after it was made the second offer is still there. Three seconds later it has run
    // out while its details are open, which is the case the refusal is for.
    EXPECT_EQ(TaxiJobManager::Offers().size(), 1u);
    Play(3.f);
    Click("Aceitar corrida");
    ASSERT_TRUE(TextAppears("Este trabalho não está mais disponível"));
    Play(1.f);
    Click("confirm");
    Play(1.f);
    EXPECT_TRUE(TextVisible("Trabalhos"));
    EXPECT_FALSE(JobsManager::IsWorking());
}

TEST_F(Taxi, ARideCountsHardSpacedCrashesAndPaysOnceWithItsBonuses) {
    Car().object().Get<VehicleJob>()->vehicleBonus = {VehicleJob::VehicleBonusType::Taxi, 0.25f};
    Accept();
    // A crash before the pick-up does not count, and neither does reaching the destination first.
    Crash();
    ReachDestination();
    ReachPickUp();
    Play(kTransition);
    EXPECT_TRUE(Ride().passengerNPC_OBJ->transform().IsChildOf(Car().transform()));

    // Three of these five count: 4999 is too weak, 5000 is just enough, the next comes only 0.4 s
    // after it, and the last two are far enough apart. That makes 350 - 105 = 245.
    Crash(4999.f);
    Crash(5000.f, 0.4f);
    Crash();
    Crash();
    Crash();
    // Read before the arrival, so that the comparison at the end covers the whole payment.
    const int xp = GameDataHandle::XP(), money = GameMain::PlayerMoney();
    ReachDestination();
    // Cancelling during the ending, and again once the result is shown, must neither take the pay
    // away nor add to it.
    JobsManager::CancelCurrentJob();
    Play(kTransition);
    JobsManager::CancelCurrentJob();
    // 245 and 74, then a fifth for being online, then the car's quarter.
    for (const char* text : {"+ $350", "- 105", "+25%", "+ $ 368", "+ Xp 111"}) EXPECT_TRUE(TextVisible(text)) << text;
    Click("Continuar");
    Play(kTransition);
    // 245 * 1.2 * 1.25 = 367.5, paid as 368, and 74 * 1.2 * 1.25 = 111.
    EXPECT_EQ(GameMain::PlayerMoney(), money + 368);
    EXPECT_EQ(GameDataHandle::XP(), xp + 111);
    ExpectFreeToDrive();
}

TEST_F(Taxi, OfflineAndWithoutAJobProfileTheBareFareIsPaid) {
    Destroy(Car().object().Get<VehicleJob>());
    Destroy(InternetStatus::Instance);
    PickUp();
    ReachDestination();
    EXPECT_TRUE(TextAppears("+ $ 350"));
    EXPECT_FALSE(TextVisible("%"));
}

TEST_F(Taxi, ABonusOfNothingShowsNoBadgeAndStillPays) {
    Car().object().Get<VehicleJob>()->vehicleBonus = {VehicleJob::VehicleBonusType::Taxi, 0.f};
    PickUp();
    ReachDestination();
    // 350 and the fifth for being online make 420; the bonus of 0 adds nothing.
    EXPECT_TRUE(TextAppears("+ $ 420"));
    EXPECT_FALSE(WidgetVisible("bonuses/vehicle"));
}

TEST_F(Taxi, TheTenthCrashLosesThePassenger) {
    PickUp();
    const int money = GameMain::PlayerMoney();
    // The crashes are 0.6 s apart, so all ten count.
    for (int i = 0; i < 10; ++i) Crash();
    EXPECT_TRUE(TextAppears("O passageiro cancelou a corrida!"));
    Play(kTransition);
    EXPECT_EQ(GameMain::PlayerMoney(), money);
    ExpectFreeToDrive();
}

TEST_F(Taxi, ATenthCrashWhileBrakingAtTheDestinationIsForgiven) {
    PickUp();
    for (int i = 0; i < 9; ++i) Crash();
    ReachDestination();
    // Nine crashes leave a tenth of 350, which is 35, or 42 with the online fifth. Had this one
    // counted, the ride would have been lost.
    Crash();
    EXPECT_TRUE(TextAppears("+ $ 42"));
    Play(kTransition);
    Click("Continuar");
    ExpectFreeToDrive();
}

TEST_F(Taxi, ACancelWhileThePassengerBoardsLeavesNothingBehind) {
    Accept();
    ReachPickUp();
    // Called with no time played since the arrival, so the boarding has just begun. The two
    // transitions that follow let anything still pending show itself.
    JobsManager::CancelCurrentJob();
    Play(2.f * kTransition);
    ExpectFreeToDrive();
}

TEST_F(Taxi, ARideNeedsNeitherAFigureNorAPlaceForItToStand) {
    // The job keeps a pointer to this passenger, so it has to live until the ride is over.
    const Passenger unseen{"Gaspar", "Nenhures"};
    TaxiJob& offer = Offer();
    offer.PASSENGER_checkpoint->passengerPoint = nullptr;
    offer.SpawnPassengerNPC();
    // With no point to stand on, the passenger is placed at the checkpoint itself.
    EXPECT_TRUE(Near(offer.passengerNPC_OBJ->transform().Position(), offer.PASSENGER_checkpoint->WorldPosition()));
    offer.DestroyNPC();
    PlayFrames(1);

    offer.RouteInfo.PASSENGER_DATA = &unseen;
    // Starts the ride directly and not through the list, since the offer's data was swapped by
    // hand.
    Manager().RequestStartTaxiJob(Manager().avaliableJobs.back());
    ReachPickUp();
    Play(kTransition);
    ReachDestination();
    EXPECT_TRUE(TextAppears("Corrida concluída!"));
}

TEST_F(Taxi, LeavingTheSceneInMidTransitionDropsTheRide) {
    PickUp();
    const int money = GameMain::PlayerMoney();
    ReachDestination();
    // Leaves before the ending has had time to pay. Going back to the street afterwards shows that
    // nothing of the ride carries over between scenes.
    GameScene::LoadGameScene(kEmptyLot);
    Play(10.f);
    GameScene::LoadGameScene("Street");
    Play(10.f);
    EXPECT_FALSE(TextVisible("Corrida concluída!"));
    EXPECT_EQ(GameMain::PlayerMoney(), money);
    ExpectFreeToDrive();
}

}  // namespace
