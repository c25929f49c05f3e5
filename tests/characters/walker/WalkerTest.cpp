/*
 * Plays the walker in a street with a parked car: getting in and out, the choice of exit side, the
 * prompt for a nearby car, touch controls, the camera and pieces that are absent. Each test calls
 * Load to build the scene from the populate function, which some tests replace first, and then
 * acts through keys, touches or direct calls. Walker and car hand control to each other, so many
 * checks look at which camera is the main one, whether the walker's object is active and what the
 * screen shows.
 */
#include "characters/Hooks.h"
#include "characters/walker/CharacterCamera.h"
#include "characters/walker/CharacterControllerManager.h"
#include "characters/walker/CharacterEnterExitVehicleManager.h"
#include "characters/walker/CharacterLocalHandler.h"
#include "characters/walker/CharacterUI.h"
#include "characters/walker/GameplayCharacterSpawner.h"
#include "engine/core/Assets.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "player_vehicles/garage/VehicleManager.h"
#include "shell/flow/PauseGameManager.h"
#include "support/PlayerStreet.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

struct Walker : test::PlayerStreet {
    static CharacterControllerManager& Manager() { return *CharacterControllerManager::Instance; }
    static kits::CharacterActor& Actor() { return *Manager().Actor(); }
    static Transform& View() { return Manager().GetCompoent<CharacterCamera>()->transform(); }
    // Measured from a point 1.65 m above the actor's position, not from his feet, so it falls to
    // zero when the camera sits at that point.
    static float ViewDistance() { return Distance(View().Position(), Actor().Position() + kUp * 1.65f); }

    // The press gets three frames to take effect before the caller looks at the result.
    static void Press(Key key) {
        InputEvents::PressKey(key);
        test::PlayFrames(3);
    }
};

TEST_F(Walker, GetsInAndOutWithOneKeyAndTheCamerasTakeTurns) {
    int drivers = 0;
    // The hooks are connected before the scene loads, so no driver is missed. The count goes up
    // and down, so 0 after getting out means that the driver was removed again.
    CharacterHooks::SpawnDriver.Connect([&](auto&, auto&) { ++drivers; });
    CharacterHooks::DestroyDriver.Connect([&](auto&) { --drivers; });
    Load();
    EXPECT_TRUE(test::TextVisible("Entrar"));

    Press(Key::F);
    ASSERT_TRUE(PlayerCarManager::IsPlayerInVehicle());
    // The walker is switched off while he drives, not destroyed, so Actor() stays usable.
    EXPECT_FALSE(Actor().object().ActiveSelf());
    EXPECT_FALSE(test::TextVisible("Correr"));
    EXPECT_NE(&Camera::Main()->transform(), &View());
    EXPECT_EQ(drivers, 1);

    Press(Key::F);
    ASSERT_FALSE(PlayerCarManager::IsPlayerInVehicle());
    EXPECT_EQ(&Camera::Main()->transform(), &View());
    EXPECT_TRUE(test::Near(View().Forward(), kForward, 0.02f));
    EXPECT_EQ(drivers, 0);

    // He stands on the car's left after getting out, so a yaw of 90 degrees turns him towards it.
    Actor().Teleport(Actor().Position(), Euler(0.f, 90.f, 0.f));
    test::Play(0.2f);
    Press(Key::F);
    EXPECT_FALSE(PlayerCarManager::IsPlayerInVehicle()) << "too soon";
    // The key was refused about 0.2 s after getting out. Together with this 0.4 s more than half a
    // second has passed, and it works again.
    test::Play(0.4f);
    Press(Key::F);
    EXPECT_TRUE(PlayerCarManager::IsPlayerInVehicle());
}

