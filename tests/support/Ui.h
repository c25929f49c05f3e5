#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Shapes.h"

/// Works the UI as a player does. A widget is named by the end of its path ("panel/cancel") or by its whole text.
namespace test {

/// The uppermost visible widget of that name. Throws when there is none.
engine::Rect WidgetRect(std::string_view name);
bool WidgetVisible(std::string_view name);
/// Whether any visible text contains this.
bool TextVisible(std::string_view text);
/// Plays until one does.
[[nodiscard]] bool TextAppears(std::string_view text, float withinSeconds = 15.f);

/// Clicks with the mouse, whatever lies on top there, and plays the frames that takes.
void Click(engine::Vec2 screenPoint);
void Click(std::string_view name);
/// Presses, moves in steps of a frame, and lets go.
void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 6);

}  // namespace test
