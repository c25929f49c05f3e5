#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Events.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Base of the controls: it lights up under the pointer, dims when it is not interactable, and can hold the selection.
class Selectable : public Element,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Ref<Graphic> targetGraphic;  ///< lit and darkened; may be empty
    bool navigable = true;       ///< keys and gamepads may move to it

    /// The control's own flag.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Enabled, interactable, and in no group that says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }
    void Select();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Enter, Space or the gamepad's confirm button, while selected.
    virtual void OnSubmit() {}
    /// An arrow or the stick, while selected. True keeps the selection from moving on.
    virtual bool OnMove(Int2 /*direction*/) { return false; }

protected:
    void OnDisable() override;

private:
    void Relight();

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

/// Marks a menu: keys and gamepads move only among the uncovered controls inside scopes, so they never wander into a
/// HUD while the player drives.
class FocusScope final : public Element {
public:
    Ref<Selectable> first;  ///< where the selection starts; when empty, the first row or control
    /// Escape or the gamepad's back button, for the uppermost scope that takes input.
    Signal<> onCancel;
    /// A bar that accompanies other menus: its controls can be reached, but nothing starts or is cancelled here.
    bool auxiliary = false;
};

}  // namespace engine::ui
