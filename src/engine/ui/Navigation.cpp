/*
 * Lets keys and a gamepad select and operate controls. Each frame Update reads an Intent, finds
 * the uppermost scope among the Stage's nodes and has Obey repair the selection, then submit or
 * move it. The nodes form a flat tree: a node's descendants follow it up to its `end`, and later
 * nodes lie in front. EventSystem and Navigation share the one selection kept here, while a
 * pointer press ends the navigating mode.
 */
#include "engine/ui/Navigation.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr double kFirstRepeat = 0.4, kNextRepeat = 0.1;  ///< seconds
constexpr float kStickThreshold = 0.55f;
constexpr float kSidewaysCost = 3.f;

using Nodes = std::vector<Stage::Node>;

// Changes only through EventSystem::SetSelected, which tells the controls about it.
Ref<Selectable> selected;
std::vector<Ref<Selectable>> covered;  ///< earlier selections, to go back to when what covers them closes
bool navigating = false;
bool untouched = false;  ///< the selection is where its menu started it, and the player has pressed nothing since
Int2 heldDirection;
double nextRepeat = 0;
// Lets MenuHasFocus stay true for the rest of a frame whose key has just closed the menu.
std::optional<std::uint64_t> lastUsedFrame;

/// What the player asks for in this frame.
struct Intent {
    Int2 direction;
    bool submit = false, cancel = false;

    bool Any() const { return direction != Int2() || submit || cancel; }
};

Int2 ReadDirection() {
    struct Way {
        Int2 direction;
        Key key;
        GamepadButton button;
    };
    constexpr Way kWays[] = {{{0, 1}, Key::Up, GamepadButton::DpadUp},
                             {{0, -1}, Key::Down, GamepadButton::DpadDown},
                             {{-1, 0}, Key::Left, GamepadButton::DpadLeft},
                             {{1, 0}, Key::Right, GamepadButton::DpadRight}};
    const Gamepad* pad = Input::CurrentGamepad();
    Int2 direction;
    bool pressed = false;
    for (const Way& way : kWays) {
        // Overwritten in each round, so it is true after the loop only if the break was taken. A
        // new press wins over directions that are merely held, among which the last in the table
        // counts.
        pressed = Input::KeyPressed(way.key) || (pad && pad->Pressed(way.button));
        const bool onPad =
            pad && (pad->Held(way.button) || Dot(pad->LeftStick(), Vec2(way.direction)) > kStickThreshold);
        if (pressed || onPad || Input::KeyHeld(way.key)) direction = way.direction;
        if (pressed) break;
    }
    // The exchange stands first so that it runs every time and heldDirection keeps up. Letting go
    // is a change too, but then the direction returned is zero.
    const bool fresh = std::exchange(heldDirection, direction) != direction || pressed;
    if (!fresh && (!navigating || Time::RealNow() < nextRepeat)) return {};
    // A direction held down acts at once, then after 0.4 s, 0.5 s, 0.6 s and so on.
    nextRepeat = Time::RealNow() + (fresh ? kFirstRepeat : kNextRepeat);
    return direction;
}

Intent ReadIntent() {
    const Gamepad* pad = Input::CurrentGamepad();
    // Space is the handbrake too, so it counts only once the player is visibly in a menu.
    const bool submit = Input::KeyPressed(Key::Return) || (navigating && Input::KeyPressed(Key::Space)) ||
                        (pad && pad->Pressed(GamepadButton::South));
    return {ReadDirection(), submit, Input::KeyPressed(Key::Escape) || (pad && pad->Pressed(GamepadButton::East))};
}

void SetNavigating(bool value) {
    if (std::exchange(navigating, value) != value) Stage::Repaint();
}

bool IsLive(int index) {
    return Stage::TakesInput(index) && Stage::GroupAlpha(index) > 0.f;
}

/// The uppermost scope that takes input, or -1.
int TopScope(const Nodes& nodes) {
    for (int index = int(nodes.size()) - 1; index >= 0; --index)
        if (nodes[index].scope && !nodes[index].scope->auxiliary && IsLive(index)) return index;
    return -1;
}

