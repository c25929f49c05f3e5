/*
 * Walks a first-person player through a loaded street by means of key, touch and drag events and
 * reads the result from his controller. The populate function decides who stands in the street,
 * and Load builds the scene from it, so a change to populate counts from the next Load. Besides
 * walking, the tests cover jumps, the view kept across scenes, getting in and out of a car, and
 * the touch controls. The last test needs no street and assembles a touch zone on a canvas of its
 * own.
 */
#include "characters/controls/UIVirtualStick.h"
#include "characters/first_person/BrambleInputs.h"
#include "characters/first_person/CharacterManager.h"
#include "characters/first_person/EnterVehiclePlayer.h"
#include "characters/first_person/FirstPersonController.h"
#include "characters/first_person/FootstepSFX.h"
#include "content/characters/FirstPersonWalk.h"
#include "content/ui/Widget.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "shell/Layers.h"
#include "shell/flow/PauseGameManager.h"
#include "shell/profile/GameMain.h"
#include "support/PlayerStreet.h"
#include "support/Ui.h"

using namespace engine;
using namespace KorvelStudios;

namespace {

struct FirstPersonWalker : test::PlayerStreet {
    FirstPersonWalker() {
        populate = [] { content::PlaceFirstPersonWalker({kWalkerStart, kIdentity}); };
    }

