/*
 * Drives delivery rounds from offer to payment in a small town and checks the pay, the offer
 * lists, the screens and the state left behind. The fixture makes an offer of known length and
 * stops, accepts it through the tablet, then moves the car to the collect point and on to each
 * stop. The manager, the offers and the working state are reached through statics, so tests also
 * check that a round ended or dropped leaves nothing there. Many tests act in the middle of a
 * transition, which is why reaching a stop and waiting for it are separate steps.
 */
#include <set>

#include "engine/ui/Text.h"
#include "jobs_world/delivery/DeliveryJobManager.h"
#include "jobs_world/delivery/DeliveryJobUIPreview.h"
#include "jobs_world/jobs/JobsManager.h"
#include "jobs_world/map/MapParameters.h"
#include "jobs_world/map/MinimapRoute.h"
#include "jobs_world/tablet/GameplayTabletApps.h"
#include "places/checkpoints/JobCheckpoints.h"
#include "shell/flow/GameScene.h"
#include "shell/profile/GameDataHandle.h"
#include "shell/profile/GameMain.h"
#include "support/TaxiTown.h"
#include "vehicle/jobs/VehicleJob.h"

using namespace engine;
using namespace KorvelStudios;
using namespace test;

namespace {

constexpr float kTransition = 3.3f;        // seconds until the screen is clear again
// A metre pays 0.1075, as 1000 m make 107.5 before rounding, so 930.233 × 0.1075 gives 100. Round
// sums keep the bonuses in the expected texts easy to follow.
constexpr float kHundredMoney = 930.233f;  // metres of route that pay 100

/// The taxi's street, where every checkpoint is also a stop of both kinds, food is collected at z = 0 and parcels at
/// z = 100.
struct Delivery : TaxiTown {
    void SetUp() override {
        LoadAndGetIn();
        JobsManager::timeToGenerateJob = 1000.f;  // no offers but those that a test asks for
        for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) {
            const float z = checkpoint->WorldPosition().z;
            checkpoint->jobTypeCheckpoint.food = checkpoint->jobTypeCheckpoint.objects = true;
            checkpoint->colectPoint = {.colectFood = z == 0.f, .colectObjects = z == 100.f};
        }
        // The car's own bonus would raise the pay that most tests expect; the test about the bonus
        // sets one itself.
        Car().object().Get<VehicleJob>()->vehicleBonus = {};
    }

    static DeliveryJobManager& Manager() { return *DeliveryJobManager::Instance; }
    static DeliveryJob& Round() { return *Manager().currentJob; }

    static DeliveryJob& Offer(DeliveryType type = DeliveryType::Food) {
        DeliveryJob::GenerateJobAsync(type);
        // Generation is asynchronous and needs some frames before the new offer stands at the back
        // of its list.
        PlayFrames(5);
        return *DeliveryJobManager::Offers(type).back();
    }
    /// An offer cut to that many stops, priced at `metres`.
    static DeliveryJob& Offer(int stops, float metres) {
        // The number of stops is random, so offers are made until one has enough to cut down.
        // Those rejected on the way stay in the food list, so a test that counts offers should use
        // the other overload.
        DeliveryJob* offer = nullptr;
        while (!offer || std::ssize(offer->ALL_Checkpoints) < stops) offer = &Offer();
        offer->ALL_Checkpoints.resize(stops);
        offer->NEXT_Checkpoints = offer->ALL_Checkpoints;
        // The stop chosen at generation may be among those just cut off, so the nearest is
        // searched again among the ones that remain. NEXT_Checkpoints has to be replaced before
        // this.
        offer->CURRENT_Checkpoint = offer->GetNearestCheckpoint(offer->COLECT_Point->WorldPosition(), false);
        // The given length replaces the real one, so the pay no longer depends on where the stops
        // lie.
        offer->RouteInfo.TOTAL_DISTANCE = metres;
        return *offer;
    }
    // Goes through the tablet's buttons as a player would, so the list and the preview are
    // exercised by each round that starts here.
    static void Accept(int stops = 3, float metres = kHundredMoney) {
        Offer(stops, metres);
        Click("buttons/tablet");
        Click("apps/food");
        Click("offer");
        Click("Aceitar entrega");
    }
    static void Collect() {
        PutCarAt(Round().COLECT_Point->WorldPosition());
        Play(kTransition);
    }
    // Returns without waiting out the transition, so that a test can cancel, reach another stop or
    // leave the scene while it runs. CURRENT_Checkpoint is read anew on each call, which makes a
    // second call go to the following stop.
    static void ReachStop() { PutCarAt(Round().CURRENT_Checkpoint->WorldPosition()); }
    static void Deliver() {
        ReachStop();
        Play(kTransition);
    }

