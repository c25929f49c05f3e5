/*
 * Queues input as functions and applies them in order to the one InputState when the frame's input
 * phase runs. The public calls only post; RunInputPhase first clears what belonged to the last
 * frame, then drains the queue until an event answers Later, and finally updates the named axes.
 * That answer spreads a quick press and release over two frames for mouse buttons and touches,
 * while keys and gamepad buttons can show both edges in one. The leading finger also drives the
 * mouse state, and with mouseActsAsFinger set the mouse drives a touch.
 */
#include "engine/input/InputEvents.h"

#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

using detail::InputState;

// Lets the mouse's down, move and up find the same touch when it acts as a finger.
constexpr int kMouseFingerId = 1000;

/// An event gives Later when taking effect now would hide what an earlier one did in this frame. It then waits for the
/// next frame, and so does everything queued behind it.
enum class Outcome { Done, Later };
using Event = std::function<Outcome(InputState&)>;

std::deque<Event>& Queue() {
    static std::deque<Event> queue;
    return queue;
}

void Post(Event event) {
    detail::EnsureInputRuns();
    Queue().push_back(std::move(event));
}

/// For events that never have to wait.
template <class Change>
void PostChange(Change change) {
    Post([change = std::move(change)](InputState& state) {
        change(state);
        return Outcome::Done;
    });
}

template <class Button>
void Set(ButtonStates<Button>& buttons, Button button, bool down) {
    // An unchanged button leaves no edge, so a repeated KeyDown is not a second press. Down and up
    // in one frame leave pressed and released both set and held clear.
    if (buttons.Held(button) == down) return;
    buttons.held[std::size_t(button)] = down;
    (down ? buttons.pressed : buttons.released).set(std::size_t(button));
}

template <class Button>
void ForgetChanges(ButtonStates<Button>& buttons) {
    buttons.pressed.reset();
    buttons.released.reset();
}

template <class Button>
void ReleaseEvery(ButtonStates<Button>& buttons) {
    // Must come before the reset, which wipes the record of what was held and so needs a release
    // edge.
    buttons.released |= buttons.held;
    buttons.held.reset();
}

bool MouseButtonChanged(const InputState& state) {
    return state.mouseButtons.pressed.any() || state.mouseButtons.released.any();
}

// Touches

Touch* FindTouch(InputState& state, int fingerId) {
    const auto found = std::ranges::find(state.touches, fingerId, &Touch::fingerId);
    return found == state.touches.end() ? nullptr : &*found;
}

Outcome MoveTouch(InputState& state, int fingerId, Vec2 position) {
    Touch* touch = FindTouch(state, fingerId);
    if (!touch || touch->Lifted() || touch->position == position) return Outcome::Done;
    // Lets the game see the touch begin where it landed before it moves.
    if (touch->phase == TouchPhase::Began) return Outcome::Later;
    touch->phase = TouchPhase::Moved;
    // Adds up over the frame: moves from x = 10 to 14 and then to 20 leave a delta of 10.
    touch->delta += position - touch->position;
    touch->position = position;
    if (state.leadFinger == fingerId) state.mousePosition = position;
    return Outcome::Done;
}

Outcome BeginTouch(InputState& state, int fingerId, Vec2 position) {
    if (const Touch* touch = FindTouch(state, fingerId)) {
        // A lifted touch with this id is still listed, so the new one waits until the next frame
        // has cleared it away. A second down for a finger that is still touching counts as a move.
        return touch->Lifted() ? Outcome::Later : MoveTouch(state, fingerId, position);
    }
    // Only a finger that lands while no touch is listed takes the lead. When it lifts, the
    // remaining fingers do not take over.
    if (state.touches.empty()) {
        state.leadFinger = fingerId;
        state.mouseIsFinger = true;
        state.mousePosition = position;
        Set(state.mouseButtons, MouseButton::Left, true);
    }
    state.touches.push_back({.fingerId = fingerId, .position = position});
    return Outcome::Done;
}

