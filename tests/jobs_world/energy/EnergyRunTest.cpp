/*
 * Plays whole repair runs for the energy company, from its menu to the payout, and checks the
 * money, the best score, the leaderboard and what is left in the world afterwards. The fixture
 * extends the town's `populate` with a company and a row of poles, and seats the player in a car
 * before each test. Its helpers follow the order of a run: Start begins it from the menu,
 * ReachPole and WireUp make a repair, Cancel ends it and Confirm closes the payout. They work on
 * the game's own singletons, so a step is valid only in the stage that the steps before it have
 * reached. Play lets game time pass between them, because the screens and the vehicles change over
 * several seconds.
 */
#include <functional>

#include "content/city/EnergyCompany.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "jobs_world/energy/EnergiaJobGameplay.h"
#include "jobs_world/energy/EnergiaJobManager.h"
#include "jobs_world/energy/EnergiaJobUI.h"
#include "jobs_world/energy/EnergiaPosteObject.h"
#include "jobs_world/energy/EnergiaWorld.h"
#include "jobs_world/energy/EnergyCablesUI.h"
#include "jobs_world/jobs/JobsManager.h"
#include "kits/account/AccountService.h"
#include "player_vehicles/garage/VehicleDatabase.h"
#include "progression/stats/PlayerStatsManager.h"
#include "shell/Layers.h"
#include "shell/flow/GameScene.h"
#include "shell/flow/SceneHandler.h"
#include "shell/profile/GameData.h"
#include "shell/profile/GameMain.h"
#include "support/TaxiTown.h"
#include "vehicle/body/CarController.h"
#include "vehicle/jobs/VehicleJob.h"
#include "vehicle/player/PlayerController.h"

using namespace engine;
using namespace KorvelStudios;
using namespace KorvelStudios::Gameplay::GameJob::Energia;
using namespace test;

namespace {

constexpr float kTransition = 3.3f;  // seconds until the screen is clear again

/// The tests play online, which adds a fifth.
int Paid(int base) {
    // Multiplying comes first because this is integer arithmetic: 50 * 6 / 5 is 60, while 6 / 5
    // alone would be 1 and lose the fifth.
    return base * 6 / 5;
}
// The yard's trigger is 16 m wide around x = 30, so it spans x from 22 to 38 and touches neither
// the poles at x = 8 nor the ring at x = -20.
constexpr Vec3 kYard{30.f, 0.f, 0.f}, kBonusRing{-20.f, 0.f, -40.f};

enum class Mode { Timed, Easy, Untimed };

/// The taxi's street with the energy company beside it, its truck's spot on the street, and a pole every 20 m.
struct EnergyRun : TaxiTown {
    EnergyRun() {
        // The capture copies the town's builder before the member is replaced. Calling `populate`
        // from inside the new function instead would call itself without end.
        populate = [town = populate] {
            town();
            content::city::RegisterPoleCheckpoint();
            BuildCompany();
            // Both ends are included, which makes 61 poles. Multiples of 20 are exact in a float,
            // so the last one at 600 is not lost to rounding.
            for (float z = -600.f; z <= 600.f; z += 20.f) AddPole({8.f, 0.f, z});
        };
    }

    void SetUp() override {
        LoadAndGetIn();
        // A long wait keeps a generated job from coming up in the middle of the runs played here.
        JobsManager::timeToGenerateJob = 1000.f;
        // The sums expected by the tests hold the base pay and the online fifth alone, so a bonus
        // from the car would upset them.
        Car().object().Get<VehicleJob>()->vehicleBonus = {};
    }

