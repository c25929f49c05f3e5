/*
 * Turns each frame's touches and mouse state into enter, exit, press, click, drag, drop and scroll
 * events on scene objects. A Pointer holds the state of one finger or mouse button, and MoveTo has
 * to run first in a frame because the other steps act on the hit it stores. Press picks the
 * targets, Hold drags, and Release or Leave ends the gesture. Most events go to the nearest
 * ancestor that handles them, while hovering concerns the whole chain of ancestors.
 */
#include "engine/ui/Pointers.h"

#include <array>
#include <map>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Stage.h"

namespace engine::ui::Pointers {
namespace {

constexpr float kDragThreshold = 0.014f;  ///< of the screen's height

using Target = Ref<SceneObject>;

template <class Handler>
bool Handles(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->ActiveAndEnabled() && dynamic_cast<const Handler*>(component.get());
    });
}

Target ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().Parent();
    return parent ? &parent->object() : nullptr;
}

/// The nearest object from this one upwards with a handler of any of these kinds.
template <class... Handlers>
Target Nearest(Target from) {
    while (from && !(Handles<Handlers>(*from) || ...)) from = ParentOf(*from);
    return from;
}

template <class Handler>
void Send(const Target& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // Goes by index and reads the size anew each round, because a handler may change the component
    // list while it runs.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        // Asks for Enabled rather than ActiveAndEnabled, so that an object that was just switched
        // off still hears that its press or drag is over.
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.Enabled())
            Faults::Guard("a pointer event", component, [&] { (handler->*method)(event); });
    }
}

/// A finger, or a button of the mouse.
class Pointer {
public:
    Pointer(int id, PointerButton button = PointerButton::Left) : event_{.pointerId = id, .button = button} {}

    bool IsDown() const { return down_; }

    void MoveTo(Vec2 position, Vec2 delta) {
        event_.position = position;
        event_.delta = delta;
        event_.hit = EventSystem::HitTest(position);
    }

    void Hover() { HoverOver(event_.hit); }

    void Press() {
        down_ = true;
        event_.pressPosition = event_.position;
        event_.delta = {};
        // The click target is looked up separately below, since the nearest object that handles a
        // press may sit beneath the one that handles the click.
        event_.pressed = Nearest<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(event_.hit);
        event_.dragged = Nearest<IDragHandler>(event_.hit);
        clicked_ = Nearest<IPointerClickHandler>(event_.hit);
        Navigation::OnPointerPress(event_.pressed);
        Send(event_.pressed, &IPointerDownHandler::OnPointerDown, event_);
    }

    void Hold() {
        // Objects switched off during the gesture are let go first, before any movement is passed
        // on.
        if (event_.pressed && !event_.pressed->ActiveInHierarchy()) LetGoOfPressed();
        if (event_.dragged && !event_.dragged->ActiveInHierarchy()) EndDrag();
        if (!event_.dragged || event_.delta == Vec2()) return;
        // The frame that crosses the threshold sends both OnBeginDrag and the first OnDrag.
        if (!event_.dragging && MovedFarEnough()) BeginDrag();
        if (event_.dragging) Send(event_.dragged, &IDragHandler::OnDrag, event_);
    }

    void Release(bool cancelled = false) {
        // A click needs the release to be over the same click handler as the press. This is
        // settled before any event goes out.
        const Target clicked = !cancelled && clicked_ == Nearest<IPointerClickHandler>(event_.hit) ? clicked_ : nullptr;
        Send(event_.pressed, &IPointerUpHandler::OnPointerUp, event_);
        Send(clicked, &IPointerClickHandler::OnPointerClick, event_);
        // Precedes EndDrag, which clears the dragged object that the drop handler can read from
        // the event.
        if (event_.dragging && !cancelled) Send(Nearest<IDropHandler>(event_.hit), &IDropHandler::OnDrop, event_);
        EndDrag();
        event_.pressed = clicked_ = nullptr;
        down_ = false;
    }

    void Scroll(Vec2 notches) {
        event_.scroll = notches;
        Send(Nearest<IScrollHandler>(event_.hit), &IScrollHandler::OnScroll, event_);
        // Cleared so that later events do not carry an old scroll.
        event_.scroll = {};
    }

