/*
 * Drives the UI's event handling through simulated pointers, touches, keys and gamepad buttons,
 * and checks which widgets react and in what order. Input is queued through InputEvents or the
 * test helpers, frames are played so that it is handled, and callbacks append to one shared log,
 * heard. Most expectations compare that whole log at the end, so a step that should do nothing is
 * proved by the entry it does not leave. Keyboard steps depend on focus: the first arrow key in a
 * menu only selects a widget, and later keys move from it or act on it.
 */
#include "Widgets.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Shortcut.h"
#include "engine/ui/Slider.h"

namespace engine::ui {
namespace {

using test::AddPlate;
using test::PlayFrames;
using testing::ElementsAre;

class UiEvents : public testing::Test {
protected:
    Button& AddButton(SceneObject& parent, const std::string& name, Rect area) {
        Button& button = AddPlate(parent, name, area).Add<Button>();
        // The name is captured by copy, since the parameter is gone by the time a click arrives.
        button.onClick.Connect(button, [this, name] { heard.push_back(name); });
        return button;
    }
    // The plate fills the 1280 by 720 canvas, so a menu added later covers whatever was put on the
    // canvas before it. Cancelling only writes to the log; the menu stays open until the test
    // changes it.
    SceneObject& AddMenu(const std::string& name) {
        SceneObject& menu = AddPlate(canvas, name, {0, 0, 1280, 720});
        menu.Add<FocusScope>().onCancel.Connect(menu, [this, name] { heard.push_back("cancel " + name); });
        return menu;
    }
    static void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            InputEvents::PressKey(key);
            // Frames are played after each key, so one key has taken effect before the next is
            // pressed.
            PlayFrames(2);
        }
    }

    SceneObject& canvas = test::AddCanvas();
    std::vector<std::string> heard;
};