    // Sums up what a finished round has to give back: the clock's scale, the car's controls, the
    // map and its route, the screens and the checkpoints. A flag left set here would carry over
    // into free driving or the next round.
    static void ExpectFreeToDrive() {
        EXPECT_FALSE(JobsManager::IsWorking());
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(Ref(Car()).As<Vantor::CarController>()->BlockControl);
        EXPECT_FALSE(MinimapRoute::instance->autoCalculate);
        EXPECT_FALSE(Game::Map::MapParameters::hideOthers);
        EXPECT_FALSE(WidgetVisible("delivery_hud/route"));
        EXPECT_FALSE(WidgetVisible("delivery_finish"));
        for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) EXPECT_FALSE(checkpoint->isEnabled);
    }
};

TEST(DeliveryPay, IsRoundedInSinglePrecisionWithTiesToEven) {
    // 1000 m make 107.5 and 3000 m make 322.5; ties go to the even number, hence 108 and 322. XP
    // is 0.3 of the money: 2000 m give 64.5, so 64. With 3 of 5 stops the player gets 0.6 of the
    // route, 129 money and 39 XP. Taking 0.6 of the already rounded 64 would give 38.4 and thus
    // 38, so the rounded route XP can't be the base.
    const struct {
        float metres;
        int stops, delivered, routeMoney, routeXp, money, xp;
    } cases[] = {{1000, 2, 2, 108, 32, 108, 32}, {3000, 2, 2, 322, 97, 322, 97}, {2000, 5, 5, 215, 64, 215, 64},
                 {2000, 5, 3, 215, 64, 129, 39}, {2000, 4, 2, 215, 64, 108, 32}, {2000, 3, 0, 215, 64, 0, 0}};
    for (const auto& c : cases) {
        DeliveryJob job;
        job.RouteInfo.TOTAL_DISTANCE = c.metres;
        job.ALL_Checkpoints.resize(c.stops);
        job.GameplayInfo.CHECKPOINTS_COMPLETED = c.delivered;
        EXPECT_EQ(std::tuple(job.GET_MONEY_ROUTE(), job.GET_XP_ROUTE(), job.GET_MONEY_PLAYER(), job.GET_XP_PLAYER()),
                  std::tuple(c.routeMoney, c.routeXp, c.money, c.xp))
            << c.metres << " m, " << c.delivered << " of " << c.stops;
    }
    // A job without stops must give a share of zero instead of dividing by zero.
    EXPECT_EQ(DeliveryJob().GET_DELIVERY_PERCENT(), 0.f);
}

TEST(DeliveryPreview, FramesTheRouteByItsSize) {
    // A diagonal of 0 still gets a range of 300, and 2000 and 5000 both give 2500, so the camera
    // neither closes in on a point nor backs off without end.
    for (const auto& [diagonal, range] : {std::pair(0.f, 300.f), {1000.f, 1400.f}, {2000.f, 2500.f}, {5000.f, 2500.f}})
        EXPECT_FLOAT_EQ(DeliveryJobUIPreview::CameraRange(diagonal), range) << diagonal;
}

TEST_F(Delivery, OffersStartAtTheirKindsCollectPointWithDistinctStopsInTheRing) {
    for (const DeliveryType type : {DeliveryType::Food, DeliveryType::Object}) {
        for (int i = 0; i < 12; ++i) Offer(type);
        for (const auto& offer : DeliveryJobManager::Offers(type)) {
            const Vec3 collect = offer->COLECT_Point->WorldPosition();
            EXPECT_EQ(collect.z, type == DeliveryType::Food ? 0.f : 100.f);
            EXPECT_EQ(offer->deliveryState, DeliveryState::None);
            ASSERT_GE(offer->ALL_Checkpoints.size(), 1u);
            EXPECT_LE(offer->ALL_Checkpoints.size(), 5u);
            EXPECT_EQ(offer->NEXT_Checkpoints, offer->ALL_Checkpoints);
            std::set<const void*> distinct;
            // Along one straight street, each leg of the route is as long as the gap.
            float route = 0.f;
            Vec3 from = collect;
            for (const auto& stop : offer->ALL_Checkpoints) {
                EXPECT_TRUE(distinct.insert(stop.Get()).second);
                EXPECT_GE(Distance(collect, stop->WorldPosition()), 150.f);
                EXPECT_LE(Distance(collect, stop->WorldPosition()), 1800.f);
                route += Distance(from, stop->WorldPosition());
                from = stop->WorldPosition();
            }
            // The length counts 1.3 for each metre of road, summed from the collect point through
            // the stops in list order: legs of 200 and 300 m would give 650.
            EXPECT_NEAR(offer->RouteInfo.TOTAL_DISTANCE, route * 1.3f, 2.f);
            EXPECT_EQ(offer->CURRENT_Checkpoint, offer->GetNearestCheckpoint(collect, false));
        }
    }
}

