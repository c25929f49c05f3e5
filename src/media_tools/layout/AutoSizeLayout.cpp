/*
 * Stacks a parent's active children along one axis with a running cursor, sizeTotal, and can then
 * set the parent's own size from where the cursor ends. UpdateAllRect makes a whole pass: it
 * collects the children, picks the starting pad, lets Place set them and move the cursor on, and
 * closes with the far pad. UpdateLayout can repeat that pass over the next frames. Two small
 * components follow: one clones and removes children, the other eases a rectangle between two
 * sizes.
 */
#include "media_tools/layout/AutoSizeLayout.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::ui::RectTransform;

void AutoSizeLayout::Update() {
    if (isLoopUpdate) UpdateAllRect(false);
}

void AutoSizeLayout::UpdateLayout(bool isRepeat, bool isRecursive) {
    UpdateAllRect(isRecursive);
    if (!isRepeat) return;
    // Stopping the earlier routine first keeps at most one repeat going per layout. An inactive
    // object gets the immediate pass above but no repeats.
    updateRoutine.Stop();
    if (object().ActiveInHierarchy()) updateRoutine = Run(Repeat(isRecursive));
}

Routine AutoSizeLayout::Repeat(bool isRecursive) {
    for (int frame = 0; frame < repeatFrames; ++frame) {
        co_await EndOfFrame();
        UpdateAllRect(isRecursive);
    }
}

bool AutoSizeLayout::TakesPart(const SceneObject& child) const {
    // With isInverted false, children tagged kNotInLayout are left out; with it true, they are the
    // only ones laid out.
    return child.ActiveSelf() && ((child.Tag() == kNotInLayout) == isInverted);
}

bool AutoSizeLayout::Vertical() const {
    return typeLayout == States::VerticalTop || typeLayout == States::VerticalCenter ||
           typeLayout == States::VerticalBottom;
}

float AutoSizeLayout::Extent(RectTransform& child) const {
    const Vec3 scale = child.transform().LocalScale();
    return Vertical() ? child.Size().y * scale.y : child.Size().x * scale.x;
}

void AutoSizeLayout::Anchor(RectTransform& child) const {
    if (dontTouchChildren) return;
    Vec2 pivot = child.Pivot();
    switch (typeLayout) {
        case States::VerticalTop: child.SetAnchors({0.5f, 1.f}, {0.5f, 1.f}), pivot.y = 1.f; break;
        case States::VerticalBottom: child.SetAnchors({0.5f, 0.f}, {0.5f, 0.f}), pivot.y = 0.f; break;
        // Centred arrangements anchor to the top or left edge, not to the middle, because
        // CentredStart measures its offset from that edge.
        case States::VerticalCenter: child.SetAnchors({0.5f, 1.f}, {0.5f, 1.f}), pivot.y = 0.5f; break;
        case States::HorizontalLeft: child.SetAnchors({0.f, 0.5f}, {0.f, 0.5f}), pivot.x = 0.f; break;
        case States::HorizontalRight: child.SetAnchors({1.f, 0.5f}, {1.f, 0.5f}), pivot.x = 1.f; break;
        case States::HorizontalCenter: child.SetAnchors({0.f, 0.5f}, {0.f, 0.5f}), pivot.x = 0.5f; break;
    }
    child.SetPivot(pivot);
}

void AutoSizeLayout::Place(RectTransform& child) {
    const float extent = Extent(child);
    // The cursor below moves on even when the children are not to be touched, so the parent can
    // still be sized to them.
    if (!dontTouchChildren) {
        Anchor(child);
        const Vec2 at = child.AnchoredPosition();
        const float x = isUseAdditionalPadding ? leftPad - rightPad : at.x;
        const float y = isUseAdditionalPadding ? bottomPad - topPad : at.y;
        const float h = child.Size().y * child.transform().LocalScale().y;
        const float w = child.Size().x * child.transform().LocalScale().x;
        switch (typeLayout) {
            case States::VerticalTop: child.SetAnchoredPosition({x, -sizeTotal}); break;
            case States::VerticalBottom: child.SetAnchoredPosition({x, sizeTotal}); break;
            case States::HorizontalLeft: child.SetAnchoredPosition({sizeTotal, y}); break;
            case States::HorizontalRight: child.SetAnchoredPosition({-sizeTotal, y}); break;
            case States::VerticalCenter:
                // Anchor has put the pivot in the middle, so half the height goes on top of the
                // cursor to bring the top edge to it: height 40 at cursor 50 gives y = -20 - 50 =
                // -70, with the top edge at -50.
                child.SetAnchoredPosition({x, -h * (1.f - child.Pivot().y) - sizeTotal});
                break;
            case States::HorizontalCenter:
                child.SetAnchoredPosition({sizeTotal + w * (1.f - child.Pivot().x), y});
                break;
        }
    }
    sizeTotal += spacing + extent;
}