TEST_F(Walker, GetsOutOnTheFirstFreeSide) {
    Load();
    const Vec3 half = Car().Bounds().Extents();
    // Exit points in the car's own space: 1 m beyond its side, and 1.5 m beyond its nose.
    const Vec3 left = kLeft * (half.x + 1.f), front = kForward * (half.z + 1.5f);
    // Gets in and out by direct calls, so the wait after getting out that applies to the key plays
    // no part.
    const auto exitsAt = [](Vec3 offset) {
        PlayerCarManager::EnterVehicle(Car());
        PlayerCarManager::ExitVehicle();
        return test::Near(Actor().Position(), Car().transform().TransformPoint(offset), 0.01f);
    };

    EXPECT_TRUE(exitsAt(left));
    Transform& wheel = *Car().object().Get<Vantor::CarController>()->SteerWheel;
    const Vec3 onTheLeft = wheel.LocalPosition();
    // The side of the steering wheel decides which door is tried first. With the wheel moved to
    // the right he gets out on the right.
    wheel.SetLocalPosition(kRight * 0.4f);
    EXPECT_TRUE(exitsAt(-left));
    wheel.SetLocalPosition(onTheLeft);

    // The blocks add up from round to round. With the left blocked he takes the right, with both
    // sides blocked the front, and with all three blocked he is put on the right after all.
    for (const auto& [blocked, exit] : {std::pair(left, -left), {-left, front}, {front, -left}}) {
        test::AddBlock(kCarStart + blocked, kOne);
        EXPECT_TRUE(exitsAt(exit));
    }
}

TEST_F(Walker, OffersTheCarHeFaces) {
    Load();
    // A second car stands 2.5 m to the right of the walker's start, while the player's car is on
    // his left.
    const SceneObject& other = *VehicleManager::SpawnGarageVehicle(0, kWalkerStart + kRight * 2.5f, kIdentity);
    const auto nearAfterTurningTo = [](float yaw) {
        Actor().Teleport(kWalkerStart, Euler(0.f, yaw, 0.f));
        test::Play(0.2f);
        return CharacterEnterExitVehicleManager::Find()->nearVehicle();
    };
    EXPECT_EQ(nearAfterTurningTo(90.f), other.Get<Vantor::VehicleController>());
    EXPECT_EQ(nearAfterTurningTo(-90.f), &Car());
    // Looking straight ahead he faces neither car, so none is offered and the prompt disappears.
    EXPECT_FALSE(nearAfterTurningTo(0.f));
    EXPECT_FALSE(test::TextVisible("Entrar"));
}

TEST_F(Walker, OnAPhoneTheStickRunsAndTheButtonGetsIn) {
    // Set before the scene loads, so that the controls are built for a phone.
    Device::Current() = DeviceDescription::Phone();
    Load();
    Actor().Teleport(kWalkerStart + kRight * 6.f, Euler(0.f, -90.f, 0.f));
    // 85 units above the centre pushes the stick to its rim, and that is enough to run without a
    // button.
    const Vec2 rim = test::WidgetRect("hud/stick").Center() + Vec2(0.f, 85.f);
    InputEvents::TouchDown(0, rim);
    test::Play(0.6f);
    EXPECT_GT(Length(Actor().planarVelocity), 5.f);
    // He keeps running until he is near the car. The second finger then taps the button while the
    // first still holds the stick.
    test::Play(1.5f);

    const Vec2 button = test::WidgetRect("hud/enter").Center();
    InputEvents::TouchDown(1, button);
    InputEvents::TouchUp(1, button);
    test::Play(0.2f);
    ASSERT_TRUE(PlayerCarManager::IsPlayerInVehicle());

    // The finger leaves the stick while he sits in the car. A stick that missed this would send
    // him walking as soon as he got out.
    InputEvents::TouchUp(0, rim);
    test::Play(0.2f);
    PlayerCarManager::ExitVehicle();
    test::Play(1.f);
    EXPECT_EQ(Actor().planarVelocity, kZero) << "no control stayed held";
    EXPECT_FALSE(PlayerCarManager::IsPlayerInVehicle());
}

TEST_F(Walker, HisControlsHideForAPauseAndOutliveNoScene) {
    Load();
    PlayerCarManager::EnterVehicle(Car());
    PauseGameManager::SetPlayerPaused(true);
    // Getting out brings the walker's controls back, but during a pause they must stay hidden
    // until the pause ends.
    PlayerCarManager::ExitVehicle();
    EXPECT_EQ(CharacterUI::Instance->canvasGroup->Alpha(), 0.f);
    PauseGameManager::SetPlayerPaused(false);
    EXPECT_EQ(CharacterUI::Instance->canvasGroup->Alpha(), 1.f);

    // A scene without a walker has no walker controls either. The static calls must still work
    // there and remember that the controls are hidden.
    populate = [] {};
    Load();
    CharacterUI::Fade(false, 0.1f);
    CharacterUI::Hide();
    EXPECT_TRUE(CharacterUI::isHideUI);
}

