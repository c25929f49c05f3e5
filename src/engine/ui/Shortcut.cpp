/*
 * Each update turns a fresh key or gamepad press into OnSubmit on the control beside it, unless a
 * menu has the focus.
 */
#include "engine/ui/Shortcut.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

void Shortcut::Update() {
    const Gamepad* gamepad = Input::CurrentGamepad();
    const bool pressed =
        Input::KeyPressed(key) || (gamepad && button && gamepad->Pressed(*button) && !gamepad->Chording());
    if (!pressed || EventSystem::MenuHasFocus()) return;
    const Ref<Selectable> control = object().Get<Selectable>();
    // If another widget covers the control's centre, the hit falls outside this object and the
    // press is dropped.
    const Ref<SceneObject> hit = EventSystem::HitTest(control->rect().ScreenRect().Center());
    if (hit && hit->transform().IsChildOf(transform())) control->OnSubmit();
}

}  // namespace engine::ui