Outcome EndTouch(InputState& state, int fingerId, Vec2 position) {
    Touch* touch = FindTouch(state, fingerId);
    if (!touch || touch->Lifted()) return Outcome::Done;
    if (touch->phase == TouchPhase::Began) return Outcome::Later;
    // Goes first, since MoveTouch ignores a lifted touch and would otherwise leave the last
    // stretch of movement out.
    MoveTouch(state, fingerId, position);
    touch->phase = TouchPhase::Ended;
    if (state.leadFinger == fingerId) {
        state.leadFinger.reset();
        Set(state.mouseButtons, MouseButton::Left, false);
    }
    return Outcome::Done;
}

// Mouse

Outcome MoveMouse(InputState& state, Vec2 position, std::optional<Vec2> delta) {
    // Moving now would take the pointer away from where the button changed before the game has
    // seen it there.
    if (MouseButtonChanged(state)) return Outcome::Later;
    if (state.mouseActsAsFinger) {
        // With no finger leading, the pointer still follows the mouse, because SetMouseButton
        // begins the touch at mousePosition.
        if (!state.leadFinger) state.mousePosition = position;
        return MoveTouch(state, kMouseFingerId, position);
    }
    if (state.leadFinger) return Outcome::Done;
    state.mouseIsFinger = false;
    state.mouseDelta += delta.value_or(position - state.mousePosition);
    state.mousePosition = position;
    return Outcome::Done;
}

Outcome SetMouseButton(InputState& state, MouseButton button, bool down) {
    if (state.mouseActsAsFinger) {
        if (button != MouseButton::Left) return Outcome::Done;
        return (down ? BeginTouch : EndTouch)(state, kMouseFingerId, state.mousePosition);
    }
    if (state.leadFinger) return Outcome::Done;
    // Allows one change per button and frame: in Click the press lands in one frame and the
    // release waits for the next.
    if (state.mouseButtons.Pressed(button) || state.mouseButtons.Released(button)) return Outcome::Later;
    state.mouseIsFinger = false;
    Set(state.mouseButtons, button, down);
    return Outcome::Done;
}

// Gamepads

/// `change` says whether it counts as the player's doing.
template <class Change>
void PostToGamepad(int id, Change change) {
    PostChange([=](InputState& state) {
        const auto pad = std::ranges::find(state.gamepads, id, &Gamepad::id);
        // Events for an unknown id end here, and a change that does not count leaves
        // currentGamepadId alone.
        if (pad == state.gamepads.end() || !change(*pad)) return;
        pad->sentInput = true;
        state.currentGamepadId = id;
    });
}

void PostGamepadButton(GamepadButton button, int id, bool down) {
    PostToGamepad(id, [=](Gamepad& pad) {
        Set<GamepadButton>(pad, button, down);
        return true;
    });
}