TEST_F(Walker, HisCameraKeepsOutOfWallsAndWithinItsPitch) {
    Load();
    const float free = ViewDistance();
    // The wall is 1 m thick and centred 2 m to the right, so its near face is at 1.5 m, and the
    // camera has to stay in front of it.
    SceneObject& wall = test::AddBlock(kWalkerStart + kRight * 2.f, {1.f, 10.f, 10.f}).object();
    test::PlayFrames(1);
    EXPECT_LT(View().Position().x, kWalkerStart.x + 1.5f);
    // The same block with a rigid body no longer counts as an obstacle, so the camera returns to
    // its free distance.
    wall.Add<Rigidbody>(Rigidbody::Settings{.kinematic = true});
    test::PlayFrames(1);
    EXPECT_NEAR(ViewDistance(), free, 0.01f) << "bodies do not block it";

    // Three drags of 450 pixels go well past the limit, so the pitch has to stop at maxPitchAngle.
    test::Drag({640.f, 600.f}, {640.f, 150.f}, 10);
    test::Drag({640.f, 600.f}, {640.f, 150.f}, 10);
    test::Drag({640.f, 600.f}, {640.f, 150.f}, 10);
    EXPECT_NEAR(View().EulerAngles().x, Manager().GetCompoent<CharacterCamera>()->maxPitchAngle, 0.1f);

    InputEvents::KeyDown(Key::C);
    test::PlayFrames(10);
    // The camera now sits at the point the distance is measured from, and the figure's renderer is
    // off so that it does not fill the view.
    EXPECT_LT(ViewDistance(), 0.01f);
    EXPECT_FALSE(Actor().object().GetInChildren<Renderer>()->Enabled());
}

TEST_F(Walker, HisCameraStaysOffWithoutAnActor) {
    Load();
    CharacterCamera& camera = *Manager().GetCompoent<CharacterCamera>();
    // A PlayerCharacter without a CharacterActor beside it. The camera logs this and switches
    // itself off.
    SceneObject& statue = SceneObject::Create("Statue");
    camera.Initialize(Ref<PlayerCharacter>(statue.Add<PlayerCharacter>()));
    EXPECT_FALSE(camera.Enabled());
    EXPECT_TRUE(test::Logged("actor component is null"));

    // Its second look at the body comes half a second later.
    Destroy(statue);
    // The body is gone by then, and the delayed look has to cope with that.
    test::Play(1.f);
}

TEST_F(Walker, MissingPiecesAreLoggedAndSkipped) {
    populate = [] {
        content::PlaceWalker({});
        // Adds an empty reference to the list of objects to initialise. The manager must skip it
        // and still finish.
        Scenes::Find<CharacterControllerManager>()->InitializeObjects.emplace_back();
    };
    Load(0.1f);
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_FALSE(GameplayCharacterSpawner::SpawnCharacter(9, kZero, kIdentity));
    EXPECT_TRUE(test::Logged("Character is Null : Not found id: 9"));
    EXPECT_FALSE(Manager().Initialize(nullptr));

    // An empty database under the same asset name leaves the manager without a walker to spawn, so
    // it logs that and switches its own object off.
    Assets::Register<CharacterDatabase>(CharacterDatabase::kAssetName, [] { return CharacterDatabase(); });
    Load();
    EXPECT_TRUE(test::Logged("has no walker"));
    EXPECT_FALSE(Manager().object().ActiveSelf());

    populate = [] { SceneObject::Create("Handler").Add<CharacterLocalHandler>(); };
    Load(0.1f);
    EXPECT_TRUE(test::Logged("no character manager"));
}

}  // namespace

TEST_F(Walker, IsOfferedTheCarAtEitherDoorFromAnyStep) {
    Load();
    const float side = Car().Bounds().Extents().x;
    for (const float along : {-0.8f, -0.3f, 0.2f, 0.6f})
        for (const float gap : {0.35f, 0.7f, 1.2f}) {
            // Twelve spots on the car's left: four positions along its length, each at three gaps
            // from its side. The yaw of 90 degrees makes him face the car every time.
            const Vec3 at = Car().transform().TransformPoint(kLeft * (side + gap) + kForward * along);
            Actor().Teleport(at, Euler(0.f, 90.f, 0.f));
            test::Play(0.2f);
            EXPECT_EQ(CharacterEnterExitVehicleManager::Find()->nearVehicle(), &Car()) << along << " m along, " << gap;
        }
}
