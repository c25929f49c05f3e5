/*
 * Measures and places the children of rows, columns and grids. ContentWidth and ContentHeight say
 * how much space the children want, and Arrange gives each one its slot in the size granted.
 * Measuring and arranging share the same width helpers, because a child's height can depend on its
 * width and both passes must agree on it. Slots are given by their lower left corner with y
 * pointing up, so columns and grids count down from the top.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace engine::ui {
namespace {

using Items = std::vector<RectTransform*>;

float Gaps(std::size_t count, float spacing) {
    // Without the check for 0, the unsigned subtraction would wrap to a huge number. Three items
    // with spacing 10 have gaps of 20.
    return count == 0 ? 0.f : spacing * float(count - 1);
}

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

/// Replaces the extents of the items that grow by their shares of the room that the others leave.
void ShareRoom(const Items& items, int axis, float room, std::vector<float>& extents) {
    float shares = 0.f;
    for (std::size_t i = 0; i < items.size(); ++i) {
        shares += items[i]->Grow();
        // Only items that don't grow use up room, since the extents of the others are replaced
        // below. With room 300, a fixed item of 100 and two that grow by 1 and 3, the shares are
        // 50 and 150.
        if (items[i]->Grow() == 0.f) room -= extents[i];
    }
    // Bounded applies to each share by itself, and what it adds or takes away is not shared out
    // again.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Grow() > 0.f) extents[i] = items[i]->Bounded(Vec2(room * items[i]->Grow() / shares))[axis];
}

/// When a row is too short, the widest item that only fits its content gives way: usually a text that can wrap.
void GiveWay(const Items& items, float room, std::vector<float>& widths) {
    const float excess = Sum(widths) - room;
    if (excess <= 0.01f) return;
    // Only one item shrinks, the first among equals. Widths of 100 and 250 in a room of 300 become
    // 100 and 200, if both fit their content and Bounded allows it.
    std::optional<std::size_t> widest;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->FitsWidth() && (!widest || widths[i] > widths[*widest])) widest = i;
    if (widest) widths[*widest] = items[*widest]->Bounded({widths[*widest] - excess, 0.f}).x;
}

std::vector<float> WidthsInRow(const Items& items, float room) {
    std::vector<float> widths;
    for (const RectTransform* item : items) widths.push_back(item->PreferredWidth());
    // Growing comes first, as GiveWay needs the final widths to know the excess.
    ShareRoom(items, 0, room, widths);
    GiveWay(items, room, widths);
    return widths;
}

float WidthInColumn(const RectTransform& item, float room, bool stretch) {
    // A width of the item's own is kept even where the column is narrower.
    if (!item.FitsWidth()) return item.PreferredWidth();
    return item.Bounded({stretch ? room : std::min(item.PreferredWidth(), room), 0.f}).x;
}

}  // namespace

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (const Transform* child : transform().Children()) {
        if (!child->object().ActiveSelf()) continue;
        RectTransform* item = child->object().Get<RectTransform>().Get();
        if (item && !item->IgnoresLayout()) items.push_back(item);
    }
    return items;
}

float HorizontalLayout::ContentWidth() const {
    const auto items = Items();
    float fixed = 0.f, shares = 0.f, widestShare = 0.f;
    for (const RectTransform* item : items) {
        shares += item->Grow();
        if (item->Grow() > 0.f) {
            // Finds the width per unit of Grow that suits every growing item. Preferred widths of
            // 60 with Grow 1 and 200 with Grow 2 need 60 and 100, so 100 is used and the two ask
            // for 300.
            widestShare = std::max(widestShare, item->PreferredWidth() / item->Grow());
        } else {
            fixed += item->PreferredWidth();
        }
    }
    return padding.Total().x + Gaps(items.size(), spacing) + fixed + shares * widestShare;
}

float HorizontalLayout::ContentHeight(float width) const {
    const auto items = Items();
    const auto widths = WidthsInRow(items, width - padding.Total().x - Gaps(items.size(), spacing));
    float tallest = 0.f;
    for (std::size_t i = 0; i < items.size(); ++i) tallest = std::max(tallest, items[i]->PreferredHeight(widths[i]));
    return padding.Total().y + tallest;
}

void HorizontalLayout::Arrange(Vec2 size) {
    const auto items = Items();
    const Vec2 room = size - padding.Total() - Vec2(Gaps(items.size(), spacing), 0.f);
    const auto widths = WidthsInRow(items, room.x);
    // Room left over goes before the row by alignment.x: 0 puts the row at the left, 0.5 in the
    // middle.
    float x = padding.left + (room.x - Sum(widths)) * alignment.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        RectTransform& item = *items[i];
        const float height = stretch && item.FitsHeight() ? item.Bounded(room).y : item.PreferredHeight(widths[i]);
        item.Assign({x, padding.bottom + (room.y - height) * alignment.y, widths[i], height});
        x += widths[i] + spacing;
    }
}

float VerticalLayout::ContentWidth() const {
    float widest = 0.f;
    for (const RectTransform* item : Items()) widest = std::max(widest, item->PreferredWidth());
    return padding.Total().x + widest;
}

float VerticalLayout::ContentHeight(float width) const {
    const auto items = Items();
    float height = padding.Total().y + Gaps(items.size(), spacing);
    for (const RectTransform* item : items)
        height += item->PreferredHeight(WidthInColumn(*item, width - padding.Total().x, stretch));
    return height;
}

void VerticalLayout::Arrange(Vec2 size) {
    const auto items = Items();
    const Vec2 room = size - padding.Total() - Vec2(0.f, Gaps(items.size(), spacing));
    std::vector<float> heights;
    for (const RectTransform* item : items)
        heights.push_back(item->PreferredHeight(WidthInColumn(*item, room.x, stretch)));
    // Growing items take the spare height, but nothing gives way here, so a column that is too
    // tall overflows.
    ShareRoom(items, 1, room.y, heights);
    // With alignment.y at 1 the column starts right below the padding. At 0.5, with 80 to spare,
    // it starts 40 lower.
    float top = size.y - padding.top - (room.y - Sum(heights)) * (1.f - alignment.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float width = WidthInColumn(*items[i], room.x, stretch);
        items[i]->Assign({padding.left + (room.x - width) * alignment.x, top - heights[i], width, heights[i]});
        top -= heights[i] + spacing;
    }
}

// The result is at least 1, so callers can divide by it. A row has one gap fewer than cells, hence
// the extra spacing: width 320, cells of 100 and spacing 10 give 330 / 110, which is 3 columns.
int GridLayout::ColumnsIn(float width) const {
    if (columns > 0 || cellSize.x == kFit) return std::max(columns, 1);
    // The allowance keeps rounding from dropping a column that fits exactly.
    return std::max(1, FloorToInt((width - padding.Total().x + spacing.x) / (cellSize.x + spacing.x) + 0.001f));
}

float GridLayout::ContentWidth() const {
    // Without a fixed number of columns, the grid asks for the width of a single row.
    const std::size_t count = columns > 0 ? std::size_t(columns) : Items().size();
    return padding.Total().x + float(count) * std::max(cellSize.x, 0.f) + Gaps(count, spacing.x);
}

float GridLayout::ContentHeight(float width) const {
    // Rounds up, so that a partly filled row counts: 7 items in 3 columns make 3 rows.
    const std::size_t across = ColumnsIn(width), rows = (Items().size() + across - 1) / across;
    return padding.Total().y + float(rows) * cellSize.y + Gaps(rows, spacing.y);
}

void GridLayout::Arrange(Vec2 size) {
    const int across = ColumnsIn(size.x);
    const float room = size.x - padding.Total().x - Gaps(across, spacing.x);
    const Vec2 cell{cellSize.x == kFit ? room / float(across) : cellSize.x, cellSize.y};
    const float left = padding.left + (room - cell.x * float(across)) * alignment.x;
    const float top = size.y - padding.top - (size.y - ContentHeight(size.x)) * (1.f - alignment.y);
    int index = 0;
    for (RectTransform* item : Items()) {
        // Integer division picks the row: in 3 columns, index 5 lands in column 2 of row 1, both
        // counted from 0.
        const Vec2 step = Vec2(index % across, index / across) * (cell + spacing);
        item->Assign({left + step.x, top - step.y - cell.y, cell.x, cell.y});
        ++index;
    }
}

}  // namespace engine::ui
