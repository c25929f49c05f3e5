/*
 * Checks how the player's controller binds to a car, lets it go and binds again. Entering a car
 * initializes the attached followers and gives the car its driver; leaving stops the engine and
 * undoes the binding. The last tests put a GameController on top, which chooses the car from those
 * in the scene or spawns one. Objects destroyed on the way vanish after a frame, so the tests play
 * frames before they look at references.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "support/PlayerAtTheWheel.h"
#include "vehicle/common/Settings.h"
#include "vehicle/player/GameController.h"

namespace {

using namespace engine;
using namespace Vantor;
using namespace test;

using PlayerBinding = PlayerAtTheWheel;

// Records the order of binding calls in a log shared between followers. The log pointer must be
// set before a car is entered, because both methods write through it unchecked.
struct Follower final : InitializePlayer {
    std::vector<std::string>* log = nullptr;
    bool succeeds = true;

    bool Initialize(Ref<VehicleController> vehicle) override {
        log->push_back(object().Name() + " in");
        // The base class runs first whatever the flag says, so a follower told to fail has still
        // been bound and only reports failure.
        return InitializePlayer::Initialize(vehicle) && succeeds;
    }
    void Uninitialize() override {
        log->push_back(object().Name() + " out");
        InitializePlayer::Uninitialize();
    }
};

TEST_F(PlayerBinding, ChangingCarsLeavesTheOldOneBeforeAnythingFollowsTheNew) {
    const auto withSound = [](CarController& car) { content::AddCarSound(car, "four"); };
    CarController &first = AddCar(kZero, withSound), &second = AddCar({10, 0, 0}, withSound);
    std::vector<std::string> log;
    for (const char* name : {"a", "b"}) {
        auto& follower = SceneObject::Create(name).Add<Follower>();
        follower.log = &log;
        // Both followers report failure, which must neither keep the second from being called nor
        // spare either one its Uninitialize.
        follower.succeeds = false;
        Player().InitializeObjects.emplace_back(follower);
    }
    first.OnStopEngineAction.Connect(first, [&] { log.push_back("engine off"); });

    Player().EnterInCar(first);
    Player().EnterInCar(second);
    // The old car's engine stops first, then the followers leave it, and only then do they join
    // the new one. A follower that joined earlier would be torn off the new car by the late exit.
    EXPECT_THAT(log, testing::ElementsAre("a in", "b in", "engine off", "a out", "b out", "a in", "b in"));
    EXPECT_FALSE(first.IsPlayerVehicle || first.CarControl);
    EXPECT_TRUE(second.IsPlayerVehicle && second.CarControl);
    EXPECT_EQ(&AudioListener::Current()->object(), &second.object());
}

TEST_F(PlayerBinding, TheExitKeyLeavesTheCarOnlyWhenThatIsAllowed) {
    CarController& car = GetIn();
    std::vector<Ref<CarController>> left;
    Player().OnExitAction.Connect(car, [&](Ref<CarController> which) { left.push_back(which); });

    Player().CanExitFromCar = false;
    Press(Key::F);
    EXPECT_TRUE(car.IsPlayerVehicle);

    Player().CanExitFromCar = true;
    Press(Key::F);
    EXPECT_FALSE(car.IsPlayerVehicle || car.EngineIsOn() || Camera::Main());
    // There is no car left to exit, yet the action still fires, with null. Handlers of
    // OnExitAction therefore have to accept a null car.
    Player().ExitFromCar();
    EXPECT_EQ(left, (std::vector<Ref<CarController>>{car, nullptr}));
}

TEST_F(PlayerBinding, ACarLeftWhileForceStoppedIsStillReleased) {
    CarController& car = GetIn();
    Player().ForceStopCar(true);
    Hold(Key::W, 1.f);
    EXPECT_LT(car.CurrentSpeed(), 0.1f);

    Press(Key::F);
    // The stop is lifted while the player sits in no car. The car must not have kept it, or the
    // drive below would not get going.
    Player().ForceStopCar(false);
    Player().EnterInCar(car);
    Hold(Key::W, 2.5f);
    EXPECT_GT(car.CurrentSpeed(), 2.f);
}

TEST_F(PlayerBinding, CollisionHandlersReachACarAtItsNextBinding) {
    CarController& car = GetIn();
    int heard = 0;
    PlayerController::OnCollision.Connect(car, [&] { ++heard; });
    car.OnCollision();
    EXPECT_EQ(heard, 0);
    // Handlers are passed on to the car when it is bound, so one connected later waits for this
    // second entry. Of the three collisions the first comes too early and the last after the exit,
    // which leaves one heard.
    Player().EnterInCar(car);
    car.OnCollision();
    Player().ExitFromCar();
    car.OnCollision();
    EXPECT_EQ(heard, 1);
}

TEST_F(PlayerBinding, BindingNothingDestroysTheControllerAndTheNextOneIsNew) {
    GetIn();
    const Ref<PlayerController> first = Player();
    EXPECT_FALSE(first->Initialize(nullptr));
    EXPECT_TRUE(Logged("Error initialize player: Car is null"));
    // Destruction takes effect with the frame; the input and camera objects must go together with
    // the controller.
    PlayFrames(1);
    EXPECT_FALSE(first || CarControllerInput::instance || CameraController::CurrentCameraController);
    EXPECT_FALSE(Player().IsInitialized());
}

TEST_F(PlayerBinding, AGameControllerGoesRoundTheCarsAndBindsAgainAfterARestart) {
    Scenes::Register("Track", [] {
        AddFloor();
        for (const float x : {0.f, 10.f}) AddCar({x, 0, 0});
        // Surviving the load keeps the reference taken below valid across RestartScene, although
        // the scene builder runs again and creates another one.
        SceneObject::Create("Game").Add<GameController>().dontDestroyOnLoad = true;
    });
    Scenes::Load("Track");
    PlayFrames(3);
    GameController& game = *GameController::Instance;
    const auto playerX = [] { return Player().Car()->transform().Position().x; };
    game.SetNextCar();
    // The controller starts with the car at x 0, so the first step leads to 10 and the second
    // wraps round to 0.
    EXPECT_NEAR(playerX(), 10.f, 0.1f);
    game.SetNextCar();
    EXPECT_NEAR(playerX(), 0.f, 0.1f);

    const Ref<CarController> oldCar = game.PlayerCar1();
    game.RestartScene();
    PlayFrames(3);
    EXPECT_FALSE(oldCar);
    // Reaching 10 again shows that the restart had bound the new car at 0, since the step starts
    // from there.
    game.SetNextCar();
    EXPECT_NEAR(playerX(), 10.f, 0.1f);
}

TEST_F(PlayerBinding, AGameControllerWithoutCarsSpawnsTheFirstAvailableOne) {
    Destroy(AddCar().object());
    PlayFrames(1);
    // The first entry builds nothing that can be driven, so the choice has to pass over it to the
    // second.
    B::GameSettings().AvailableVehicles = {
        {"Crate", [](SceneObject&) {}},
        {"Hatch", [](SceneObject& root) { content::AddChassis(root, {}, HandlingOf()); }}};
    SceneObject& start = SceneObject::Create("Start");
    start.SetTag("Respawn");
    start.transform().SetPosition({7, 0, 3});
    auto& game = SceneObject::Create("Game").Add<GameController>();
    game.SetNextCar();
    PlayFrames(2);
    EXPECT_EQ(Player().object().Name(), "PlayerController_Hatch");
    EXPECT_TRUE(Near(Player().Car()->transform().Position(), {7, 0, 3}, 0.1f));

    game.ChangeTimeScale(-5.f);
    // However far down the change points, the scale stops at 0.1, so the game can be slowed this
    // way but not frozen or reversed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

}  // namespace
