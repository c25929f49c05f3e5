#pragma once

#include "engine/core/SceneObject.h"

/// What a component implements to hear the pointer, keys and gamepad. An event goes to every enabled handler on the
/// nearest object, from the graphic that was hit upwards, that has one.
namespace engine::ui {

enum class PointerButton { Left, Right, Middle };

/// One finger or one mouse button. Positions are screen pixels.
struct PointerEvent {
    int pointerId = 0;  ///< a finger's id; negative for the mouse
    PointerButton button = PointerButton::Left;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 pressPosition;
    Vec2 scroll;  ///< notches of the wheel
    bool dragging = false;
    Ref<SceneObject> hit;      ///< under the pointer now
    Ref<SceneObject> pressed;  ///< took the press
    Ref<SceneObject> dragged;  ///< takes the drag
};

struct IPointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
/// Goes to the object that took the press, wherever the pointer is by then; also when an ancestor takes over to scroll,
/// and when the object was switched off under the pointer.
struct IPointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
/// After the release, when it was over the object that was pressed.
struct IPointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
/// Enter and exit go to the object that is hit and to all its ancestors.
struct IPointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct IPointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
struct IDragHandler {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
    /// False for sticks, wheels and sliders, which follow the first pixel of movement.
    virtual bool UsesDragThreshold() const { return true; }
};
/// Goes to the object under the pointer when a drag ends, before OnEndDrag.
struct IDropHandler {
    virtual void OnDrop(const PointerEvent& event) = 0;
};
struct IScrollHandler {
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