    static void BuildCompany() {
        SceneObject& yard = SceneObject::Create("NRV Energia");
        yard.transform().SetPosition(kYard);
        yard.SetLayer(Layers::kTriggers);
        yard.Add<BoxCollider>(Vec3(16.f, 6.f, 16.f), Vec3(0.f, 3.f, 0.f)).SetTrigger(true);
        auto& company = yard.Add<EmpresaEnergiaLocation>();
        // A child is placed relative to its parent, so the yard's position is subtracted: (0, 0.3,
        // 20) - (30, 0, 0) gives the offset (-30, 0.3, 20), which lies at (0, 0.3, 20) in the
        // world, on the street.
        company.VehicleJobSpawnPoint = yard.AddChild("spawn", Vec3(0.f, 0.3f, 20.f) - kYard).transform();
        company.PlayerVehicleParkPosition = yard.AddChild("park", {0.f, 0.3f, 0.f}).transform();
        company.checkpointIndicator = yard.AddChild("return");
        // Hidden until an untimed run has made its repair and sends the player back to the
        // company.
        company.checkpointIndicator->SetActive(false);
        company.worldIcon = yard.AddChild("icon");
        SceneObject& bonus = SceneObject::Create("bonus");
        bonus.transform().SetPosition(kBonusRing);
        bonus.SetLayer(Layers::kTriggers);
        bonus.Add<SphereCollider>(3.f).SetTrigger(true);
        company.timeTrigger = bonus.Add<EnergiaBonusTimeTrigger>();
        // The ring has to start hidden, since ExpectFreeToDrive and the bonus test read its
        // visibility as a sign that a run has earned it.
        bonus.SetActive(false);
    }

    static void AddPole(Vec3 at) {
        SceneObject& pole = SceneObject::Create("pole");
        pole.transform().SetPosition(at);
        // A pole gets both of its looks, the lamp and the dark lantern. The lantern starts off
        // because a pole is whole until a run breaks it.
        auto& poste = pole.Add<EnergiaPosteObject>();
        poste.lightRenderer = pole.AddChild("lamp", {0.f, 9.f, 0.f}).Add<Light>();
        poste.darkLantern = pole.AddChild("dark lantern");
        poste.darkLantern->SetActive(false);
    }

    // Needs a living manager. After a change of scene the instance is empty, so code that may run
    // then has to test Instance() first, and the same goes for Run().
    static EnergiaJobManager& Manager() { return *EnergiaJobManager::Instance(); }
    static EnergiaJob& Run() { return Manager().currentJob; }
    static EnergiaJobUIManager& Screens() { return *EnergiaJobUIManager::Instance; }
    static EmpresaEnergiaLocation& Company() { return *Scenes::Find<EmpresaEnergiaLocation>(); }
    static bool RingShown() { return Company().timeTrigger->Shown(); }
    // Counts over the poles' own static list and so also catches a pole that a run broke and
    // forgot, not only the current one.
    static int DarkPoles() {
        return int(std::ranges::count_if(EnergiaPosteObject::postesList,
                                         [](const Ref<EnergiaPosteObject>& poste) { return poste->IsBroken(); }));
    }

    /// From the company's menu, as the player enters it; `transition` false leaves the start in its first moment.
    static void Start(Mode mode, bool transition = true) {
        Company().Enter();
        EnergiaJobMenuUI& menu = *Screens().menu;
        // A failed ASSERT leaves only this helper. The test that called it goes on with the
        // failure recorded, so later failures may just follow from this one.
        ASSERT_TRUE(menu.isOpen);
        mode == Mode::Timed  ? menu.InitializeJobTime()
        : mode == Mode::Easy ? menu.InitializeJobTimeEasy()
                             : menu.InitializeJobUnTime();
        Play(transition ? kTransition : 0.5f);
    }
    static void Drive(Vec3 to) {
        // The small lift keeps the car from being set into the ground, and the time played after
        // it lets physics report the triggers it now stands in.
        PlayerCarManager::SetVehiclePosition(PlayerCarManager::playerControlledVehicle, to + kUp * 0.05f, kIdentity);
        Play(0.4f);
    }
    // Poles stand at x = 8, so the car stops at x = 3, on the street and within reach of the
    // pole's checkpoint. A run must have a current pole.
    static void ReachPole() { Drive(Run().CurrentPoste->object().transform().Position() + Vec3(-5.f, 0.f, 0.f)); }
    /// Every shown wire onto the socket of its colour.
    static void WireUp() {
        EnergyCablesUI& cables = *Screens().energyCables;
        ASSERT_TRUE(cables.isOpen);
        for (const Ref<EnergyCable>& cable : cables.EnergyCables) {
            // The panel owns more pairs than a run has to show. Hidden ones take no part in the
            // match and are left alone on both sides.
            if (!cable->holder->ActiveSelf()) continue;
            for (const Ref<EnergyCableDroper>& socket : cables.EnergyCablesDroper) {
                if (!socket->holder->ActiveSelf() || socket->cableIndex != cable->cableIndex) continue;
                // The calls come in the order of a real drag, with the drop before the end. The
                // socket learns which wire it receives only through `dragged`.
                cable->OnBeginDrag({});
                ui::PointerEvent drop;
                drop.dragged = cable->object();
                socket->OnDrop(drop);
                cable->OnEndDrag({});
                break;
            }
        }
    }
    // The first wait lets the wire panel open, the second lets the repair finish. In a timed run
    // the next pole is current by then, so calls can follow one another.
    static void Repair() {
        ReachPole();
        Play(kTransition);
        WireUp();
        Play(kTransition);
    }
    // This is also how the tests finish a timed run, since a cancel still leads to the payout and
    // pays for the repairs made so far.
    static void Cancel() {
        JobsManager::CancelCurrentJob();
        Play(kTransition);
    }
    /// The payout's button, and the company menu it reopens closed.
    static void Confirm() {
        ASSERT_TRUE(Screens().finishUI->isOpen);
        Screens().finishUI->ConfirmClose();
        Play(0.5f);
        Screens().menu->Close();
        Play(0.5f);
    }

