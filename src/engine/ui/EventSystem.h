#pragma once

#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/ui/Events.h"

namespace engine::ui {

class Selectable;

/// Turns the mouse, fingers, keys and gamepads into events for widgets. It runs by itself once a Canvas exists.
namespace EventSystem {

/// The object of the uppermost graphic that stops a pointer at this pixel.
Ref<SceneObject> HitTest(Vec2 screenPoint);
/// Whether the mouse or any finger is over a widget that stops it.
bool IsPointerOverUi();
bool IsPointerOverUi(int fingerId);

Ref<Selectable> Selected();
void SetSelected(Ref<Selectable> control);
/// Whether keys and gamepad are working a menu, because a FocusScope is showing or was until this frame's input.
bool MenuHasFocus();

}  // namespace EventSystem

/// Something that a player can see or press, for tools and tests.
struct VisibleWidget {
    Ref<SceneObject> object;
    std::string path;
    std::string text;      ///< of a Text, without markup
    Rect screenRect;       ///< the part that masks leave
    bool control = false;  ///< handles presses, clicks or drags
};

/// Texts, pictures and controls that are on the screen and not faded out, back to front.
std::vector<VisibleWidget> ListVisibleWidgets();

}  // namespace engine::ui
