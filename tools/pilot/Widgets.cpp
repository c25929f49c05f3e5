/*
 * Finds widgets by text or path and presses them with the mouse or a finger. FindTarget takes the
 * candidates from Matches and accepts one only if a hit test at its centre lands on the control it
 * belongs to. AwaitTarget repeats that until the place holds still, and its result is what Tap and
 * Drag are given. Those two run frames between press, move and release, so that the game sees each
 * as a separate event.
 */
#include "pilot/Widgets.h"

#include <ranges>

#include "engine/core/SceneObject.h"
#include "engine/input/InputEvents.h"
#include "engine/platform/Device.h"
#include "engine/ui/EventSystem.h"
#include "pilot/Pilot.h"

using namespace engine;

namespace pilot {
namespace {

constexpr int kPointerFinger = 9;  ///< clear of the fingers that scripts number from 0
constexpr float kSettleSeconds = 2.f;

/// The control that a widget is, or is part of; the widget itself when there is none.
const Transform& ControlOf(const ui::VisibleWidget& widget, const std::vector<ui::VisibleWidget>& all) {
    // Climbs from the widget itself, so a control is its own answer and the nearest one wins over
    // those around it. Only controls in the list of visible widgets count.
    for (Ref<Transform> at = widget.object->transform(); at; at = at->Parent()) {
        const auto isControl = [&](const ui::VisibleWidget& other) {
            return other.control && other.object == &at->object();
        };
        if (std::ranges::any_of(all, isControl)) return *at;
    }
    return widget.object->transform();
}

/// Front to back, whole texts before those that only contain the words.
std::vector<const ui::VisibleWidget*> Matches(const Target& target, const std::vector<ui::VisibleWidget>& all) {
    std::vector<const ui::VisibleWidget*> matches;
    for (const ui::VisibleWidget& widget : all | std::views::reverse) {
        // The added slashes make a path match by whole names: Car fits Shop/Car and plain Car, but
        // not Shop/OldCar.
        if (target.byText ? widget.text.find(target.name) != std::string::npos
                          : ('/' + widget.path).ends_with('/' + target.name))
            matches.push_back(&widget);
    }
    // The partition must be stable, or the front to back order within both groups would be lost.
    std::ranges::stable_partition(matches,
                                  [&](const ui::VisibleWidget* widget) { return widget->text == target.name; });
    return matches;
}

}  // namespace

bool IsTextVisible(const std::string& text) {
    return !Matches({text, true}, ui::ListVisibleWidgets()).empty();
}

std::optional<Vec2> FindTarget(const Target& target, std::string* why) {
    const std::vector<ui::VisibleWidget> all = ui::ListVisibleWidgets();
    // Each match that fails overwrites this, so the caller hears about the last one tried.
    if (why) *why = "is not on the screen";
    for (const ui::VisibleWidget* widget : Matches(target, all)) {
        const Vec2 point = widget->screenRect.Center();
        const Ref<SceneObject> hit = ui::EventSystem::HitTest(point);
        // The hit may be on another part of the same control, such as the background of a button
        // whose label was asked for.
        if (hit && hit->transform().IsChildOf(ControlOf(*widget, all))) return point;
        if (why) *why = hit ? "is covered by " + hit->Path() : "takes no input";
    }
    return std::nullopt;
}

Vec2 AwaitTarget(const Target& target) {
    std::string why;
    std::optional<Vec2> point;
    // Needs two looks in a row that find the target less than one unit apart, so the first look
    // can never succeed. A look that finds nothing clears the point and starts this over.
    const auto atRest = [&] {
        const std::optional<Vec2> before = std::exchange(point, FindTarget(target, &why));
        return point && before && Distance(*point, *before) < 1.f;
    };
    // A target still moving when time is up is accepted where it was last seen; only one that the
    // last look could not reach fails.
    if (!WaitUntil(atRest, kSettleSeconds) && !point) Fail("\"{}\" {}", target.name, why);
    return *point;
}

void PointerDown(Vec2 position) {
    if (Device::IsMobile()) return InputEvents::TouchDown(kPointerFinger, position);
    // The press carries no position, so the mouse has to be there first.
    InputEvents::MouseMove(position);
    InputEvents::MouseDown();
}

void PointerMove(Vec2 position) {
    Device::IsMobile() ? InputEvents::TouchMove(kPointerFinger, position) : InputEvents::MouseMove(position);
}

// The mouse is released wherever it was last moved to; only the finger uses the position.
void PointerUp(Vec2 position) {
    Device::IsMobile() ? InputEvents::TouchUp(kPointerFinger, position) : InputEvents::MouseUp();
}

void Tap(Vec2 position) {
    PointerDown(position);
    RunFrames(3);
    PointerUp(position);
    RunFrames(2);
}

void Drag(Vec2 from, Vec2 to, float seconds) {
    PointerDown(from);
    // At least one frame, so that a drag of 0 seconds still reaches its end and the division below
    // is never by zero.
    const int frames = std::max(RoundToInt(seconds / kFrameSeconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The frame runs before the move, so the press is seen at the starting point. With four
        // frames the moves go to 0.25, 0.5, 0.75 and 1 of the way.
        RunFrames();
        PointerMove(Lerp(from, to, float(frame) / float(frames)));
    }
    // Lets the game see the pointer at the end point before it is released.
    RunFrames();
    PointerUp(to);
    RunFrames(2);
}

}  // namespace pilot
