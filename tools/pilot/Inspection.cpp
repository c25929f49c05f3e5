#include "pilot/Inspection.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/ui/Theme.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using ui::VisibleWidget;

namespace pilot {
namespace {

// Canvas units, which are pixels at 1280x720.
constexpr float kSmallestText = 16.f, kSlack = 1.f;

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

/// Texts, controls and whatever carries them, as opposed to ornament.
bool Matters(const VisibleWidget& widget, const std::vector<VisibleWidget>& all) {
    return !FillsTheScreen(widget) && std::ranges::any_of(all, [&](const VisibleWidget& other) {
        return (other.control || !other.text.empty()) && other.object->transform().IsChildOf(widget.object->transform());
    });
}

std::string_view FaultOf(const VisibleWidget& widget) {
    const ui::RectTransform& rect = ui::RectTransform::Of(*widget.object);
    const Vec2 size = rect.Size();
    if (!Encloses(ScreenWithSlack(kSlack), widget.screenRect)) return "leaves the screen";
    if (widget.control && std::min(size.x, size.y) < content::kTouchSize - kSlack) return "is too small to press";
    if (widget.text.empty()) return {};

    const ui::Text& text = *widget.object->Get<ui::Text>();
    const float share = (size.x + kSlack) / text.ContentWidth();
    const float shrinking = text.GetOverflow() == ui::Overflow::Shrink ? std::min(share, 1.f) : 1.f;
    if (text.Style().size * shrinking < kSmallestText) return "is too small to read";
    if (text.GetOverflow() == ui::Overflow::Ellipsis && share < 1.f) return "is cut short";
    if (text.ContentHeight(size.x) > size.y + kSlack) return "is taller than its place";
    return {};
}

bool Collide(const VisibleWidget& back, const VisibleWidget& front) {
    const Vec2 shared = glm::min(back.screenRect.Max(), front.screenRect.Max()) -
                        glm::max(back.screenRect.Min(), front.screenRect.Min());
    // Lines of text have some air above and below their letters.
    const float air = back.text.empty() || front.text.empty() ? 0.f : back.screenRect.height / 5.f;
    return shared.x > kSlack && shared.y > kSlack + air && !front.object->transform().IsChildOf(back.object->transform());
}

}  // namespace

std::vector<std::string> LayoutFaults() {
    std::vector<VisibleWidget> all = ui::ListVisibleWidgets();
    all.erase(all.begin(), std::find_if(all.rbegin(), all.rend(), IsBackdrop).base());

    std::vector<std::string> faults;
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
