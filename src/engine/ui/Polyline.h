#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A smooth-edged line through points in the object's own space (units from its pivot).
class Polyline final : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { Change(points_, std::move(points)); }
    void SetThickness(float thickness) { Change(thickness_, thickness); }
    void SetClosed(bool closed) { Change(closed_, closed); }

private:
    void Build(Shape& shape, Vec2 size, float scale) const override;

    std::vector<Vec2> points_;
    float thickness_ = 4;
    bool closed_ = false;
};

}  // namespace engine::ui