int IndexOf(const Nodes& nodes, const Ref<Selectable>& control) {
    // Nodes without a control hold null, so an empty reference would match one of them. The check
    // of `control` below rules that out.
    const auto found = std::ranges::find(nodes, control.Get(), &Stage::Node::control);
    return control && found != nodes.end() ? int(found - nodes.begin()) : -1;
}

/// Whether a finger could press it, if need be after scrolling.
bool IsReachable(const Nodes& nodes, int index) {
    if (index < 0) return false;
    const Stage::Node& node = nodes[index];
    if (!node.control || !node.control->navigable || !IsLive(index) || !node.control->IsInteractable()) return false;
    // The climb to the root looks for a scope and leaves `above` at the end of the outermost mask.
    // What lies within that mask doesn't count as covering the control, since scrolling can bring
    // it into view.
    bool scoped = false;
    int above = node.end;
    for (int at = index; at >= 0; at = nodes[at].parent) {
        scoped |= nodes[at].scope != nullptr;
        if (nodes[at].mask) above = nodes[at].end;
    }
    return scoped && Stage::Hit(Stage::Masked(index, node.rect->ScreenRect()).Center(), above) < 0;
}

/// Where the selection starts in a scope.
Selectable* StartOf(const Nodes& nodes, int scope) {
    // The menu's own choice wins as long as it can be reached.
    if (const int first = IndexOf(nodes, nodes[scope].scope->first); IsReachable(nodes, first))
        return nodes[first].control;
    const auto firstOf = [&](int from, int to) -> Selectable* {
        for (int index = from; index < to; ++index)
            if (IsReachable(nodes, index)) return nodes[index].control;
        return nullptr;
    };
    // The rows of a list matter more than the buttons above it.
    for (int index = scope; index < nodes[scope].end; ++index)
        if (Selectable* row = nodes[index].mask ? firstOf(index + 1, nodes[index].end) : nullptr) return row;
    // This last search goes on past the scope's end, so it also finds controls in the nodes in
    // front of it.
    return firstOf(scope, int(nodes.size()));
}

/// Keeps the selection on something that can be used, as screens open and close.
Ref<Selectable> Reselected(const Nodes& nodes, int scope) {
    const auto isGone = [&](const Ref<Selectable>& control) {
        const int index = IndexOf(nodes, control);
        return index < 0 || !IsLive(index);
    };
    // The old selection may only be covered by a dialog, so it is remembered before the search for
    // a new one. When the dialog closes, its own control is gone and erased below, and the one it
    // covered is last in the list again.
    if (selected) covered.push_back(selected);
    std::erase_if(covered, isGone);
    if (!covered.empty() && IsReachable(nodes, IndexOf(nodes, covered.back()))) {
        const Ref<Selectable> uncovered = covered.back();
        covered.pop_back();
        return uncovered;
    }
    return StartOf(nodes, scope);
}

/// The nearest control that way, preferring those in line with the present one.
Selectable* Neighbour(const Nodes& nodes, Int2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    const float sign = float(direction[along]);
    const Rect from = selected->rect().ScreenRect();
    Selectable* best = nullptr;
    float bestCost = kInfinity;
    for (int index = 0; index < int(nodes.size()); ++index) {
        if (!nodes[index].control || selected == nodes[index].control) continue;
        const Rect to = nodes[index].rect->ScreenRect();
        // The gap is the distance between facing edges, negative where the two overlap on that
        // axis.
        const Vec2 apart = to.Center() - from.Center(), gap = glm::abs(apart) - (to.Size() + from.Size()) / 2.f;
        if (apart[along] * sign <= 0.f || gap[along] < -1.f) continue;
        // Lower is better: a control 40 ahead and in line costs 40, while one 10 ahead with a gap
        // of 20 to the side costs more than 70.
        const float cost = gap[along] + kSidewaysCost * std::max(gap[across], 0.f) + 0.05f * std::abs(apart[across]);
        // Reachability is tested last because it climbs the tree and does a hit test, which only a
        // candidate that would win needs.
        if (cost < bestCost && IsReachable(nodes, index)) {
            best = nodes[index].control;
            bestCost = cost;
        }
    }
    return best;
}

