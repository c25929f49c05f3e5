/*
 * Lays out rectangles lazily. Setters that affect size mark a rectangle and its ancestors dirty,
 * and the next question about a size makes Settle run a pass from the root. Place takes the slot a
 * parent's layout assigned or works one out from the anchors, writes the transform's position, and
 * goes on to the children that need it. Widths come before heights, because the height of content
 * may depend on its width. Elements invalidate their rectangle when they are switched on or off.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Layout.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

/// Questions that are asked during a layout pass are answered from what is known so far.
bool layingOut = false;

template <class Measure>
float LargestContent(const SceneObject& object, Measure measure) {
    // Stays 0 when no enabled element is found.
    float largest = 0.f;
    for (const auto& component : object.Components())
        if (const auto* element = dynamic_cast<const Element*>(component.get()); element && element->Enabled())
            largest = std::max(largest, measure(*element));
    return largest;
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

Vec2 RectTransform::Drift() const {
    // How far the transform was moved directly since it was last placed. With placed_ at 100 and
    // the transform at 130, the drift of 30 counts as part of the anchored position.
    return Vec2(transform().LocalPosition()) - placed_;
}

Vec2 RectTransform::AnchoredPosition() const {
    return anchoredPosition_ + Drift();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return;
    // A move changes no size, so it needs no layout pass.
    placed_ += position - anchoredPosition_;
    // Comes after placed_, which needs the old value. Any drift is absorbed here: with 10 stored,
    // 100 placed and 30 of drift, setting 50 places it at 140 and leaves no drift.
    anchoredPosition_ = position;
    transform().SetLocalPosition({placed_, transform().LocalPosition().z});
}

Vec2 RectTransform::SizeDelta() const {
    if (!FitsWidth() && !FitsHeight()) return sizeDelta_;
    const Vec2 size = Size();
    // A fitted axis stores only a marker, so its real size less the anchors' span is reported
    // instead.
    return {FitsWidth() ? size.x - span_.x : sizeDelta_.x, FitsHeight() ? size.y - span_.y : sizeDelta_.y};
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (std::exchange(sizeDelta_, size) != size) Invalidate();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * pivot_;
}

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + SizeDelta() * (1.f - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Reads the far corner before anything changes, so that it stays put: offsets 10 to 110 with
    // the minimum set to 30 give a size of 80 and, with a pivot of 0.5, a position of 70.
    const Vec2 size = OffsetMax() - offset;
    SetSizeDelta(size);
    SetAnchoredPosition(offset + size * pivot_);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 min = OffsetMin();
    SetSizeDelta(offset - min);
    SetAnchoredPosition(min + (offset - min) * pivot_);
}

void RectTransform::Pin(Vec2 point, Vec2 offset) {
    SetAnchors(point, point);
    SetPivot(point);
    SetAnchoredPosition(offset);
}

void RectTransform::Stretch(Insets margins) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(-margins.Total());
    // With margins of 10 left and 30 right and a pivot of 0.5, this gives 10 - 20 = -10, which in
    // a parent 200 wide leaves the rectangle from 10 to 170.
    SetAnchoredPosition(Vec2(margins.left, margins.bottom) - margins.Total() * pivot_);
}

void RectTransform::SetGrow(float share) {
    grow_ = share;
    Invalidate();
}

void RectTransform::SetMinSize(Vec2 size) {
    minSize_ = size;
    Invalidate();
}

void RectTransform::SetMaxSize(Vec2 size) {
    maxSize_ = size;
    Invalidate();
}

void RectTransform::SetIgnoreLayout(bool ignore) {
    ignoreLayout_ = ignore;
    Invalidate();
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

Rect RectTransform::LocalRect() const {
    Settle();
    return local_;
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds box = Bounds{{local.Min(), 0.f}, {local.Max(), 0.f}}.Transformed(transform().LocalToWorld());
    return Rect::Between(box.min, box.max);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    if (dirty_) Settle();
    const Mat4& world = transform().LocalToWorld();
    const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
    // An object scaled to nothing has no inverse, so the answer is a point infinitely far away.
    if (glm::determinant(axes) == 0.f) return Vec2(kInfinity);
    return glm::inverse(axes) * (screenPoint - Vec2(world[3]));
}

float RectTransform::PreferredWidth() const {
    if (FitsWidth() && !contentWidth_)
        contentWidth_ = LargestContent(object(), [](const Element& element) { return element.ContentWidth(); });
    return Bounded({FitsWidth() ? *contentWidth_ : sizeDelta_.x, 0.f}).x;
}

float RectTransform::PreferredHeight(float width) const {
    if (FitsHeight() && (!contentHeight_ || contentHeight_->x != width)) {
        const auto measure = [width](const Element& element) { return element.ContentHeight(width); };
        // Remembers the width next to the height, since the height holds for that width alone.
        contentHeight_ = Vec2(width, LargestContent(object(), measure));
    }
    return Bounded({0.f, FitsHeight() ? contentHeight_->y : sizeDelta_.y}).y;
}

RectTransform* RectTransform::Parent() const {
    const Ref<Transform> parent = transform().Parent();
    // Null also when the parent object has no RectTransform, which makes this one the root of its
    // own layout.
    return parent ? parent->object().Get<RectTransform>().Get() : nullptr;
}

void RectTransform::Invalidate() {
    // Goes all the way up, because an ancestor's cached content size may rest on this one.
    for (RectTransform* at = this; at; at = at->Parent()) {
        at->dirty_ = true;
        at->contentWidth_.reset();
        at->contentHeight_.reset();
    }
    Stage::Repaint();
}

void RectTransform::Settle() const {
    if (layingOut) return;
    // Rectangles that were added while switched off have not told their ancestors yet.
    auto* root = const_cast<RectTransform*>(this);
    for (RectTransform* above; (above = root->Parent()); root = above) above->dirty_ |= root->dirty_;
    if (!root->dirty_) return;
    layingOut = true;
    // A slot left over from a former parent's layout must not outlive the move to the root.
    root->slot_.reset();
    root->Place({});
    layingOut = false;
}

Rect RectTransform::AnchoredSlot(Vec2 parentSize) const {
    const Vec2 span = (anchorMax_ - anchorMin_) * parentSize;
    const auto extent = [&](int axis, auto preferred) {
        // Fitting applies only where the anchors coincide. Between separate anchors the marker
        // counts as 0, and the rectangle just fills the span.
        if (anchorMin_[axis] == anchorMax_[axis] && sizeDelta_[axis] == kFit) return preferred();
        return Bounded(span + (sizeDelta_[axis] == kFit ? 0.f : sizeDelta_[axis]))[axis];
    };
    Vec2 size;
    size.x = extent(0, [&] { return PreferredWidth(); });
    size.y = extent(1, [&] { return PreferredHeight(size.x); });
    // A size of 80 anchored and pivoted at 0.5 in a parent of 200 starts at 100 + (0 - 80) * 0.5 =
    // 60.
    const Vec2 corner = anchorMin_ * parentSize + (span - size) * pivot_;
    return {corner.x, corner.y, size.x, size.y};
}

void RectTransform::Place(const Rect& parent) {
    const Rect slot = slot_ ? *slot_ : AnchoredSlot(parent.Size());
    span_ = slot_ ? Vec2() : (anchorMax_ - anchorMin_) * parent.Size();
    const Vec2 toPivot = slot.Size() * pivot_;

    // Takes in the drift while placed_ still holds the old place; after the next line it could no
    // longer be told.
    anchoredPosition_ = AnchoredPosition();
    placed_ = parent.Min() + slot.Min() + toPivot + anchoredPosition_;
    if (const Vec3 now = transform().LocalPosition(); Vec2(now) != placed_)
        transform().SetLocalPosition({placed_, now.z});

    const Rect local{-toPivot.x, -toPivot.y, slot.width, slot.height};
    const bool resized = std::exchange(local_, local) != local;
    // The exchange stands first so that the flag is cleared even when the size changed as well.
    if (std::exchange(dirty_, false) || resized) ArrangeChildren(resized);
}

void RectTransform::ArrangeChildren(bool resized) {
    const Ref<Layout> layout = object().Get<Layout>();
    const bool arranged = layout && layout->Enabled();
    if (arranged) layout->Arrange(local_.Size());
    for (Transform* child : transform().Children()) {
        RectTransform* rect = child->object().Get<RectTransform>().Get();
        if (!rect) continue;
        if (!arranged || rect->ignoreLayout_) rect->slot_.reset();
        // Clean children of an unchanged parent without a layout are skipped along with their
        // subtrees.
        if (arranged || resized || rect->dirty_) rect->Place(local_);
    }
}

void RectTransform::OnEnable() {
    Invalidate();
    Stage::Restructure();
}

void RectTransform::OnDisable() {
    OnEnable();
}

void RectTransform::OnParentChanged() {
    OnEnable();
}

void RectTransform::OnChildrenChanged() {
    OnEnable();
}

void RectTransform::OnTransformChanged(const Transform&) {
    // A move needs no layout pass, since Drift accounts for it when the position is next asked
    // for.
    Stage::Repaint();
}

RectTransform& Element::rect() const {
    if (!rect_) rect_ = RectTransform::Of(object());
    return *rect_;
}

void Element::OnEnable() {
    rect().Invalidate();
    Stage::Restructure();
}

void Element::OnDisable() {
    // Only a rectangle that was already looked up is told; none is fetched while switching off.
    if (rect_) rect_->Invalidate();
    Stage::Restructure();
}

}  // namespace engine::ui