    // Everything a run takes over must be given back: the time scale, the controls, the way out of
    // the car, the player's own vehicle, the poles, their checkpoints and the ring. New state that
    // a run borrows belongs in this check.
    static void ExpectFreeToDrive() {
        EXPECT_FALSE(JobsManager::IsWorking());
        EXPECT_EQ(Time::Scale(), 1.f);
        EXPECT_FALSE(
            Ref(PlayerCarManager::playerControlledVehicle.controller).As<Vantor::CarController>()->BlockControl);
        EXPECT_TRUE(Vantor::PlayerController::Instance->CanExitFromCar);
        EXPECT_EQ(PlayerCarManager::playerControlledVehicle.controller, PlayerCarManager::playerOwnVehicle.controller);
        EXPECT_EQ(DarkPoles(), 0);
        EXPECT_TRUE(Scenes::FindAll<PosteEnergiaCheckpoint>().empty());
        EXPECT_FALSE(RingShown());
    }
};

// An untimed run has a single repair worth 50, so the whole test may add Paid(50) = 60 to the
// money, however often the yard is entered.
TEST_F(EnergyRun, AnUntimedRunPaysOnceThoughTheCompanyIsTouchedAgainDuringItsFinish) {
    const int money = GameMain::PlayerMoney();
    Start(Mode::Untimed);
    EXPECT_NE(PlayerCarManager::playerControlledVehicle.controller, PlayerCarManager::playerOwnVehicle.controller);
    EXPECT_FALSE(Vantor::PlayerController::Instance->CanExitFromCar) << "the truck cannot be left during a run";
    EXPECT_EQ(DarkPoles(), 1);

    // Entering the yard before the repair is the counter-case: the same touch that ends the run
    // later must do nothing yet.
    Drive(kYard);
    Play(kTransition);
    EXPECT_TRUE(JobsManager::IsWorking()) << "the company ends an untimed run only after its repair";
    ReachPole();
    Play(kTransition);
    WireUp();
    // Pulled off and put back before the screen goes black, a wire counts nothing more.
    WireUp();
    Play(kTransition);
    EXPECT_EQ(Run().GameplayInfo.COMPLETED_COUNT, 1);
    EXPECT_EQ(DarkPoles(), 0);
    EXPECT_TRUE(Company().checkpointIndicator->ActiveSelf());

    // The own car is set down in the yard behind the black screen, which touches the company once more.
    Drive(kYard);
    Play(kTransition);
    ASSERT_TRUE(Screens().finishUI->isOpen);
    EXPECT_EQ(GameMain::PlayerMoney(), money + Paid(50));
    // The trigger reaches 8 m from the yard's middle, so 40 m away is well outside, and driving
    // back makes a new entry rather than a continued stay.
    Drive(kYard + Vec3(0.f, 0.f, 40.f));
    Drive(kYard);
    Play(kTransition);
    EXPECT_EQ(GameMain::PlayerMoney(), money + Paid(50));
    EXPECT_FALSE(Company().checkpointIndicator->ActiveSelf());
    Confirm();
    ExpectFreeToDrive();
}

TEST_F(EnergyRun, ACancelAtAnyStagePaysOnceAndLeavesNothingBehind) {
    // Each stage begins a new run in the same scene, so whatever one stage leaves behind can also
    // disturb those after it.
    const struct {
        const char* stage;
        std::function<void()> reach;
    } stages[] = {
        {"the start's first second", [] { Start(Mode::Timed, false); }},
        {"the approach", [] { Start(Mode::Timed); }},
        {"the pole's first second",
         [] {
             Start(Mode::Timed);
             ReachPole();
             Play(0.5f);
         }},
        {"the minigame",
         [] {
             Start(Mode::Timed);
             ReachPole();
             Play(kTransition);
         }},
        {"the repair's first second",
         [] {
             Start(Mode::Timed);
             ReachPole();
             Play(kTransition);
             WireUp();
             Play(0.5f);
         }},
        {"the time-out panel",
         [] {
             Start(Mode::Timed);
             // Half a second of the run's clock runs out within the second played next, so the
             // panel opens without the full time being waited for.
             Run().GameplayInfo.TIME_LEFT = 0.5f;
             Play(1.f);
             ASSERT_TRUE(Screens().timeOutPanel->isOpen);
         }},
        {"the finish's first second",
         [] {
             Start(Mode::Timed);
             // The repairs are added before the cancel here, because the shared code below leaves
             // a run alone once it is ending. A payout of 0 would hide a second one.
             Run().GameplayInfo.COMPLETED_COUNT += 2;
             JobsManager::CancelCurrentJob();
             Play(0.5f);
         }},
        {"the payout",
         [] {
             Start(Mode::Timed);
             Run().GameplayInfo.COMPLETED_COUNT += 2;
             Cancel();
         }},
    };
    for (const auto& [stage, reach] : stages) {
        SCOPED_TRACE(stage);
        const int money = GameMain::PlayerMoney();
        reach();
        // Two repairs already made, so that a second payout would show.
        if (const Ref<EnergiaJobManager> run = EnergiaJobManager::Instance(); run && !run->IsEnding())
            run->currentJob.GameplayInfo.COMPLETED_COUNT += 2;
        // Read after the additions, so that a repair completed by the stage itself is counted too.
        // Two repairs pay Paid(120) = 144, and a double payout would show as 288.
        const int repairs = Run().GameplayInfo.COMPLETED_COUNT;
        Cancel();
        // The second cancel meets a run that has already been paid and must change nothing. The
        // three seconds after it give delayed steps of the run time to show themselves.
        Cancel();
        Play(3.f);
        EXPECT_TRUE(Screens().finishUI->isOpen);
        EXPECT_EQ(GameMain::PlayerMoney(), money + Paid(60 * repairs));
        EXPECT_FALSE(Screens().timerUI->isOpen);
        EXPECT_FALSE(Screens().timeOutPanel->object().ActiveSelf());
        EXPECT_FALSE(Screens().energyCables->isOpen);
        Confirm();
        ExpectFreeToDrive();
    }
}

TEST_F(EnergyRun, TheFinishUnlocksTheTruckAtFifteenKeepsTheBestAndSubmitsAllButEasyRuns) {
    const VehicleTaskReward& task = *VehicleDatabase::Find(EnergiaJobGameplay::kTruckUid)->vehicleTaskReward;
    // Text where a number belongs must neither raise an error nor block later writes: the first
    // run below still stores its 14 over it.
    PlayerStatsManager::postesReparados().Set("value", "muitos");
    EXPECT_EQ(PlayerStatsManager::PostesReparadosBest(), 0) << "a damaged best reads 0";
    // The runs build on each other. 14 sets the best but is one short of the truck, the easy 15
    // unlocks it and raises the best, and the last run of 3 must take neither back.
    const struct {
        Mode mode;
        int repairs, best;
        bool unlocked;
    } runs[] = {{Mode::Timed, 14, 14, false}, {Mode::Easy, 15, 15, true}, {Mode::Timed, 3, 15, true}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.repairs);
        Start(run.mode);
        Run().GameplayInfo.COMPLETED_COUNT = run.repairs;
        Cancel();
        EXPECT_EQ(task.Unlocked(), run.unlocked);
        EXPECT_EQ(PlayerStatsManager::PostesReparadosBest(), run.best);
        Confirm();
    }
    // Both timed runs are listed, also the 3 that did not beat the best, while the easy 15 is
    // absent although it counted for the best and for the truck.
    std::vector<std::int64_t> submitted;
    for (const auto& score :
         kits::AccountService::Current().Scores(EnergiaJobGameplay::kRanking, kits::AccountService::TimeScope::Today))
        submitted.push_back(score.value);
    EXPECT_EQ(submitted, (std::vector<std::int64_t>{14, 3})) << "an easy run never reaches the leaderboard";
}

