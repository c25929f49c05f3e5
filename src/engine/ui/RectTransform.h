#pragma once

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/math/Shapes.h"

/// The retained UI. A widget is a scene object with a RectTransform somewhere below a Canvas. Sizes are canvas units
/// with y up; a widget's world position is its place on the screen in pixels. Later siblings draw over earlier ones.
namespace engine::ui {

class Element;
class Layout;

/// As a width or height: whatever the content (a text, a layout's children) needs.
inline constexpr float kFit = -kInfinity;

/// Points of a rectangle, for anchors, pivots and alignment.
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kMiddleLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kMiddleRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A widget's rectangle within its parent's. A new one is centred and fits its content.
///
/// It keeps the transform's local position up to date, and follows when that is written instead (by a tween, say).
/// Below a Layout the anchors are not used: the size is what the widget asks for, and the anchored position shifts it
/// away from the place it is given.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added if it has none.
    static RectTransform& Of(SceneObject& object) { return object.GetOrAdd<RectTransform>(); }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors. Either part may be set to kFit.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    void SetWidth(float width) { SetSizeDelta({width, sizeDelta_.y}); }
    void SetHeight(float height) { SetSizeDelta({sizeDelta_.x, height}); }
    bool FitsWidth() const { return sizeDelta_.x == kFit; }
    bool FitsHeight() const { return sizeDelta_.y == kFit; }
    /// From the lower left anchor to the lower left corner, and likewise for the upper right.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    /// Puts anchors and pivot on one point of the parent.
    void Pin(Vec2 point, Vec2 offset = {});
    /// Covers the parent.
    void Stretch(Insets margins = {});

    /// This widget's share of the room that a row or column has left over. It also gives way when room is short.
    void SetGrow(float share);
    float Grow() const { return grow_; }
    /// Bounds on the size that fitting, stretching or a layout may give it.
    void SetMinSize(Vec2 size);
    void SetMaxSize(Vec2 size);
    /// Placed by its anchors even though its parent has a layout.
    void SetIgnoreLayout(bool ignore);
    bool IgnoresLayout() const { return ignoreLayout_; }

    // These bring the layout up to date first.
    Vec2 Size() const;
    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    /// The box around it on the screen, in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    // For layouts.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    Vec2 Bounded(Vec2 size) const { return glm::max(glm::min(size, maxSize_), minSize_); }
    /// Gives it a place, measured from the parent's lower left corner, for the layout pass under way.
    void Assign(Rect slot) { slot_ = slot; }
    /// Its content may need another size.
    void Invalidate();
    /// Lays out whatever changed in the tree that this rectangle belongs to.
    void Settle() const;
    /// LocalRect as the last layout left it.
    const Rect& SettledRect() const { return local_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnTransformChanged(const Transform& origin) override;

    RectTransform* Parent() const;
    Vec2 Drift() const;
    Rect AnchoredSlot(Vec2 parentSize) const;
    void Place(const Rect& parent);
    void ArrangeChildren(bool resized);

    Vec2 anchorMin_ = kCenter, anchorMax_ = kCenter, pivot_ = kCenter;
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{kFit};
    Vec2 minSize_, maxSize_{kInfinity};
    float grow_ = 0;
    bool ignoreLayout_ = false;

    std::optional<Rect> slot_;
    Rect local_;
    Vec2 span_;    ///< between the anchors, at the last layout
    Vec2 placed_;  ///< the local position that the last layout wrote
    bool dirty_ = true;
    mutable std::optional<float> contentWidth_;
    mutable std::optional<Vec2> contentHeight_;  ///< the width that was asked about, and the answer
};

/// Base of the components that work on their object's rectangle.
class Element : public Component {
public:
    /// Added on first use if the object has none.
    RectTransform& rect() const;

    /// What a rectangle that fits its content would measure.
    virtual float ContentWidth() const { return 0.f; }
    virtual float ContentHeight(float /*width*/) const { return 0.f; }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine::ui