TEST_F(Delivery, AFailedGenerationIsOnlyLoggedAndOneInFlightEndsWithItsScene) {
    std::vector<bool> outcomes;
    const auto record = [&](std::shared_ptr<DeliveryJob>, bool made) { outcomes.push_back(made); };
    // With no place left to collect parcels, generation fails at its first step. The callback
    // still has to run, with false.
    for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) checkpoint->colectPoint.colectObjects = false;
    DeliveryJob::GenerateJobAsync(DeliveryType::Object, record);
    PlayFrames(5);
    EXPECT_TRUE(Logged("Error generating job: Failed to generate random collect point."));

    // Food can still be collected at z = 0, so this attempt gets past the collect point and fails
    // for want of stops.
    for (const auto& checkpoint : JobCheckpoints::Instance->checkpoints) checkpoint->jobTypeCheckpoint.food = false;
    DeliveryJob::GenerateJobAsync(DeliveryType::Food, record);
    PlayFrames(5);
    EXPECT_TRUE(Logged("Error generating job: Failed to generate random delivery checkpoints."));
    EXPECT_THAT(outcomes, testing::ElementsAre(false, false));
    EXPECT_FALSE(TextVisible("nova rota"));

    JobCheckpoints::Instance->checkpoints[8]->colectPoint.colectObjects = true;
    DeliveryJob::GenerateJobAsync(DeliveryType::Object, record);
    // One frame starts the generation without finishing it. Loading the scene then has to drop it
    // silently: the callback isn't called, so the count of outcomes stays at 2, and no offer
    // reaches the new scene's list.
    PlayFrames(1);
    Load();
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(DeliveryJobManager::Offers(DeliveryType::Object).empty());
}

TEST_F(Delivery, OffersLiveFortyOneTicksUnlessHeldAndTheAcceptedOneLeavesItsList) {
    DeliveryJob& kept = Offer();
    Offer();
    Play(40.5f);
    // The countdown has reached 0 but the offer is still listed, as it goes on the tick after. The
    // hold has to be set in this gap, before that tick comes.
    EXPECT_EQ(kept.Settings.TIME_TO_DELETE_ROUTE, 0.f);
    DeliveryJobManager::canRemoveJob = false;
    Play(5.f);
    ASSERT_EQ(DeliveryJobManager::Offers(DeliveryType::Food).size(), 2u);
    // Accepting takes the offer out of its list, so the expiry that resumes below removes the
    // other one and can't touch the running round.
    Manager().RequestStartDeliveryJob(DeliveryJobManager::Offers(DeliveryType::Food)[1]);
    EXPECT_EQ(DeliveryJobManager::Offers(DeliveryType::Food).size(), 1u);
    DeliveryJobManager::canRemoveJob = true;
    Play(1.f);
    EXPECT_TRUE(DeliveryJobManager::Offers(DeliveryType::Food).empty());
    EXPECT_TRUE(JobsManager::IsWorking());
}

TEST_F(Delivery, TheBannerAndTheTabletOpenTheirKindsListWithLiveCounts) {
    Offer(DeliveryType::Object);
    Play(1.f);
    Click("[Entregas] nova rota disponível no app!");
    EXPECT_TRUE(TextVisible("Entregas"));
    EXPECT_TRUE(WidgetVisible("offer/kind/object_icon"));
    EXPECT_FALSE(WidgetVisible("offer/kind/food_icon"));
    Click("header/close");
    Offer();
    Offer();
    Click("buttons/tablet");
    EXPECT_TRUE(TextVisible("Fast Food"));
    // The counters on the icons need a moment after the tablet opens before they show the lists'
    // sizes.
    Play(0.2f);
    const Transform& apps = *GameplayTabletApps::instance->contentAppsGrid;
    EXPECT_EQ(apps.Find("food/notificationsCount")->object().GetInChildren<ui::Text>()->GetText(), "2");
    EXPECT_EQ(apps.Find("entregas/notificationsCount")->object().GetInChildren<ui::Text>()->GetText(), "1");
    Click("apps/food");
    EXPECT_TRUE(TextVisible("Pedidos de comida"));
    EXPECT_TRUE(WidgetVisible("offer/kind/food_icon"));
}