    /// The pointer is gone from the screen.
    void Leave() {
        // A cancelled release still sends OnPointerUp and ends the drag, but brings no click and
        // no drop.
        if (down_) Release(true);
        HoverOver(nullptr);
    }

private:
    void HoverOver(const Target& hit) {
        if (hovered_.empty() ? !hit : hit && hovered_.front() == hit) return;
        std::vector<Target> now;
        for (Target at = hit; at; at = ParentOf(*at)) now.push_back(at);
        // The new chain is stored before events go out. Exits precede enters, and shared ancestors
        // get neither: moving from one button to its neighbour in a panel leaves the panel
        // undisturbed.
        const std::vector<Target> before = std::exchange(hovered_, now);
        for (const Target& object : before)
            if (std::ranges::count(now, object) == 0) Send(object, &IPointerExitHandler::OnPointerExit, event_);
        for (const Target& object : now)
            if (std::ranges::count(before, object) == 0) Send(object, &IPointerEnterHandler::OnPointerEnter, event_);
    }

    bool MovedFarEnough() const {
        const Ref<IDragHandler> handler = event_.dragged->Get<IDragHandler>();
        if (handler && !handler->UsesDragThreshold()) return true;
        // On a screen 1080 pixels high this takes 1080 * 0.014, about 15 pixels.
        return Distance(event_.position, event_.pressPosition) >= kDragThreshold * float(Screen::Height());
    }

    void BeginDrag() {
        event_.dragging = true;
        // When the drag belongs to another object, such as a list around a button, the button gets
        // its release and loses its click.
        if (event_.pressed != event_.dragged) LetGoOfPressed();
        if (clicked_ != event_.dragged) clicked_ = nullptr;
        Send(event_.dragged, &IDragHandler::OnBeginDrag, event_);
    }

    void EndDrag() {
        if (event_.dragging) Send(event_.dragged, &IDragHandler::OnEndDrag, event_);
        event_.dragging = false;
        event_.dragged = nullptr;
    }

    void LetGoOfPressed() {
        Send(event_.pressed, &IPointerUpHandler::OnPointerUp, event_);
        event_.pressed = clicked_ = nullptr;
    }

    PointerEvent event_;
    Target clicked_;
    std::vector<Target> hovered_;  ///< what is hit, then its ancestors
    bool down_ = false;
};

std::map<int, Pointer> fingers;
// The order must match the values of MouseButton, as UpdateMouse casts the index to one. The
// negative ids are the mouse's own.
std::array<Pointer, 3> mouse{{{-1, PointerButton::Left}, {-2, PointerButton::Right}, {-3, PointerButton::Middle}}};
Vec2 lastMousePosition;
unsigned hoveredStructure = 0;

void UpdateFinger(const Touch& touch) {
    const bool began = touch.phase == TouchPhase::Began;
    // A touch is followed only from its beginning; later phases of an unknown finger are ignored.
    if (!began && !fingers.contains(touch.fingerId)) return;
    Pointer& finger = fingers.try_emplace(touch.fingerId, touch.fingerId).first->second;
    finger.MoveTo(touch.position, touch.delta);
    finger.Hover();
    began ? finger.Press() : finger.Hold();
    // An ended touch is released properly first, so the Leave below only ends its hovering. One
    // lifted in another phase is still down there and gets cancelled.
    if (touch.phase == TouchPhase::Ended) finger.Release();
    if (touch.Lifted()) {
        finger.Leave();
        fingers.erase(touch.fingerId);
    }
}

void UpdateMouse() {
    const Vec2 position = Input::MousePosition(), delta = position - std::exchange(lastMousePosition, position);
    // A new structure can put another object under a mouse that has not moved, so it calls for a
    // fresh hit test too.
    const bool restructured = std::exchange(hoveredStructure, Stage::StructureRevision()) != Stage::StructureRevision();
    const Vec2 scroll = Input::MouseScroll();
    for (std::size_t i = 0; i < mouse.size(); ++i) {
        Pointer& pointer = mouse[i];
        const auto button = MouseButton(i);
        const bool hovers = button == MouseButton::Left && (restructured || delta != Vec2() || scroll != Vec2());
        // Spares an idle button the hit test.
        if (!hovers && !pointer.IsDown() && !Input::MousePressed(button)) continue;

        pointer.MoveTo(position, delta);
        if (button == MouseButton::Left) pointer.Hover();
        if (hovers && scroll != Vec2()) pointer.Scroll(scroll);
        if (pointer.IsDown()) pointer.Hold();
        if (pointer.IsDown() && !Input::MouseHeld(button)) pointer.Release();
        // Comes after the held check, so a press is released on the next update at the earliest,
        // even if the button is up again already.
        if (Input::MousePressed(button)) pointer.Press();
    }
}

}  // namespace

void Update() {
    for (const Touch& touch : Input::Touches()) UpdateFinger(touch);
    if (Input::MouseIsFinger() || Input::CursorLocked()) {
        // Repeating this each frame is harmless: a pointer that is up and hovers over nothing
        // sends no events.
        for (Pointer& pointer : mouse) pointer.Leave();
    } else {
        UpdateMouse();
    }
}

}  // namespace engine::ui::Pointers
