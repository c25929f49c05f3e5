/*
 * Turns script lines into input: typed text, keys, touches, gamepads and tilt. Most steps hand
 * their events straight to `InputEvents`, while `system-gamepad` goes through `SimulatedDevices`.
 * Keys and gamepad buttons share `DownUpOrPress`, which spaces the two halves of a press over
 * frames. Each step runs frames after its event, so the game has had time to react when the next
 * line starts.
 */
#include "engine/input/InputEvents.h"
#include "engine/input/SimulatedDevices.h"
#include "pilot/Pilot.h"

using namespace engine;

namespace pilot {
namespace {

void DownUpOrPress(const std::string& action, const std::function<void()>& down, const std::function<void()>& up) {
    // Checked before anything is sent, so a misspelt action leaves no key half pressed.
    if (action != "down" && action != "up" && action != "press") Fail("\"{}\" is not down, up or press", action);
    if (action != "up") {
        down();
        // A press is held for three frames before its release; sent together, down and up would
        // fall between the same two frames. A plain "down" runs one frame and stays held.
        RunFrames(action == "press" ? 3 : 1);
    }
    if (action != "down") {
        up();
        RunFrames();
    }
}

const Step type("type TEXT", [](const Line& line) {
    InputEvents::Text(line.Text(0));
    RunFrames(2);
});

const Step key("key NAME down|up|press", [](const Line& line) {
    const std::optional<Key> pressed = ParseKey(line.Text(0));
    if (!pressed) Fail("there is no such key");
    DownUpOrPress(
        line.Text(1), [&] { InputEvents::KeyDown(*pressed); }, [&] { InputEvents::KeyUp(*pressed); });
});

const Step touch("touch ID down|move|up X Y", [](const Line& line) {
    const std::string& action = line.Text(1);
    // Picks the function to call; an unknown action leaves it null, which is caught before the
    // call.
    const auto send = action == "down"   ? InputEvents::TouchDown
                      : action == "move" ? InputEvents::TouchMove
                      : action == "up"   ? InputEvents::TouchUp
                                         : nullptr;
    if (!send) Fail("\"{}\" is not down, move or up", action);
    // The position is read for "up" too, so a release also needs X and Y.
    send(int(line.Number(0)), {line.Number(2), line.Number(3)});
    RunFrames();
});

const Step gamepad("gamepad plug|unplug|BUTTON|AXIS [down|up|press|VALUE]", [](const Line& line) {
    const std::string& what = line.Text(0);
    if (line.Count() == 2) {
        // Buttons are tried before axes, so a name known to both would count as a button. The
        // return skips the final `RunFrames`, as `DownUpOrPress` has run its own.
        if (const auto button = ParseGamepadButton(what))
            return DownUpOrPress(
                line.Text(1), [&] { InputEvents::GamepadDown(*button); }, [&] { InputEvents::GamepadUp(*button); });
        const auto axis = ParseGamepadAxis(what);
        if (!axis) Fail("there is no such button or axis");
        InputEvents::GamepadMove(*axis, line.Number(1));
    } else if (what == "plug") {
        InputEvents::GamepadConnected();
    } else if (what == "unplug") {
        InputEvents::GamepadDisconnected();
    } else {
        Fail("\"{}\" is not plug or unplug", what);
    }
    RunFrames();
});

// Through the system's own queue, as a real device would come; they need --render.
const Step systemGamepad("system-gamepad plug|unplug|BUTTON|AXIS [down|up|press|VALUE]", [](const Line& line) {
    const std::string& what = line.Text(0);
    if (line.Count() == 2) {
        if (const auto button = ParseGamepadButton(what))
            return DownUpOrPress(
                line.Text(1), [&] { SimulatedDevices::SetGamepadButton(*button, true); },
                [&] { SimulatedDevices::SetGamepadButton(*button, false); });
        const auto axis = ParseGamepadAxis(what);
        if (!axis) Fail("there is no such button or axis");
        SimulatedDevices::SetGamepadAxis(*axis, line.Number(1));
    } else if (what == "plug") {
        // Unlike the injected connection in `gamepad`, plugging in here can be refused, and the
        // script then stops at this line.
        if (!SimulatedDevices::PlugGamepad()) Fail("the system took no pad");
    } else if (what == "unplug") {
        SimulatedDevices::UnplugGamepad();
    } else {
        Fail("\"{}\" is not plug or unplug", what);
    }
    RunFrames();
});

const Step tilt("tilt DEGREES", [](const Line& line) {
    // Turns the down vector about z: 0 degrees sends `kDown` itself, and other angles swing it
    // sideways without tipping it in depth.
    InputEvents::Accelerometer(Euler(0.f, 0.f, line.Number(0)) * kDown);
    RunFrames();
});

}  // namespace
}  // namespace pilot