TEST_F(Delivery, ARoundVisitsTheNearestStopNextAndPaysOnceWhenTheLastIsDelivered) {
    Accept(3);
    EXPECT_TRUE(TextAppears("Vá ao Ponto de Coleta", 1.f));
    EXPECT_FALSE(WidgetVisible("delivery_hud/route"));
    EXPECT_TRUE(Round().COLECT_Point->isEnabled);
    // Kept in a variable because the time must still be zero before the goods are collected, while
    // Collect lets time pass.
    const float timeBeforeCollecting = Round().GameplayInfo.PLAYER_TIME;
    Collect();
    EXPECT_EQ(timeBeforeCollecting, 0.f);
    EXPECT_EQ(Round().deliveryState, DeliveryState::Colected);
    EXPECT_TRUE(TextVisible("0 / 3"));
    EXPECT_TRUE(TextVisible("Fast Food"));
    EXPECT_FALSE(Round().COLECT_Point->isEnabled);

    const Vec3 first = Round().CURRENT_Checkpoint->WorldPosition();
    ReachStop();
    EXPECT_TRUE(TextAppears("Pedido Entregue!", kTransition));
    EXPECT_TRUE(TextVisible("1 / 3"));
    // The next stop is the nearest to the one just delivered, not to the collect point. The
    // delivered stop must be out of the search, or it would be found again at distance zero.
    EXPECT_EQ(Round().CURRENT_Checkpoint, Round().GetNearestCheckpoint(first, false));
    EXPECT_GT(Round().GameplayInfo.PLAYER_DISTANCE, 0.f);
    Deliver();

    const int money = GameMain::PlayerMoney(), xp = GameDataHandle::XP();
    ReachStop();
    // The last stop is already reached, so this cancel comes too late: the round ends as completed
    // and pays in full. The second cancel below, on the finish screen, must not pay again either.
    JobsManager::CancelCurrentJob();
    ASSERT_TRUE(TextAppears("Entrega concluída"));
    EXPECT_FALSE(TextVisible("Pedido Entregue!"));
    Play(kTransition);
    JobsManager::CancelCurrentJob();
    Play(kTransition);
    // The route pays 100 money and 30 XP, and a fifth more for being online makes 120 and 36.
    // Nothing was lost, so no deduction is shown.
    for (const char* text : {"3 / 3", "+ $100", "+ $ 120", "+ Xp 36"}) EXPECT_TRUE(TextVisible(text)) << text;
    EXPECT_FALSE(TextVisible("- $"));
    EXPECT_EQ(GameMain::PlayerMoney(), money + 120);
    EXPECT_EQ(GameDataHandle::XP(), xp + 36);
    // The round counts as work until the finish screen is closed, though the money is already
    // paid.
    EXPECT_TRUE(JobsManager::IsWorking());
    Click("Continuar");
    ExpectFreeToDrive();
    EXPECT_EQ(GameMain::PlayerMoney(), money + 120);
}

TEST_F(Delivery, ACancelPaysTheStopsDeliveredWithTheCarsBonusAndLosesTheRest) {
    Car().object().Get<VehicleJob>()->vehicleBonus = {VehicleJob::VehicleBonusType::FoodDelivery, 0.5f};
    // Twice the length prices the route at 200 money and 60 XP. Two of four stops leave 30 XP;
    // times 1.2 and then 1.5 that is 54, by the same steps as the money.
    Accept(4, 2.f * kHundredMoney);
    Collect();
    Deliver();
    Deliver();
    const int money = GameMain::PlayerMoney();
    JobsManager::CancelCurrentJob();
    EXPECT_FALSE(WidgetVisible("delivery_hud/route"));
    Play(kTransition);
    // Half of 200, a fifth more for being online, and the car's half of that.
    for (const char* text : {"2 / 4", "- $100", "+ $200", "+50%", "+ $ 180", "+ Xp 54"})
        EXPECT_TRUE(TextVisible(text)) << text;
    EXPECT_EQ(GameMain::PlayerMoney(), money + 180);
    Click("Continuar");
    ExpectFreeToDrive();
}

