/*
 * Checks the visible widgets for layout mistakes and describes each as a line of text.
 * `LayoutFaults` drops all that lies behind the foremost backdrop, then passes over ornament with
 * `Matters`. Each remaining widget is measured alone by `FaultOf` and then against those before it
 * by `Collide`. The list must run from back to front, since both the cut and the wording "lies on"
 * depend on that order.
 */
#include "pilot/Inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/ui/Theme.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui::VisibleWidget;

namespace pilot {
namespace {

// Canvas units, which are pixels at 1280x720.
constexpr float kSmallestText = 16.f, kSlack = 1.f;
constexpr float kLineAir = 0.25f;  ///< ems of a line that its letters do not need

// Grows the screen by that many pixels on each side, or shrinks it when negative: at 1280x720, 1
// gives -1 to 1281 across and -1 shrinks that to 1 to 1279.
Rect ScreenWithSlack(float pixels) {
    return Rect::Between(Vec2(-pixels), Vec2(Screen::Size()) + pixels);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.Min()) && outer.Contains(inner.Max());
}

bool FillsTheScreen(const VisibleWidget& widget) {
    return Encloses(widget.screenRect, ScreenWithSlack(-kSlack));
}

/// A page, a picture or a modal's scrim: what lies behind it is not the player's concern.
bool IsBackdrop(const VisibleWidget& widget) {
    const Ref<ui::Graphic> graphic = widget.object->Get<ui::Graphic>();
    return FillsTheScreen(widget) && graphic && !graphic.As<ui::HitArea>();
}

/// Not a slider that only shows a value.
bool IsPressable(const VisibleWidget& widget) {
    const Ref<ui::Graphic> graphic = widget.object->Get<ui::Graphic>();
    return widget.control && graphic && graphic->raycastTarget;
}

/// Texts, controls and whatever carries them, as opposed to ornament.
bool Matters(const VisibleWidget& widget, const std::vector<VisibleWidget>& all) {
    if (FillsTheScreen(widget) || widget.object->Get<ui::ScrollView>()) return false;
    return std::ranges::any_of(all, [&](const VisibleWidget& other) {
        return (IsPressable(other) || !other.text.empty()) &&
               other.object->transform().IsChildOf(widget.object->transform());
    });
}

// Returns the first fault found, or an empty view. Screen bounds are tested in pixels, sizes in
// canvas units.
std::string_view FaultOf(const VisibleWidget& widget) {
    const ui::RectTransform& rect = ui::RectTransform::Of(*widget.object);
    const Vec2 size = rect.Size();
    if (!Encloses(ScreenWithSlack(kSlack), widget.screenRect)) return "leaves the screen";
    if (IsPressable(widget) && std::min(size.x, size.y) < content::kTouchSize - kSlack) return "is too small to press";
    if (widget.text.empty()) return {};

    const ui::Text& text = *widget.object->Get<ui::Text>();
    // The part of the wanted width that is available. A shrinking text of size 20 that wants 200
    // units but has 99 gets (99 + 1) / 200 = 0.5, so it is drawn at 10 and is too small to read.
    const float share = (size.x + kSlack) / text.ContentWidth();
    const float shrinking = text.GetOverflow() == ui::Overflow::Shrink ? std::min(share, 1.f) : 1.f;
    if (text.Style().size * shrinking < kSmallestText) return "is too small to read";
    if (text.GetOverflow() == ui::Overflow::Ellipsis && share < 1.f) return "is cut short";
    // Line spacing may stick out a little: at size 20 a box 40 high accepts text up to 45.
    if (text.ContentHeight(size.x) > size.y + kLineAir * text.Style().size) return "is taller than its place";
    return {};
}

/// Its rectangle on the screen, without the air above and below a text.
Rect Ink(const VisibleWidget& widget) {
    if (widget.text.empty()) return widget.screenRect;
    const float em =
        widget.object->Get<ui::Text>()->Style().size * widget.object->GetInParent<ui::Canvas>()->ScaleFactor();
    // Half the spare air comes off each end. Size 20 at scale 1.5 is an em of 30 pixels, so 3.75
    // go from the top and 3.75 from the bottom.
    const Vec2 air(0.f, kLineAir * em / 2.f);
    return Rect::Between(widget.screenRect.Min() + air, widget.screenRect.Max() - air);
}

bool Collide(const VisibleWidget& back, const VisibleWidget& front) {
    const Rect a = Ink(back), b = Ink(front);
    // Width and height of the overlap, negative along an axis where the two are apart. Both must
    // exceed the slack, so edges that merely touch do not count, nor does a child on its own
    // parent.
    const Vec2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return std::min(shared.x, shared.y) > kSlack && !front.object->transform().IsChildOf(back.object->transform());
}

}  // namespace

std::vector<std::string> LayoutFaults() {
    std::vector<VisibleWidget> all = ui::ListVisibleWidgets();
    // Searching from the end finds the foremost backdrop, and `base()` points just past it, so it
    // goes too: page, button, scrim, dialog leaves dialog. With no backdrop nothing is erased.
    all.erase(all.begin(), std::find_if(all.rbegin(), all.rend(), IsBackdrop).base());

    std::vector<std::string> faults;
    // Points into `all`, which must therefore not change during the loop.
    std::vector<const VisibleWidget*> behind;
    for (const VisibleWidget& widget : all) {
        if (!Matters(widget, all)) continue;
        if (const std::string_view fault = FaultOf(widget); !fault.empty())
            faults.push_back(fmt::format("{} {}", widget.path, fault));
        for (const VisibleWidget* other : behind)
            if (Collide(*other, widget)) faults.push_back(fmt::format("{} lies on {}", widget.path, other->path));
        behind.push_back(&widget);
    }
    return faults;
}

}  // namespace pilot
