/*
 * Queues made-up events through InputEvents and OnScreenInput, plays frames, and checks what Input
 * and InputActionMap then report. Events wait until a frame takes them in, and the pressed and
 * released flags describe that one frame. Events that would hide one another, such as the two ends
 * of a click, are spread over several frames, which is why some tests play more than one before
 * they look.
 */
#include "engine/input/Input.h"

#include "engine/input/InputActions.h"
#include "engine/input/InputEvents.h"
#include "engine/input/OnScreenInput.h"
#include "support/Play.h"

namespace {

using namespace engine;
using test::PlayFrames;

// Both ends of the tap fall in one frame: pressed and released are true together, while held tells
// the state the key was left in.
TEST(Input, AKeyTappedWithinOneFrameIsSeenOnce) {
    InputEvents::PressKey(Key::F);
    PlayFrames(1);
    EXPECT_TRUE(Input::KeyPressed(Key::F));
    EXPECT_TRUE(Input::KeyReleased(Key::F));
    EXPECT_FALSE(Input::KeyHeld(Key::F));
    PlayFrames(1);
    EXPECT_FALSE(Input::KeyPressed(Key::F));
}

TEST(Input, ARepeatTypesButIsNotAnotherPress) {
    InputEvents::KeyDown(Key::Backspace);
    PlayFrames(1);
    InputEvents::Text("ç");
    InputEvents::KeyDown(Key::Backspace);
    PlayFrames(1);
    EXPECT_FALSE(Input::KeyPressed(Key::Backspace));
    // Keystrokes lists this frame's typing in the order it came. The first KeyDown belonged to the
    // frame before, so the text and the repeat make two.
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "ç");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
}

TEST(Input, ATextFieldKeepsKeysFromTheGameUntilTheFrameItClosesIn) {
    Input::SetTextFieldFocused(true);
    InputEvents::KeyDown(Key::W);
    InputEvents::PressKey(Key::Escape);
    PlayFrames(1);
    // The block holds for the whole frame, even when the focus is given up within it. Otherwise
    // the Escape that closes a field would also reach the game. RawKeys looks past the block.
    Input::SetTextFieldFocused(false);
    EXPECT_TRUE(Input::RawKeys().Pressed(Key::Escape));
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    EXPECT_EQ(Input::AxisRaw("Vertical"), 0.f);
    PlayFrames(1);
    EXPECT_EQ(Input::AxisRaw("Vertical"), 1.f);
}

TEST(Input, QuickClicksArePlayedOutOneByOneWhereTheyHappened) {
    InputEvents::Click({10, 20});
    InputEvents::Click({300, 400});
    std::vector<Vec2> presses, releases;
    // Two clicks have four ends, and no frame may show a press together with a release, so they
    // take four frames; the fifth is spare.
    for (int frame = 0; frame < 5; ++frame) {
        PlayFrames(1);
        EXPECT_FALSE(Input::MousePressed() && Input::MouseReleased());
        if (Input::MousePressed()) presses.push_back(Input::MousePosition());
        if (Input::MouseReleased()) releases.push_back(Input::MousePosition());
    }
    EXPECT_EQ(presses, (std::vector<Vec2>{{10, 20}, {300, 400}}));
    EXPECT_EQ(releases, presses);
}

TEST(Input, FingersKeepTheirIdsAndTheFirstEchoesAsTheMouse) {
    InputEvents::TouchDown(7, {100, 100});
    InputEvents::TouchDown(3, {500, 100});
    InputEvents::TouchUp(7, {100, 100});
    InputEvents::TouchMove(3, {520, 90});
    // Finger 7 is already up again in the queue. Its end, and the move of finger 3 queued after
    // it, wait for the second frame, so that the game sees the finger begin first.
    PlayFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(Input::MousePressed() && Input::MouseIsFinger());

    PlayFrames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].delta, Vec2(20, -10));
    EXPECT_TRUE(Input::MouseReleased());
    // The mouse stays with finger 7, so the 20 units that finger 3 moved do not show on it.
    EXPECT_EQ(Input::Axis("Mouse X"), 0.f);

    PlayFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 3 has slipped from index 1 to index 0, so a finger can be followed by its id but not
    // by its index.
    EXPECT_EQ(Input::Touches()[0].fingerId, 3);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST(Input, OnAPhoneTheMouseIsOneFinger) {
    Input::SetMouseActsAsFinger(true);
    InputEvents::MouseMove({40, 50});
    PlayFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
    InputEvents::MouseDown();
    InputEvents::MouseMove({45, 50});
    // The finger begins in the first frame and moves in the second, by 45 - 40 = 5.
    PlayFrames(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(5, 0));
    InputEvents::MouseUp();
    PlayFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    InputEvents::KeyDown(Key::W);
    InputEvents::TouchDown(1, {5, 5});
    InputEvents::ReleaseAll();
    PlayFrames(2);
    EXPECT_TRUE(Input::KeyReleased(Key::W));
    EXPECT_FALSE(Input::MouseHeld());
    // Cancelled, unlike Ended, tells the game that the finger was not lifted by the player.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

TEST(Input, KeyAxesEaseInAndTurnRoundFromTheMiddle) {
    InputEvents::KeyDown(Key::D);
    PlayFrames(10);
    // Ten frames give 0.5, so a held key moves the axis by 0.05 a frame.
    EXPECT_NEAR(Input::Axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::AxisRaw("Horizontal"), 1.f);
    InputEvents::KeyUp(Key::D);
    InputEvents::KeyDown(Key::Left);
    PlayFrames(1);
    // On the change of direction the axis drops from 0.5 to 0 and then takes one step to the left.
    // Easing back through the middle would give 0.45 here.
    EXPECT_NEAR(Input::Axis("Horizontal"), -0.05f, 1e-4f);
    PlayFrames(20);
    InputEvents::KeyUp(Key::Left);
    // Twenty-one steps of 0.05 are enough to reach -1, yet eight frames bring it back to 0, which
    // is at least 0.125 a frame.
    PlayFrames(8);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.f) << "it comes back sooner than it went";
    EXPECT_THROW(Input::Axis("Horisontal"), std::invalid_argument);
}