    // Looks the walker up on each call, because a second Load brings a new one. The scene has to
    // be loaded first.
    static FirstPersonController& Body() { return *CharacterManager::Walker()->firstPersonController; }
    static Vec3 Position() { return Body().transform().Position(); }
};

TEST_F(FirstPersonWalker, WalksSprintsAndShovesCrates) {
    Load();
    InputEvents::KeyDown(Key::W);
    test::Play(1.f);
    EXPECT_NEAR(Body().moveSpeed(), 4.f, 0.02f);
    EXPECT_TRUE(test::PlayUntil([] { return Body().object().Get<AudioSource>()->IsPlaying(); }, 1.f));
    InputEvents::KeyDown(Key::LeftShift);
    test::Play(1.f);
    EXPECT_NEAR(Body().moveSpeed(), 6.f, 0.02f);

    const Vec3 place = Position() + Vec3(0.f, 0.5f, 3.f);
    Rigidbody& crate = test::AddCrate(place, {.mass = 5.f});
    crate.object().SetLayer(Layers::kProps);
    // The walker goes on for two seconds with no footstep clips left, so picking one has to cope
    // with an empty list.
    Body().object().Get<FootstepSFX>()->footSfxs.clear();
    test::Play(2.f);
    EXPECT_GT(crate.Position().z, place.z + 0.5f);

    PauseGameManager::SetFreeze(true);
    test::PlayFrames(1);
    // W and the shift key are still down, so the zero comes from the freeze and not from a
    // release.
    EXPECT_EQ(CharacterManager::instance->characterInputs->move, Vec2(0.f));
}

TEST_F(FirstPersonWalker, AJumpEndsInALandingOnlyAfterARealFall) {
    Load();
    InputEvents::PressKey(Key::Space);
    EXPECT_TRUE(test::PlayUntil([] { return Position().y > 1.2f && Body().Jumping(); }, 1.f));
    EXPECT_TRUE(test::PlayUntil([] { return Body().landing(); }, 1.f));
    EXPECT_FALSE(Body().Jumping());
    test::Play(1.f);
    EXPECT_FALSE(Body().landing());

    // A ceiling cuts these jumps short, so jumping has to end without a landing. The second block
    // hangs lower than the first, which can therefore stay.
    for (const float headroom : {0.5f, 0.1f}) {
        test::AddBlock(kWalkerStart + kUp * (2.3f + headroom), {9.f, 1.f, 9.f});
        InputEvents::PressKey(Key::Space);
        EXPECT_TRUE(test::PlayUntil([] { return Body().Jumping(); }, 0.2f));
        EXPECT_FALSE(test::PlayUntil([] { return Body().landing(); }, 1.5f));
        EXPECT_FALSE(Body().Jumping()) << headroom;
    }
}

TEST_F(FirstPersonWalker, ADragTurnsTheViewAndTheNextSceneRemembersIt) {
    Load();
    test::Drag({400.f, 600.f}, {850.f, 100.f});
    // 450 pixels across make 90 degrees, a fifth of a degree for each. The 500 along y run into
    // the clamp, which is met exactly.
    EXPECT_NEAR(Body().currentRotation.x, 90.f, 1.f);
    EXPECT_EQ(Body().currentRotation.y, Body().TopClamp);

    InputEvents::KeyDown(Key::W);
    test::Play(2.f);
    InputEvents::KeyUp(Key::W);
    test::Play(1.f);
    const Vec3 stood = Position();
    // At 90 degrees he walks along x. Two seconds at a speed of 4 make 8 at most, and 6 leaves
    // room for speeding up.
    EXPECT_GT(stood.x, kWalkerStart.x + 6.f);
    InputEvents::PressKey(Key::Space);
    test::Play(0.4f);
    // Saves 0.4 seconds into a jump. The next scene must still put him where he stood before it,
    // on the ground.
    GameMain::Save();

    Load();
    EXPECT_TRUE(test::Near(Position(), stood, 0.05f));
    // The body only takes the sideways turn: its forward stays level although the view was tilted
    // up to the clamp.
    EXPECT_TRUE(test::Near(Body().transform().Forward(), kRight, 0.03f));
}

TEST_F(FirstPersonWalker, TakesOnlyACarRightInFrontOfHimAndIsPutBesideIt) {
    populate = [] {
        content::PlacePlayer({kCarStart, kIdentity});
        content::PlaceFirstPersonWalker({kWalkerStart, kIdentity});
    };
    Load();
    Character::PlayerController& walker = *CharacterManager::Walker();
    // At 90 he looks away from the car and the same input must do nothing. -90 has to come second,
    // because it puts him in the car.
    for (const float yaw : {90.f, -90.f}) {
        walker.SetRotation(Euler(0.f, yaw, 0.f));
        test::Play(0.3f);
        EXPECT_EQ(walker.enterVehicleComponent->IsNearVehicle(), yaw < 0.f);
        walker.inputs->EnterVehicleInput(true);
        test::PlayFrames(2);
        EXPECT_EQ(PlayerCarManager::IsPlayerInVehicle(), yaw < 0.f);
    }

    // After the loop he is in the car already, and entering once more must leave him hidden.
    CharacterManager::EnterVehicle(Car());
    EXPECT_FALSE(walker.object().ActiveSelf());
    CharacterManager::ExitVehicle(Car());
    EXPECT_TRUE(walker.object().ActiveSelf());
    // One unit out from the car's left side, worked out in the car's own space so that it holds
    // whichever way the car faces.
    const Vec3 door = Car().transform().TransformPoint(kLeft * (Car().Bounds().Extents().x + 1.f));
    EXPECT_TRUE(test::Near(Position(), door + kUp * 0.9f, 0.01f));

    walker.SetPosition(kRight * 50.f);
    CharacterManager::TeleportToPlayerVehicle();
    // Gives him time to come to rest. He is then compared with the door point itself, without the
    // 0.9 he is lifted by when he gets out.
    test::Play(1.5f);
    EXPECT_TRUE(test::Near(Position(), door, 0.2f));

    // The scene is replaced straight after this call, and the last call finds neither walker nor
    // car. Both have to pass without harm.
    CharacterManager::TeleportToPlayerVehicle();
    populate = [] {};
    Load();
    CharacterManager::TeleportToPlayerVehicle();
}

TEST_F(FirstPersonWalker, OnAPhoneTheStickIsHeldToItsRange) {
    // Set before Load, so that the scene is built for a phone and has the stick.
    Device::Current() = DeviceDescription::Phone();
    Load();
    const Vec2 center = test::WidgetRect("hud/stick").Center();
    InputEvents::TouchDown(0, center);
    test::PlayFrames(1);
    // Far beyond the stick's range: the output stops at 1 and the knob 50 from the centre, however
    // far the finger goes.
    InputEvents::TouchMove(0, center + Vec2(400.f, 0.f));
    test::PlayFrames(3);
    EXPECT_EQ(CharacterManager::instance->characterInputs->move, Vec2(1.f, 0.f));
    EXPECT_NEAR(test::WidgetRect("stick/knob").Center().x - center.x, 50.f, 0.5f);

    InputEvents::TouchUp(0, center);
    test::PlayFrames(3);
    EXPECT_EQ(CharacterManager::instance->characterInputs->move, Vec2(0.f));
}

TEST(UIVirtualTouchZone, GivesTheDirectionOfADragAndThenRests) {
    std::vector<Vec2> outputs;
    Assemble([&] {
        const content::Widget area = content::Widget::Canvas("Canvas").Group("zone").Fill().Blocking();
        auto& zone = area.Add<UIVirtualTouchZone>();
        zone.containerRect = area.rect();
        zone.handleRect = area.Group("knob").rect();
        zone.invertYOutputValue = true;
        zone.touchZoneOutputEvent.Connect(zone, [&](Vec2 output) { outputs.push_back(output); });
    });
    test::Drag({100.f, 100.f}, {100.f, 300.f});
    // The zone reports while the finger moves, so the full direction only has to be among the
    // values. With y inverted, a drag towards larger y comes out as -1. The last value belongs to
    // the release and must be zero.
    EXPECT_THAT(outputs, testing::Contains(Vec2(0.f, -1.f)));
    EXPECT_EQ(outputs.back(), Vec2(0.f));
}

}  // namespace