// Finds the offset from the top or left edge that centres the stack. With own height 200, no pads,
// spacing 10 and children of 40 and 50, a ends at 110, or 100 without the last spacing, so the
// start is 100 - 50 = 50. Unequal pads shift the start by half their difference.
float AutoSizeLayout::CentredStart(const std::vector<RectTransform*>& children) {
    const bool vertical = Vertical();
    float a = -(vertical ? topPad : leftPad);
    for (RectTransform* child : children) {
        Anchor(*child);
        a += spacing + Extent(*child);
    }
    const float own = vertical ? RectTransform::Of(object()).Size().y : RectTransform::Of(object()).Size().x;
    return own * 0.5f - (a - spacing + (vertical ? bottomPad : rightPad)) * 0.5f;
}

void AutoSizeLayout::UpdateAllRect(bool isRecursive) {
    if (minSizeTargetRect) minSize = minSizeTargetRect->Size();
    std::vector<RectTransform*> children;
    for (int index = 0; index < transform().ChildCount(); ++index) {
        SceneObject& child = transform().Child(index).object();
        if (!TakesPart(child)) continue;
        // Inner layouts go first, since they may resize the very rectangles that are measured
        // below.
        if (isRecursive)
            if (const Ref<AutoSizeLayout> inner = child.Get<AutoSizeLayout>()) inner->UpdateLayout(true, true);
        children.push_back(&RectTransform::Of(child));
    }
    float endPad = 0.f;
    switch (typeLayout) {
        case States::VerticalTop: sizeTotal = topPad, endPad = bottomPad; break;
        case States::VerticalBottom: sizeTotal = bottomPad, endPad = topPad; break;
        case States::HorizontalLeft: sizeTotal = leftPad, endPad = rightPad; break;
        case States::HorizontalRight: sizeTotal = rightPad, endPad = leftPad; break;
        case States::VerticalCenter: sizeTotal = CentredStart(children), endPad = bottomPad; break;
        case States::HorizontalCenter: sizeTotal = CentredStart(children), endPad = rightPad; break;
    }
    for (RectTransform* child : children) {
        // The tag matters in VerticalCenter alone, where the cursor does not move for such a
        // child.
        if (typeLayout == States::VerticalCenter && child->object().Tag() == kNotIncluded) continue;
        Place(*child);
    }
    // Place adds a spacing after the last child too, so one is taken back. Pads of 10, spacing 5
    // and heights 20 and 30 move the cursor 10, 35, 70, and the total is 70 - 5 + 10 = 75.
    sizeTotal = sizeTotal - spacing + endPad;
    if (!isResizeSelf) return;
    if (Vertical()) {
        float height = sizeTotal;
        if (isHaveMinSizeY) height = std::max(height, minSize.y);
        // The maximum is applied last, so it wins over a larger minimum. sizeTotal itself stays
        // unclamped.
        if (isHaveMaxSizeY) height = std::min(height, maxSize.y);
        RectTransform::Of(object()).SetHeight(height);
    } else {
        float width = sizeTotal;
        if (isHaveMinSizeX) width = std::max(width, minSize.x);
        if (isHaveMaxSizeX) width = std::min(width, maxSize.x);
        RectTransform::Of(object()).SetWidth(width);
    }
}

void AddAnmDelete::Add() {
    if (!templateObject || !parent) return;
    for (int copy = 0; copy < 3; ++copy) Clone(*templateObject, parent).SetActive(true);
}

void AddAnmDelete::Remove() {
    if (!parent) return;
    const int count = std::min(2, parent->ChildCount());
    // Destroy does not shift the children during the loop, so the indices still point at the first
    // two.
    for (int index = 0; index < count; ++index) {
        SceneObject& child = parent->Child(index).object();
        // Destruction comes at the end of the frame; until then it must not be counted again.
        child.SetActive(false);
        Destroy(child);
    }
}

void ShrinkAndExpand::Start() {
    selfRect = RectTransform::Of(object());
    startSize = selfRect->Size();
}

void ShrinkAndExpand::Update() {
    if (!selfRect) return;
    const Vec2 toward = isExpanded ? targetSize : startSize;
    // Each frame covers a share of what is left, so the motion slows towards the end: at speed 7
    // and 0.02 s it is 14%. The clamp makes a very long frame land on the target instead of
    // passing it.
    selfRect->SetSizeDelta(Lerp(selfRect->Size(), toward, Clamp01(speed * Time::Delta())));
}

void ShrinkAndExpand::SwitchState() {
    isExpanded = !isExpanded;
    if (targetText) targetText->SetText(isExpanded ? "Click to shrink" : "Click to expand");
}
