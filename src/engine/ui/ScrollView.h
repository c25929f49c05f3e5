#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Events.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Slides a child behind its own rectangle by drag, fling and wheel. Give the object a Mask and something to hit.
class ScrollView final : public Element, public IDragHandler, public IScrollHandler, public IPointerDownHandler {
public:
    Ref<RectTransform> content;  ///< anchored and pivoted at the top (or left) edge
    Ref<RectTransform> thumb;    ///< optional: shows within its parent which part is in view
    bool horizontal = false;
    Signal<float> onScrolled;  ///< with the new Progress

    /// Units from the start.
    float Offset() const { return offset_; }
    void SetOffset(float offset);
    /// 0 at the top or left, 1 at the far end.
    float Progress() const;
    void SetProgress(float progress) { SetOffset(progress * Range()); }
    /// Scrolls just far enough to show a descendant.
    void Reveal(const RectTransform& item);

    /// As large as the content, unless it is given a size.
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

    void OnPointerDown(const PointerEvent&) override { velocity_ = 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void LateUpdate() override;
    float Range() const;
    float Along(Vec2 screenPoint) const;
    void MoveTo(float offset);
    void Coast(float seconds);
    void PlaceThumb();

    float offset_ = 0, lastOffset_ = 0;
    float velocity_ = 0;  ///< units a second
    float grip_ = 0;      ///< the point of the content that the pointer holds
    bool dragging_ = false;
};

}  // namespace engine::ui