TEST_F(Delivery, ACancelBeforeCollectingPaysNothingAndOffersNoAdvert) {
    // A car without the component has to be handled as one without a bonus, with no row for it on
    // the finish screen.
    Destroy(Car().object().Get<VehicleJob>());
    Accept(2);
    const int money = GameMain::PlayerMoney();
    Click("buttons/pause");
    Play(1.f);
    Click("Cancelar trabalho");
    Play(kTransition);
    for (const char* text : {"0 / 2", "- $100", "+ $ 0"}) EXPECT_TRUE(TextVisible(text)) << text;
    EXPECT_FALSE(WidgetVisible("double"));
    EXPECT_FALSE(WidgetVisible("bonuses/vehicle"));
    EXPECT_EQ(GameMain::PlayerMoney(), money);
    Click("Continuar");
    ExpectFreeToDrive();
}

TEST_F(Delivery, ACancelInTheFirstSecondOfACollectOrStopLeavesNoHudBehind) {
    for (const bool atStop : {false, true}) {
        Accept(3);
        if (atStop) Collect();
        // The cancel follows with no wait between. A collect cut short like this doesn't count, so
        // the state stays CanColect, whereas a stop counts as soon as it is reached and shows 1 /
        // 3. In both cases the message still due must not appear over the finish screen.
        atStop ? ReachStop() : PutCarAt(Round().COLECT_Point->WorldPosition());
        JobsManager::CancelCurrentJob();
        Play(2.f * kTransition);
        EXPECT_TRUE(TextVisible(atStop ? "1 / 3" : "0 / 3"));
        EXPECT_EQ(Round().deliveryState, atStop ? DeliveryState::Colected : DeliveryState::CanColect);
        EXPECT_FALSE(TextVisible("Pedido Entregue!"));
        EXPECT_FALSE(TextVisible("Pedidos coletados!"));
        Click("Continuar");
        Play(1.f);
        ExpectFreeToDrive();
        // Takes the car off the point where it stands, so that the second pass begins away from
        // it.
        PutCarAt({30.f, 0.f, -700.f});
    }
}

TEST_F(Delivery, TwoStopsReachedInOneTransitionPayOnce) {
    Accept(2);
    Collect();
    const int money = GameMain::PlayerMoney();
    ReachStop();
    // The first stop's transition is still running when the last stop is reached. Both have to
    // count, yet the round may end and pay only once: 100 and a fifth more.
    ReachStop();
    Play(2.f * kTransition);
    EXPECT_EQ(Round().GameplayInfo.CHECKPOINTS_COMPLETED, 2);
    EXPECT_EQ(GameMain::PlayerMoney(), money + 120);
    Click("Continuar");
    ExpectFreeToDrive();
}

TEST_F(Delivery, ABannerTapDuringARoundPreviewsNothingAndLeavesThePauseAlone) {
    Accept(2);
    Offer();
    Play(1.f);
    Click("[Fast Food] nova rota disponível no app!");
    Click("offer");
    Play(0.5f);
    EXPECT_FALSE(TextVisible("Rota da entrega"));
    // The tap must not stop the clock either, since the round is still being driven.
    EXPECT_EQ(Time::Scale(), 1.f);
}

TEST_F(Delivery, AnOfferThatAgesOutWhilePreviewedIsRefused) {
    // Shortens the offer's life so that it runs out while its preview is open. The accept button
    // is still there, so the refusal has to come when it is pressed.
    Offer().Settings.TIME_TO_DELETE_ROUTE = 1.f;
    Click("buttons/tablet");
    Click("apps/food");
    Click("offer");
    Play(3.f);
    Click("Aceitar entrega");
    ASSERT_TRUE(TextAppears("Este trabalho não está mais disponível"));
    Play(1.f);
    Click("confirm");
    Play(1.f);
    EXPECT_FALSE(JobsManager::IsWorking());
    EXPECT_FALSE(TextVisible("Rota da entrega"));
}

TEST_F(Delivery, LeavingTheSceneInMidTransitionDropsTheRound) {
    // With a single stop, the next one reached is also the last, so a transition that outlived its
    // scene would pay. Ten seconds in each scene give it ample time to show up, and coming back to
    // the street checks that no trace of the round waits there.
    Accept(1);
    Collect();
    const int money = GameMain::PlayerMoney();
    ReachStop();
    GameScene::LoadGameScene(kEmptyLot);
    Play(10.f);
    GameScene::LoadGameScene("Street");
    Play(10.f);
    EXPECT_FALSE(TextVisible("Entrega concluída"));
    EXPECT_EQ(GameMain::PlayerMoney(), money);
    EXPECT_FALSE(JobsManager::IsWorking());
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_FALSE(WidgetVisible("delivery_hud/route"));
}

}  // namespace
