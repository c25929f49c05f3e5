/*
 * Files drawings by the grid square they stand in and replays one square at a time into a new
 * Chunk. The Add calls fill pieces_, Cells lists the filled squares, and Draw runs a square's
 * drawings. They run in the order they were added, since they share the chunk's random stream and
 * counters: another order gives another town.
 */
#include "content/city/scenery/Scenery.h"

#include <set>

namespace content::city {

using namespace engine;

void Scenery::Add(const Pose& pose, Drawing drawing) {
    pieces_[CellOf(art::city::OnPlan(pose.position))].push_back({pose, std::move(drawing)});
}

void Scenery::Add(Vec2 position, Vec2 facing, Drawing drawing) {
    Add({layout.OnGround(position), Euler(0, art::city::HeadingOf(-facing), 0)}, std::move(drawing));
}

void Scenery::AddAlong(const Path2& line, float halfWidth, const Drawing& drawing) {
    // A set, so that a square hit by several samples still gets the drawing once.
    std::set<Cell> cells;
    for (float at = 0.f; at < line.Length() + halfWidth; at += halfWidth)
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
            cells.insert(CellOf(line.At(at) + corner * (1.5f * halfWidth)));
    for (const Cell& cell : cells) pieces_[cell].push_back({{}, drawing});
}

std::vector<Scenery::Cell> Scenery::Cells() const {
    std::vector<Cell> cells;
    for (const auto& [cell, pieces] : pieces_) cells.push_back(cell);
    return cells;
}

Chunk Scenery::Draw(Cell cell, SceneObject* fixtures) const {
    const auto [column, row] = cell;
    // The seed depends on plan and cell alone, so a redraw repeats itself: seed 3, column 2, row
    // -1 gives (3000 + 2) * 1000 - 1 = 3001999.
    Chunk chunk{.area = {float(column) * kChunkSize, float(row) * kChunkSize, kChunkSize, kChunkSize},
                .random = Random(std::uint64_t((layout.plan.seed * 1000LL + column) * 1000 + row)).Fork(),
                .fixtures = fixtures};
    // Throws for a cell that holds no pieces, so pass cells that come from Cells.
    for (const Piece& piece : pieces_.at(cell)) {
        Sketch sketch(layout, chunk, piece.pose);
        piece.drawing(sketch);
    }
    return chunk;
}

}  // namespace content::city
