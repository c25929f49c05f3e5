/*
 * Looks up axes and buttons by name in two tables, which start with built-in entries and which
 * DefineAxis and DefineButton extend or overwrite. UpdateNamedAxes moves the stored key value of
 * each eased axis towards the keys' present state, and Axis reads that value. AxisRaw and the
 * button queries ask the action directly. Eased keys therefore stand still unless UpdateNamedAxes
 * keeps being called, once a frame. Reading an unknown name throws std::invalid_argument.
 */
#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

constexpr float kKeyEasing = 3.f;
/// An axis comes back this much faster than it goes, or a car would turn on long after the key was let go.
constexpr float kKeyReturnFactor = 3.f;
constexpr float kMouseScale = 0.1f;

struct AxisState {
    NamedAxis definition;
    // Where UpdateNamedAxes last left the keys, before scale. It stays 0 for an axis without
    // easing.
    float easedKeys = 0.f;

    float Keys() const { return definition.action.ButtonVector()[int(definition.component)]; }
    /// The keys' share or the analog controls', whichever says more.
    float With(float keys) const {
        // The two are not added: keys at 1 and a stick at -0.4 give 1 times scale. On equal
        // magnitudes the keys win.
        const float analog = definition.action.AnalogVector()[int(definition.component)];
        return (std::abs(analog) > std::abs(keys) ? analog : keys) * definition.scale;
    }
};

// The transparent comparison lets find take a string_view without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

ByName<AxisState> BuiltInAxes() {
    using enum InputAction::Analog;
    using enum NamedAxis::Component;
    const InputAction move{
        .keyCrosses = {{Key::W, Key::S, Key::A, Key::D}, {Key::Up, Key::Down, Key::Left, Key::Right}},
        .analogs = {LeftStick}};
    return {{"Horizontal", {{move, X, 1.f, kKeyEasing}}},
            {"Vertical", {{move, Y, 1.f, kKeyEasing}}},
            {"Mouse X", {{{.analogs = {MouseDelta}}, X, kMouseScale}}},
            {"Mouse Y", {{{.analogs = {MouseDelta}}, Y, kMouseScale}}},
            {"Mouse ScrollWheel", {{{.analogs = {MouseScroll}}, Y, kMouseScale}}}};
}

ByName<AxisState>& Axes() {
    // Built on first use, so DefineAxis works however early it is called.
    static ByName<AxisState> axes = BuiltInAxes();
    return axes;
}

ByName<InputAction>& Buttons() {
    static ByName<InputAction> buttons{{"Jump", {.keys = {Key::Space}, .gamepadButtons = {GamepadButton::South}}},
                                       {"Submit", {.keys = {Key::Return}, .gamepadButtons = {GamepadButton::South}}},
                                       {"Cancel", {.keys = {Key::Escape}, .gamepadButtons = {GamepadButton::East}}},
                                       {"Fire1", {.keys = {Key::LeftControl}, .mouseButtons = {MouseButton::Left}}}};
    return buttons;
}

template <class T>
const T& Named(const ByName<T>& controls, std::string_view name) {
    const auto found = controls.find(name);
    if (found == controls.end()) throw std::invalid_argument(fmt::format("No input is named \"{}\"", name));
    return found->second;
}

}  // namespace

void detail::UpdateNamedAxes() {
    for (auto& [name, axis] : Axes()) {
        // Without easing, Axis reads the keys directly and there is nothing to advance.
        if (axis.definition.keyEasing <= 0.f) continue;
        const float keys = axis.Keys();
        // Turning round starts from the middle, so that the opposite key answers at once.
        if (keys * axis.easedKeys < 0.f) axis.easedKeys = 0.f;
        // With keyEasing 3 a held key takes a third of a second to reach 1. Let go, it falls at 9
        // a second and is back in a ninth.
        const float rate = axis.definition.keyEasing * (keys == 0.f ? kKeyReturnFactor : 1.f);
        axis.easedKeys = MoveTowards(axis.easedKeys, keys, rate * Time::RealDelta());
    }
}

namespace Input {

void DefineAxis(NamedAxis axis) {
    // Redefining an axis also puts its easedKeys back to 0.
    Axes()[axis.action.name] = {axis};
}
void DefineButton(InputAction button) {
    Buttons()[button.name] = button;
}

float Axis(std::string_view name) {
    const AxisState& axis = Named(Axes(), name);
    return axis.With(axis.definition.keyEasing > 0.f ? axis.easedKeys : axis.Keys());
}

float AxisRaw(std::string_view name) {
    const AxisState& axis = Named(Axes(), name);
    return axis.With(axis.Keys());
}

bool ButtonHeld(std::string_view name) {
    return Named(Buttons(), name).Held();
}
bool ButtonPressed(std::string_view name) {
    return Named(Buttons(), name).Pressed();
}
bool ButtonReleased(std::string_view name) {
    return Named(Buttons(), name).Released();
}

}  // namespace Input

}  // namespace engine
