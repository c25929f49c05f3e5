/*
 * Places its widget each frame at the target's screen point, as seen by the main camera found on
 * enabling; without a target or camera the widget stays where it is.
 */
#include "shell/ui/ObjectWorldPositionOnScreen.h"

#include "engine/render/Camera.h"

namespace KorvelStudios {

using namespace engine;

void ObjectWorldPositionOnScreen::OnEnable() {
    _camera = Camera::Main();
}

void ObjectWorldPositionOnScreen::Update() {
    if (target && _camera) transform().SetPosition({Vec2(_camera->WorldToScreenPoint(target->Position())), 0.f});
}

}  // namespace KorvelStudios
