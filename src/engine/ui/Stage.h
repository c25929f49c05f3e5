#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace engine::ui {
class FocusScope;
class Graphic;
class Selectable;
}  // namespace engine::ui

/// Inside the UI layer: every active widget of every canvas in one list, back to front, which drawing and input share.
/// It is rebuilt only when widgets come, go or change places.
namespace engine::ui::Stage {

/// An object, with those of its components that are enabled. It holds until game code runs again.
struct Node {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Selectable* control = nullptr;
    FocusScope* scope = nullptr;
    int parent = -1;
    int end = 0;  ///< one past its last descendant
};

void Add(Canvas& canvas);
void Remove(Canvas& canvas);

/// Widgets came, went or changed places.
void Restructure();
/// Something looks different.
void Repaint();
/// Count the calls of the two above.
unsigned StructureRevision();
unsigned PaintRevision();

/// Laid out and up to date.
const std::vector<Node>& Nodes();

// What a node inherits, by its index.
float GroupAlpha(int index);
bool TakesInput(int index);
/// The part of `area` that the masks above it leave.
Rect Masked(int index, Rect area);

/// The uppermost node from `first` on that stops a pointer at this pixel, or -1.
int Hit(Vec2 screenPoint, int first = 0);

}  // namespace engine::ui::Stage
