/*
 * Plays the game at random for a given time while a `Watch` checks it. The `monkey` step repeats
 * `Monkey::Act`, which picks one kind of input, sends it and lets some frames pass. Keys and
 * fingers may stay down from one act to the next, so that inputs overlap; the step lets go of them
 * at the end. The choices come from one seeded generator, so adding, removing or reordering a draw
 * changes all that follows for the same seed.
 */
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvents.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "pilot/Pilot.h"
#include "pilot/Shortcuts.h"
#include "pilot/Watch.h"
#include "pilot/Widgets.h"

using namespace engine;

namespace pilot {
namespace {

/// Presses things at random, leaning towards what does something: real controls, and the keys that move the player.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void Act() {
        // The limits are cumulative: a draw of 0.40 misses 0.35 but is under 0.42, so 7 in 100
        // acts tap anywhere. Widening one branch narrows the next.
        const float draw = random_.Value();
        if (draw < 0.35f) {
            Tap(AnyControl());
        } else if (draw < 0.42f) {
            Tap(Anywhere());
        } else if (draw < 0.54f) {
            const Vec2 from = random_.Chance(0.6f) ? AnyControl() : Anywhere();
            const Vec2 to = Anywhere();
            Drag(from, to, random_.Range(0.05f, 0.8f));
        } else if (draw < 0.70f) {
            ToggleMovementKey();
        } else if (draw < 0.78f) {
            Device::IsMobile() ? ToggleFinger() : UseGamepad();
        } else if (draw < 0.79f) {
            SwitchAway();
        } else if (draw < 0.86f) {
            TakeShortcut(random_);
        } else if (draw < 0.98f) {
            InputEvents::PressKey(Key(random_.Range(int(Key::A), int(Key::Count))));
        } else {
            constexpr const char* kTexts[] = {"Zé", " ", "<b>", "ção", "\"\\", "0", "🚕"};
            InputEvents::Text(random_.Pick(kTexts));
        }
        RunFrames(random_.Chance(0.15f) ? random_.Range(30, 120) : random_.Range(1, 20));
    }

private:
    Vec2 Anywhere() {
        // Drawn in its own statement, because C++ does not fix the order in which two arguments
        // are evaluated, and x and y could swap.
        const float x = random_.Value();
        return Vec2(x, random_.Value()) * Vec2(Screen::Size());
    }

    Vec2 AnyControl() {
        std::vector<ui::VisibleWidget> widgets = ui::ListVisibleWidgets();
        std::erase_if(widgets, [](const ui::VisibleWidget& widget) { return !widget.control; });
        // Without a control on show it falls back to any point, as there would be nothing to pick
        // from.
        return widgets.empty() ? Anywhere() : random_.Pick(widgets).screenRect.Center();
    }

    void ToggleMovementKey() {
        constexpr Key kKeys[] = {Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::F};
        const Key key = random_.Pick(kKeys);
        // W fills two of the eight places and goes down three times in four, other keys three in
        // ten, so the player mostly moves forward.
        random_.Chance(key == Key::W ? 0.75f : 0.3f) ? InputEvents::KeyDown(key) : InputEvents::KeyUp(key);
    }

    /// A finger that stays down while others tap.
    void ToggleFinger() {
        const int id = random_.Range(0, 2);
        const auto touches = Input::Touches();
        // A finger already down is lifted where it rests; otherwise it is put on a control.
        const auto touch = std::ranges::find(touches, id, &Touch::fingerId);
        touch == touches.end() ? InputEvents::TouchDown(id, AnyControl()) : InputEvents::TouchUp(id, touch->position);
    }

    void UseGamepad() {
        if (random_.Chance(0.1f)) return InputEvents::GamepadDisconnected();
        // Sent before each use, since an earlier act may have unplugged the pad.
        InputEvents::GamepadConnected();
        const auto axis = GamepadAxis(random_.Range(0, int(GamepadAxis::Count)));
        // Seven times in ten the axis is centred, so sticks do not stay pushed over.
        InputEvents::GamepadMove(axis, random_.Chance(0.3f) ? random_.Range(-1.f, 1.f) : 0.f);
        const auto button = GamepadButton(random_.Range(0, int(GamepadButton::Count)));
        InputEvents::GamepadDown(button);
        RunFrames(2);
        InputEvents::GamepadUp(button);
    }

    /// To another window, or minimised, and back.
    void SwitchAway() {
        // Drawn once and kept, so that a pause is matched by its resume, inside the loss and
        // return of focus.
        const bool minimised = random_.Chance(0.5f);
        Application::NotifyFocus(false);
        if (minimised) Application::NotifyPause(true);
        RunFrames(random_.Range(1, 60));
        if (minimised) Application::NotifyPause(false);
        Application::NotifyFocus(true);
    }

    Random random_;
};

const Step monkey("monkey S", [](const Line& line) {
    // The frame count gives a second `monkey` step in the same run other choices than the first.
    Monkey player(TheSettings().seed + Time::FrameCount());
    Watch watch;
    // Measured in real time, whatever the game's time scale. The end is tested between acts, so
    // the last one may overrun it.
    for (const double end = Time::RealNow() + line.Number(0); Time::RealNow() < end;) {
        player.Act();
        watch.Check();
    }
    // Acts can leave keys, fingers and the pad in use; without this the next step would start with
    // them held.
    InputEvents::GamepadDisconnected();
    InputEvents::ReleaseAll();
    RunFrames();
});

}  // namespace
}  // namespace pilot