// Logs the object's name with each stage of a press or drag. The log is held by reference and must
// outlive the component. OnDrag stays silent because the number of moves depends on how the drag
// is stepped, and entries for them would blur the order under test.
struct Dragged : Component, IPointerDownHandler, IPointerUpHandler, IDragHandler, IDropHandler {
    explicit Dragged(std::vector<std::string>& log) : log(log) {}
    void Note(const char* what) { log.push_back(object().Name() + " " + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }

    std::vector<std::string>& log;
};

TEST_F(UiEvents, OnlyTheUppermostWidgetThatTakesInputIsClicked) {
    AddButton(canvas, "button", {0, 0, 100, 100});
    auto& cover = AddPlate(test::AddCanvas(1), "cover", {0, 0, 200, 200}).Add<CanvasGroup>();
    // Being fully transparent does not let clicks through; only turning off raycast blocking does.
    cover.SetAlpha(0);
    test::Click(Vec2(50));
    EXPECT_THAT(heard, ElementsAre());

    cover.SetBlocksRaycasts(false);
    test::Click(Vec2(50));
    // Pressed on the button but released at 150, outside its 100 pixels, so this is no click. With
    // the click on the disabled group also ignored, just one entry remains.
    test::Drag(Vec2(50), Vec2(150));
    canvas.Add<CanvasGroup>().SetInteractable(false);
    test::Click(Vec2(50));
    EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(UiEvents, MasksHideAndCutoutsReveal) {
    SceneObject& disc = AddPlate(canvas, "disc", {0, 0, 100, 100});
    disc.Add<Mask>().cornerRadius = kRound;
    SceneObject& inner = AddPlate(disc, "inner", {0, 0, 300, 300});
    EXPECT_EQ(EventSystem::HitTest({50, 50}), &inner);
    // The disc has radius 50 and this point is about 66 from its centre, so the rounded mask cuts
    // the inner plate away here. The mask limits children only, which leaves the disc's own
    // rectangle to be hit.
    EXPECT_EQ(EventSystem::HitTest({3, 3}), &disc);
    EXPECT_EQ(EventSystem::HitTest({200, 200}), nullptr);

    auto& shade = canvas.AddChild("shade").Add<Cutout>();
    shade.rect().Stretch();
    // The hole follows the disc: inside it hits fall through to what lies below, elsewhere the
    // shade takes them, even where nothing was hit before.
    shade.hole = RectTransform::Of(disc);
    PlayFrames(1);
    EXPECT_EQ(EventSystem::HitTest({50, 50}), &inner);
    EXPECT_EQ(EventSystem::HitTest({200, 200}), &shade.object());
}

TEST_F(UiEvents, ADropComesBeforeTheEndOfTheDrag) {
    AddPlate(canvas, "a", {0, 0, 100, 100}).Add<Dragged>(heard);
    AddPlate(canvas, "b", {200, 0, 100, 100}).Add<Dragged>(heard);
    test::Drag({50, 50}, {250, 50});
    // The source hears its pointer go up first, then the target gets the drop, and only then does
    // the drag end, so a drop handler still runs during the drag.
    EXPECT_THAT(heard, ElementsAre("a down", "a begin", "a up", "b drop", "a end"));
}

TEST_F(UiEvents, FingersPressApartAndAPedalThatIsHiddenLetsGo) {
    SceneObject& pedal = AddPlate(canvas, "pedal", {0, 0, 100, 100});
    pedal.Add<Dragged>(heard);
    AddButton(canvas, "horn", {200, 0, 100, 100});
    InputEvents::TouchDown(1, {50, 50});
    InputEvents::TouchDown(2, {250, 50});
    // Finger 2 completes a click on the horn while finger 1 keeps holding the pedal, which
    // therefore has no "up" entry yet.
    InputEvents::TouchUp(2, {250, 50});
    PlayFrames(3);
    EXPECT_THAT(heard, ElementsAre("pedal down", "horn"));
    // Finger 1 never lifts; hiding the object is what releases it, so nothing stays pressed out of
    // sight.
    pedal.SetActive(false);
    PlayFrames(1);
    EXPECT_EQ(heard.back(), "pedal up");
}

TEST_F(UiEvents, AFlungListCoastsComesToRestAtItsEndAndClicksNoRow) {
    SceneObject& view = AddPlate(canvas, "view", {0, 0, 200, 300});
    view.Add<Mask>();
    Button& row = AddButton(view, "row", {0, 0, 200, 700});
    row.rect().Pin(kTopLeft);
    auto& scroll = view.Add<ScrollView>();
    scroll.content = row.rect();

    test::Drag({100, 50}, {100, 250});
    const float released = scroll.Offset();
    // The pointer moved 200 up; the tolerance leaves room for coasting that has already begun.
    EXPECT_NEAR(released, 200.f, 30.f);
    test::Play(3.f);
    // The row is 700 high in a view of 300, so scrolling ends at 400, where the row's bottom meets
    // the view's bottom at y = 0. The drag began on the row's button, yet no click is logged.
    EXPECT_EQ(scroll.Offset(), 400.f);
    EXPECT_NEAR(row.rect().ScreenRect().y, 0.f, 0.01f);
    EXPECT_THAT(heard, ElementsAre());

    InputEvents::MouseScroll({0, 100});
    PlayFrames(1);
    // A scroll far larger than the distance left stops at the start rather than passing it.
    EXPECT_EQ(scroll.Offset(), 0.f);
}

TEST_F(UiEvents, ASliderFollowsThePointerAndKeysAndCanBeSetQuietly) {
    auto& slider = AddPlate(AddMenu("menu"), "slider", {100, 0, 200, 40}).Add<Slider>();
    slider.SetRange(0, 20);
    std::vector<float> values;
    slider.onValueChanged.Connect(slider, [&](float value) { values.push_back(value); });
    // Clamped to the range's end, 20, and absent from the values heard below.
    slider.SetValueWithoutNotify(50);
    EXPECT_EQ(slider.Value(), 20);
    test::Drag({150, 20}, {0, 300}, 1);
    Press({Key::Right, Key::Right});
    // Pressing at x = 150 is 50 of 200 along, so 5 of 20. Ending left of the slider and well above
    // it still counts, clamped to 0. The first Right only selects the slider, the second adds 1.
    EXPECT_THAT(values, ElementsAre(5, 0, 1));
}

TEST_F(UiEvents, KeysWorkOnlyMenusAndComeBackFromOneThatCoveredThem) {
    AddButton(canvas, "hud", {0, 0, 50, 50});
    test::Click("hud");
    // The button sits in no FocusScope, so a click works but keys neither select nor press it.
    Press({Key::Down, Key::Return, Key::Return});
    EXPECT_FALSE(EventSystem::MenuHasFocus());

    SceneObject& menu = AddMenu("menu");
    AddButton(menu, "top", {100, 300, 100, 50});
    AddButton(menu, "locked", {100, 200, 100, 50}).SetInteractable(false);
    AddButton(menu, "bottom", {100, 100, 100, 50});
    // The first Down selects "top", the second skips the locked button and lands on "bottom".
    Press({Key::Down, Key::Down, Key::Return});

    SceneObject& modal = AddMenu("modal");
    AddButton(modal, "ok", {500, 500, 100, 50});
    Press({Key::Down, Key::Left, Key::Space, Key::Escape});
    // The modal stops covering the menu without being removed. The menu gets its focus back with
    // "bottom" still selected, so the gamepad button presses that.
    modal.Add<CanvasGroup>().SetBlocksRaycasts(false);
    InputEvents::GamepadConnected();
    PlayFrames(1);
    InputEvents::GamepadDown(GamepadButton::South);
    PlayFrames(1);
    EXPECT_THAT(heard, ElementsAre("hud", "bottom", "ok", "cancel modal", "bottom"));
}

TEST_F(UiEvents, TheSelectionMovesToAListsFirstRowWhenOneArrivesUnlessThePlayerHasChosen) {
    SceneObject& menu = AddMenu("menu");
    AddButton(menu, "back", {100, 600, 100, 50});
    SceneObject& list = AddPlate(menu, "list", {100, 100, 400, 400});
    list.Add<Mask>();
    Press({Key::Down});
    AddButton(list, "row", {0, 300, 400, 50});
    PlayFrames(2);
    // The first Down had merely landed on "back", so the arriving row takes the selection. Up is
    // the player's own choice, and the selection then stays on "back" for the last Return.
    Press({Key::Return, Key::Up, Key::Return});
    EXPECT_THAT(heard, ElementsAre("row", "back"));
}

TEST_F(UiEvents, AShortcutWorksOnlyWhileItsButtonCouldBePressed) {
    AddButton(canvas, "tablet", {0, 0, 50, 50}).object().Add<Shortcut>().key = Key::Tab;
    Press({Key::Tab});
    SceneObject& cover = AddPlate(canvas, "cover", {0, 0, 100, 100});
    Press({Key::Tab});
    cover.SetActive(false);
    // This menu does not overlap the button; its focus alone silences the shortcut. The earlier
    // Tab was stopped by the covering plate.
    AddPlate(canvas, "menu", {500, 500, 100, 100}).Add<FocusScope>();
    Press({Key::Tab});
    EXPECT_THAT(heard, ElementsAre("tablet"));
}

TEST_F(UiEvents, AFieldEditsAccentedTextAndKeepsKeysFromTheGame) {
    auto& field = AddPlate(canvas, "field", {0, 0, 300, 50}).Add<InputField>();
    field.characterLimit = 8;
    field.onSubmit.Connect(field, [&](const std::string& text) { heard.push_back(text); });
    test::Click("field");
    InputEvents::Text("Joãão");
    // Left steps over the final "o" and Backspace removes one whole "ã", which is two bytes in
    // UTF-8.
    Press({Key::Left, Key::Backspace});
    EXPECT_EQ(field.GetText(), "João");

    InputEvents::KeyDown(Key::LeftControl);
    // Select all, cut, then paste three times. Two pastes make 8 characters, the limit, so the
    // third adds nothing; counted in bytes the text would already be 10.
    Press({Key::A, Key::X, Key::V, Key::V, Key::V});
    // Control is physically down, but the field keeps it from game code while it is being edited.
    EXPECT_FALSE(Input::KeyHeld(Key::LeftControl));
    InputEvents::KeyUp(Key::LeftControl);
    EXPECT_EQ(Clipboard::Text(), "João");
    Press({Key::Return});
    EXPECT_THAT(heard, ElementsAre("JoãoJoão"));
    EXPECT_FALSE(Input::TextFieldFocused());

    test::Click("field");
    // Hiding a field has to end its focus, as submitting does, or the game would go on missing its
    // keys.
    field.object().SetActive(false);
    EXPECT_FALSE(Input::TextFieldFocused());
}

}  // namespace
}  // namespace engine::ui