TEST_F(EnergyRun, TheBonusRingWaitsForTenRepairsAndItsDelayEndsWithItsRun) {
    Start(Mode::Timed);
    // Starting from 8 puts the two repairs on either side of the limit: the first makes 9, the
    // second 10.
    Run().GameplayInfo.COMPLETED_COUNT = 8;
    Repair();
    EXPECT_FALSE(RingShown()) << "not after nine repairs";
    Repair();
    ASSERT_TRUE(RingShown()) << "right after the tenth";
    // Read just before the drive, which itself plays 0.4 s. The 0.5 s tolerance below covers that
    // loss: 15 s gained shows as about 14.6.
    const float left = Run().GameplayInfo.TIME_LEFT;
    Drive(kBonusRing);
    EXPECT_FALSE(RingShown());
    EXPECT_NEAR(Run().GameplayInfo.TIME_LEFT, left + 15.f, 0.5f);
    EXPECT_NEAR(Run().GameplayInfo.BONUS_TIME_LEFT, 45.f, 0.5f);
    Cancel();
    Confirm();

    // The old run's 40 s delay would show the ring again in this one.
    Start(Mode::Timed);
    // Longer than the 40 s delay, so a delay that survived the old run would have ended by now.
    // This run makes no repair and cannot earn a ring itself.
    Play(45.f);
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(Run().GameplayInfo.COMPLETED_COUNT, 0);
}

