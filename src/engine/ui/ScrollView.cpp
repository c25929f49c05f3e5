/*
 * Slides the content by an offset that runs from 0 at the start to Range at the far end. Drags,
 * the wheel and SetOffset all end in MoveTo, which shifts the content's anchored position and
 * reports the progress. LateUpdate measures the speed while a drag lasts, then leaves it to Coast,
 * which lets the content run on or springs it back from beyond an end.
 */
#include "engine/ui/ScrollView.h"

namespace engine::ui {
namespace {

constexpr float kWheelStep = 72.f;  ///< units a notch
constexpr float kFriction = 3.f;    ///< of the speed, each second
constexpr float kRestSpeed = 8.f;   ///< units a second
constexpr float kOverdrag = 0.35f;  ///< how far the content follows a pointer beyond its ends
constexpr float kSpringSeconds = 0.08f;
constexpr float kRevealMargin = 24.f;

}  // namespace

float ScrollView::Range() const {
    if (!content) return 0.f;
    const Vec2 excess = content->Size() - rect().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.f);
}

float ScrollView::Progress() const {
    return InverseLerp(0.f, Range(), offset_);
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0.f;
    MoveTo(Clamp(offset, 0.f, Range()));
}

// Does not clamp, so a drag or the spring may hold the content past an end. A growing offset moves
// it left, or up, since y points up.
void ScrollView::MoveTo(float offset) {
    if (std::exchange(offset_, offset) == offset || !content) return;
    const Vec2 position = content->AnchoredPosition();
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
    if (!onScrolled.Empty()) onScrolled(Progress());
}

/// Units from the view's starting edge.
float ScrollView::Along(Vec2 screenPoint) const {
    const Rect view = rect().LocalRect();
    const Vec2 local = rect().ScreenToLocal(screenPoint);
    return horizontal ? local.x - view.x : view.Max().y - local.y;
}

void ScrollView::Reveal(const RectTransform& item) {
    const Rect area = item.ScreenRect();
    const float a = Along(area.Min()), b = Along(area.Max());
    const float before = std::min(a, b) - kRevealMargin;
    // In a view 300 tall, an item from 350 to 400 gives 400 + 24 - 300 = 124 units forward. An
    // item cut off at the start is dealt with first.
    const float beyond = std::max(a, b) + kRevealMargin - rect().Size()[horizontal ? 0 : 1];
    SetOffset(offset_ + (before < 0.f ? before : std::max(beyond, 0.f)));
}

float ScrollView::ContentWidth() const {
    return content ? content->PreferredWidth() : 0.f;
}

float ScrollView::ContentHeight(float width) const {
    return content ? content->PreferredHeight(horizontal ? content->PreferredWidth() : width) : 0.f;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    // Measured from where the pointer was before this event's movement, so that movement scrolls
    // too.
    grip_ = offset_ + Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || Range() == 0.f) return;
    const float wanted = grip_ - Along(event.position), within = Clamp(wanted, 0.f, Range());
    // Past an end the content follows at 35%: a wanted offset of -100 becomes -35.
    MoveTo(Lerp(within, wanted, kOverdrag));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    SetOffset(offset_ + (event.scroll.x - event.scroll.y) * kWheelStep);
}

void ScrollView::OnDisable() {
    Element::OnDisable();
    dragging_ = false;
    velocity_ = 0.f;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0.f) return;
    if (dragging_) {
        velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, 20.f * seconds);
    } else if (offset_ != 0.f || velocity_ != 0.f) {
        // Runs at any nonzero offset, even without speed, so content that has shrunk springs back
        // into range.
        Coast(seconds);
    }
    lastOffset_ = offset_;
    if (thumb) PlaceThumb();
}

void ScrollView::Coast(float seconds) {
    const float within = Clamp(offset_, 0.f, Range());
    if (within != offset_) {
        const float next = SmoothDamp(offset_, within, velocity_, kSpringSeconds, seconds);
        // SetOffset also clears the velocity, which ends the spring within half a unit of its
        // goal.
        std::abs(next - within) < 0.5f ? SetOffset(within) : MoveTo(next);
        return;
    }
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0.f : velocity_ * std::exp(-kFriction * seconds);
    MoveTo(offset_ + velocity_ * seconds);
}

void ScrollView::PlaceThumb() {
    const float range = Range();
    thumb->object().SetActive(range > 0.5f);
    if (range <= 0.5f) return;
    const float view = rect().Size()[horizontal ? 0 : 1];
    // With a view of 300, a range of 700 and no offset this is 0 to 0.3, which makes the vertical
    // anchors 0.7 to 1.
    const float from = Clamp01(offset_ / (view + range)), to = Clamp01((offset_ + view) / (view + range));
    horizontal ? thumb->SetAnchors({from, 0}, {to, 1}) : thumb->SetAnchors({0, 1.f - to}, {1, 1.f - from});
}

}  // namespace engine::ui
