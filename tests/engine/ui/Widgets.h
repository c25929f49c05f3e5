#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Play.h"
#include "support/Ui.h"

namespace test {

inline engine::SceneObject& AddCanvas(int sortOrder = 0) {
    engine::SceneObject& canvas = engine::SceneObject::Create("canvas");
    canvas.Add<engine::ui::Canvas>().SetSortOrder(sortOrder);
    return canvas;
}

/// A plate that stops the pointer, placed from its parent's lower left corner.
inline engine::SceneObject& AddPlate(engine::SceneObject& parent, std::string name, engine::Rect area) {
    engine::SceneObject& plate = parent.AddChild(std::move(name));
    auto& image = plate.Add<engine::ui::Image>();
    image.raycastTarget = true;
    image.rect().Pin(engine::ui::kBottomLeft, area.Min());
    image.rect().SetSizeDelta(area.Size());
    return plate;
}

}  // namespace test
