#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

/// Finding and pressing what is on the screen, as a player would.
namespace pilot {

bool IsTextVisible(const std::string& text);

/// What to press: the text of a label, or the end of a widget's path.
struct Target {
    std::string name;
    bool byText = false;
};

/// Where a pointer would reach the widget now. Empty when it is hidden or covered; `why` then says which.
std::optional<engine::Vec2> FindTarget(const Target& target, std::string* why = nullptr);
/// Gives an opening screen a moment to settle, and fails when the widget cannot be reached even then.
engine::Vec2 AwaitTarget(const Target& target);

/// With the mouse, or on a phone with a finger.
void PointerDown(engine::Vec2 position);
void PointerMove(engine::Vec2 position);
void PointerUp(engine::Vec2 position);
void Tap(engine::Vec2 position);
void Drag(engine::Vec2 from, engine::Vec2 to, float seconds);

}  // namespace pilot
