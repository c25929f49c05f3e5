#pragma once

#include <functional>

#include "content/city/scenery/Sketch.h"

namespace content::city {

/// Everything that stands in town, as drawings sorted into the squares of a grid.
class Scenery {
public:
    /// It is run whenever its chunk is needed, on any thread: it may hold references into the layout, and nothing else.
    using Drawing = std::function<void(Sketch&)>;
    using Cell = std::pair<int, int>;

    static constexpr float kChunkSize = 86.f;

    explicit Scenery(const art::city::CityLayout& layout) : layout(layout) {}

    void Add(const engine::Pose& pose, Drawing drawing);
    /// On the ground, with -z towards `facing`.
    void Add(engine::Vec2 position, engine::Vec2 facing, Drawing drawing);
    /// In world space, once for each chunk that the line passes. The drawing keeps to `Sketch::InChunk`.
    void AddAlong(const engine::Path2& line, float halfWidth, const Drawing& drawing);

    std::vector<Cell> Cells() const;
    /// Colliders and lamps are added only when there is an object for them.
    Chunk Draw(Cell cell, engine::SceneObject* fixtures = nullptr) const;

    const art::city::CityLayout& layout;

private:
    struct Piece {
        engine::Pose pose;
        Drawing drawing;
    };

    std::map<Cell, std::vector<Piece>> pieces_;
};

inline Scenery::Cell CellOf(engine::Vec2 position, float size = Scenery::kChunkSize) {
    return {engine::FloorToInt(position.x / size), engine::FloorToInt(position.y / size)};
}

}  // namespace content::city