TEST_F(EnergyRun, LeavingTheSceneMidRunDropsItsStepsAndTheNextRunStartsAfresh) {
    // In the dark of the start: the truck is there and its livery is due a moment later.
    Start(Mode::Timed, false);
    // Start has already played 0.5 s, so the scene is left 1.6 s into the run, about halfway
    // through the 3.3 s transition.
    Play(1.1f);
    ASSERT_NE(PlayerCarManager::playerControlledVehicle.controller, PlayerCarManager::playerOwnVehicle.controller);
    GameScene::LoadGameScene("Street");
    ASSERT_TRUE(PlayUntil([] { return !SceneHandler::isLoadingScene; }));
    // Steps still pending from the old run would fire during these seconds, against objects that
    // went away with its scene.
    Play(3.f);
    EXPECT_FALSE(EnergiaJobManager::Instance());
    EXPECT_FALSE(EmpresaEnergiaLocation::location);
    EXPECT_FALSE(JobsManager::IsWorking());
    EXPECT_FALSE(Screens().timerUI->isOpen);
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(DarkPoles(), 0);

    // The new scene has a car of its own, and the player must sit in it before entering the
    // company, as SetUp arranged for the first scene.
    PlayerCarManager::EnterVehicle(*PlayerCarManager::playerOwnVehicle.controller);
    Play(1.5f);
    ASSERT_TRUE(PlayerCarManager::IsPlayerInVehicle());
    Start(Mode::Timed);
    EXPECT_EQ(Manager().state, JobState::InProgress);
    EXPECT_EQ(Run().GameplayInfo.COMPLETED_COUNT, 0);
    EXPECT_TRUE(Screens().timerUI->isOpen);
    EXPECT_EQ(DarkPoles(), 1);
}

}  // namespace