// Afterwards no mouse button edge, newly begun touch or lifted touch is left, and those are the
// reasons to answer Later. The event at the head of the queue therefore gets through, and the
// queue cannot stall.
void BeginFrame(InputState& state) {
    ForgetChanges(state.keys);
    state.keystrokes.clear();
    state.keysSwallowed = state.textFieldFocused;

    ForgetChanges(state.mouseButtons);
    state.mouseDelta = state.mouseScroll = {};

    std::erase_if(state.touches, [](const Touch& touch) { return touch.Lifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    for (Gamepad& pad : state.gamepads) {
        ForgetChanges<GamepadButton>(pad);
        pad.sentInput = false;
    }
}

void RunInputPhase() {
    InputState& state = InputState::Get();
    BeginFrame(state);
    auto& queue = Queue();
    while (!queue.empty() && queue.front()(state) == Outcome::Done) queue.pop_front();
    detail::UpdateNamedAxes();
}

}  // namespace

void detail::EnsureInputRuns() {
    static bool added = false;
    if (!std::exchange(added, true)) Frame::AddSystem(Phase::Input, RunInputPhase);
}

namespace InputEvents {

void KeyDown(Key key) {
    PostChange([key](InputState& state) {
        // Comes before the modifiers are read, so pressing Shift itself records shift as true.
        // They are read as the event is applied: Shift down, A down and Shift up in one frame
        // still give A its shift.
        Set(state.keys, key, true);
        state.keystrokes.push_back(
            {.key = key,
             .shift = state.keys.Held(Key::LeftShift) || state.keys.Held(Key::RightShift),
             .control = state.keys.Held(Key::LeftControl) || state.keys.Held(Key::RightControl)});
    });
}

void KeyUp(Key key) {
    PostChange([key](InputState& state) { Set(state.keys, key, false); });
}

void PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Text(std::string utf8) {
    PostChange([text = std::move(utf8)](InputState& state) { state.keystrokes.push_back({.text = text}); });
}

void MouseMove(Vec2 position) {
    Post([=](InputState& state) { return MoveMouse(state, position, std::nullopt); });
}

void MouseMove(Vec2 position, Vec2 delta) {
    Post([=](InputState& state) { return MoveMouse(state, position, delta); });
}

void MouseDown(MouseButton button) {
    Post([=](InputState& state) { return SetMouseButton(state, button, true); });
}

void MouseUp(MouseButton button) {
    Post([=](InputState& state) { return SetMouseButton(state, button, false); });
}

void MouseScroll(Vec2 notches) {
    PostChange([=](InputState& state) { state.mouseScroll += notches; });
}

void Click(Vec2 position) {
    MouseMove(position);
    MouseDown();
    MouseUp();
}

void TouchDown(int fingerId, Vec2 position) {
    Post([=](InputState& state) { return BeginTouch(state, fingerId, position); });
}

void TouchMove(int fingerId, Vec2 position) {
    Post([=](InputState& state) { return MoveTouch(state, fingerId, position); });
}

void TouchUp(int fingerId, Vec2 position) {
    Post([=](InputState& state) { return EndTouch(state, fingerId, position); });
}

void GamepadConnected(int id, std::string name) {
    PostChange([id, name = std::move(name)](InputState& state) {
        // A second connect for the same id is ignored and the first name stays, so ids remain
        // unique for the lookups.
        if (std::ranges::count(state.gamepads, id, &Gamepad::id) > 0) return;
        Gamepad& pad = state.gamepads.emplace_back();
        pad.id = id;
        pad.name = name;
    });
}

void GamepadDisconnected(int id) {
    PostChange(
        [id](InputState& state) { std::erase_if(state.gamepads, [id](const Gamepad& pad) { return pad.id == id; }); });
}

void GamepadDown(GamepadButton button, int id) {
    PostGamepadButton(button, id, true);
}
void GamepadUp(GamepadButton button, int id) {
    PostGamepadButton(button, id, false);
}

void GamepadMove(GamepadAxis axis, float value, int id) {
    PostToGamepad(id, [=](Gamepad& pad) {
        // A stick that trembles inside its dead zone must not take the controls away from the keyboard.
        const auto reading = [&] {
            return std::tuple(pad.LeftStick(), pad.RightStick(), pad.LeftTrigger(), pad.RightTrigger());
        };
        const auto before = reading();
        // The raw value is stored either way; only a difference between the readings before and
        // after makes this pad the current one.
        pad.rawAxes[std::size_t(axis)] = Clamp(value, -1.f, 1.f);
        return reading() != before;
    });
}

void Accelerometer(Vec3 gravity) {
    PostChange([=](InputState& state) { state.acceleration = gravity; });
}

void ReleaseAll() {
    Post([](InputState& state) {
        // A mouse press or touch that began in this frame is shown for that frame first. Keys do
        // not wait, as both their edges fit into one.
        if (state.mouseButtons.pressed.any() ||
            std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0) {
            return Outcome::Later;
        }
        ReleaseEvery(state.keys);
        ReleaseEvery(state.mouseButtons);
        for (Touch& touch : state.touches)
            if (!touch.Lifted()) touch.phase = TouchPhase::Cancelled;
        // The left button that echoed this finger was already released with the other mouse
        // buttons.
        state.leadFinger.reset();
        return Outcome::Done;
    });
}

}  // namespace InputEvents

}  // namespace engine