TEST(Input, GamepadsComeAndGoAndATremblingStickIsNoInput) {
    InputEvents::GamepadConnected(4);
    InputEvents::GamepadConnected(9);
    InputEvents::GamepadMove(GamepadAxis::LeftX, 1.f, 4);
    InputEvents::GamepadMove(GamepadAxis::LeftX, 0.05f, 9);
    PlayFrames(1);
    EXPECT_EQ(Input::CurrentGamepad()->id, 4);
    EXPECT_FALSE(Input::Gamepads()[1].sentInput);
    EXPECT_EQ(Input::Axis("Horizontal"), 1.f);

    InputEvents::GamepadDisconnected(4);
    PlayFrames(1);
    EXPECT_EQ(Input::CurrentGamepad()->id, 9);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.f);
    InputEvents::GamepadDisconnected(9);
    // Input from a gamepad that has gone must not bring it back.
    InputEvents::GamepadDown(GamepadButton::South, 9);
    PlayFrames(1);
    EXPECT_EQ(Input::CurrentGamepad(), nullptr);
}

TEST(Input, AnActionReadsItsStrongestControlWhileEnabled) {
    InputActionMap map{"Walking",
                       {{.name = "Move",
                         .keyCrosses = {{Key::W, Key::S, Key::A, Key::D}},
                         .analogs = {InputAction::Analog::LeftStick}}}};
    InputEvents::GamepadConnected();
    InputEvents::GamepadMove(GamepadAxis::LeftY, -0.5f);
    InputEvents::KeyDown(Key::W);
    InputEvents::KeyDown(Key::D);
    PlayFrames(1);
    // W and D give (1, 1), shortened to length 1, so y is 0.7071. The stick is only 0.5 long and
    // loses; adding it in would pull y down to about 0.2.
    EXPECT_NEAR(map.Find("Move")->Vector().y, 0.7071f, 1e-3f);
    map.SetEnabled(false);
    // No frame is played in between: a disabled map reads zero at once, though the keys are still
    // down.
    EXPECT_EQ(map.Find("Move")->Vector(), Vec2(0));
}

TEST(Input, OnScreenAxesAreApartFromTheKeyboardsAndGoWithTheirControl) {
    SceneObject& stick = SceneObject::Create("stick");
    OnScreenInput::SetAxis(stick, "Horizontal", -0.6f);
    OnScreenInput::NudgeAxis("Pad X", 2.f);
    OnScreenInput::NudgeAxis("Pad X", 1.f);
    // Nudges add up within a frame, 2 + 1 = 3, and are gone after the next one. An axis that was
    // set lasts as long as the object it was set for.
    EXPECT_EQ(OnScreenInput::Axis("Pad X"), 3.f);
    PlayFrames(1);
    EXPECT_EQ(OnScreenInput::Axis("Pad X"), 0.f);
    EXPECT_EQ(OnScreenInput::Axis("Horizontal"), -0.6f);
    EXPECT_EQ(Input::AxisRaw("Horizontal"), 0.f);
    Destroy(stick);
    PlayFrames(1);
    EXPECT_EQ(OnScreenInput::Axis("Horizontal"), 0.f);
}

TEST(Input, NamesParse) {
    // Case, hyphens and underscores do not matter. An unknown name gives nullopt, where
    // Input::Axis throws.
    EXPECT_EQ(ParseKey("w"), Key::W);
    EXPECT_EQ(ParseKey("Left-Shift"), Key::LeftShift);
    EXPECT_EQ(ParseKey("7"), Key::Digit7);
    EXPECT_EQ(ParseKey("keypad8"), Key::Keypad8);
    EXPECT_EQ(ParseKey("turbo"), std::nullopt);
    EXPECT_EQ(ParseGamepadButton("dpad_left"), GamepadButton::DpadLeft);
    EXPECT_EQ(ParseGamepadAxis("RightTrigger"), GamepadAxis::RightTrigger);
}

}  // namespace
