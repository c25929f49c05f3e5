#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// Places the active children of its object. After changing a field of one that is on screen, call rect().Invalidate().
class Layout : public Element {
public:
    Insets padding;
    /// Where children go when there is room to spare.
    Vec2 alignment = kTopLeft;

    /// Assigns every child its slot within a rectangle of this size.
    virtual void Arrange(Vec2 size) = 0;

protected:
    std::vector<RectTransform*> Items() const;
};

/// Left to right.
class HorizontalLayout final : public Layout {
public:
    HorizontalLayout() { alignment = kMiddleLeft; }

    float spacing = 0;
    /// Children without a height of their own take the row's.
    bool stretch = false;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(Vec2 size) override;
};

/// Top to bottom.
class VerticalLayout final : public Layout {
public:
    float spacing = 0;
    /// Children without a width of their own take the column's.
    bool stretch = true;

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(Vec2 size) override;
};

/// Equal cells, row by row.
class GridLayout final : public Layout {
public:
    /// A width of kFit shares the grid's width among `columns`.
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange(Vec2 size) override;

private:
    int ColumnsIn(float width) const;
};

}  // namespace engine::ui