void Move(Int2 direction) {
    // The control may use the direction itself, or its handler may clear the selection, which
    // Neighbour needs.
    if (selected->OnMove(direction) || !selected) return;
    Selectable* next = Neighbour(Stage::Nodes(), direction);
    if (!next) return;
    if (const Ref<ScrollView> view = next->object().GetInParent<ScrollView>()) view->Reveal(next->rect());
    EventSystem::SetSelected(next);
}

void Obey(const Intent& intent, const Nodes& nodes, int scope) {
    const Ref<FocusScope> menu = nodes[scope].scope;
    // Cancelling overrides the rest of the intent and leaves the selection as it is.
    if (intent.cancel) return menu->onCancel();

    // Must be read before the next line turns the mode on.
    const bool wasShown = navigating;
    SetNavigating(true);
    const bool wasUsable = IsReachable(nodes, IndexOf(nodes, selected));
    if (!wasUsable) EventSystem::SetSelected(Reselected(nodes, scope));
    // False when an earlier selection was uncovered somewhere other than the start, so that it
    // isn't moved back there.
    if (!wasUsable) untouched = selected == StartOf(nodes, scope);
    // A better place to start may turn up later, such as the first row of a list that was empty.
    if (untouched && !intent.Any()) EventSystem::SetSelected(StartOf(nodes, scope));
    // A press that merely brought the selection back doesn't count as touching it.
    if (wasUsable && intent.Any()) untouched = false;
    if (!selected) return;
    // The first press only shows where the selection is, unless the menu has an obvious answer.
    const bool seen = wasShown && wasUsable;
    if (intent.submit && (seen || selected == menu->first)) return selected->OnSubmit();
    if (intent.direction != Int2() && seen) Move(intent.direction);
}

}  // namespace

void Navigation::Update() {
    const Intent intent = ReadIntent();
    // While navigating, the rest runs even without a press, so that the selection follows screens
    // as they open and close.
    if (!intent.Any() && !navigating) return;
    const Nodes& nodes = Stage::Nodes();
    const int scope = TopScope(nodes);
    if (scope < 0) return SetNavigating(false);
    // Set before Obey, whose handlers may close the menu.
    lastUsedFrame = Time::FrameCount();
    Faults::Guard("menu navigation", nodes[scope].scope, [&] { Obey(intent, nodes, scope); });
}

void Navigation::OnPointerPress(const Ref<SceneObject>& pressed) {
    SetNavigating(false);
    untouched = false;
    covered.clear();
    // Pressing the selected control itself keeps it selected, so a text field being edited isn't
    // ended by a click into it.
    if (selected && pressed != &selected->object()) EventSystem::SetSelected(nullptr);
}

const Selectable* Navigation::Highlighted() {
    return navigating ? selected.Get() : nullptr;
}

Ref<Selectable> EventSystem::Selected() {
    return selected;
}

void EventSystem::SetSelected(Ref<Selectable> control) {
    if (control == selected) return;
    // The selection changes before either callback, so OnDeselect already sees the new one.
    const Ref<Selectable> previous = std::exchange(selected, control);
    Stage::Repaint();
    if (previous) Faults::Guard("a deselection", previous, [&] { previous->OnDeselect(); });
    // OnDeselect may have selected something else. That inner call has then done its own
    // notifying, and this control must not hear that it is selected.
    if (control && control == selected) Faults::Guard("a selection", control, [&] { control->OnSelect(); });
}

bool EventSystem::MenuHasFocus() {
    return lastUsedFrame == Time::FrameCount() || TopScope(Stage::Nodes()) >= 0;
}

}  // namespace engine::ui
