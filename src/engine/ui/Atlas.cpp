/*
 * Packs glyphs and box corners into one coverage picture in memory and remembers each tile by its
 * rounded measures. On a miss, Letter and Corner render a picture, Store copies it in, and Reserve
 * finds the room. A full atlas is wiped and the generation raised, after which tiles handed out
 * earlier point at other pixels; whoever keeps tiles must compare Generation. Changed rows gather
 * until TakeChangedRows is called. The shared state has no lock, so calls must not overlap.
 */
#include "engine/ui/Atlas.h"

#include <map>
#include <tuple>
#include <utility>

#include "engine/ui/Glyphs.h"

namespace engine::ui::Atlas {
namespace {

// `kSolidUv` is the middle of this 4x4 block, so even a filtered read meets only full pixels.
constexpr int kSolidSide = 4;
constexpr int kLargestTile = kSide / 2;
constexpr float kLargestShiftedLetter = 32.f;  ///< pixels; above it, nobody sees half a pixel of spacing
constexpr float kShifts = 3.f;

/// Tiles are packed on shelves, each as high as the tile that opened it.
struct Shelf {
    int y, height, used;
};

/// The font (or -1 for a corner), then three measures.
using Key = std::tuple<int, int, int, int>;

std::vector<std::uint8_t> pixels;
std::vector<Shelf> shelves;
std::map<Key, Tile> tiles;
// First changed row and one past the last. {kSide, 0} stands for none, so the first MarkRows(0, 4)
// gives {0, 4}.
Int2 changedRows{kSide, 0};
unsigned generation = 1;

void MarkRows(int first, int count) {
    changedRows = {std::min(changedRows.x, first), std::max(changedRows.y, first + count)};
}

/// Rows are kept only as far down as a shelf reaches: most screens fill a small part of the atlas.
void KeepRows(int rows) {
    // Growing may move the buffer, so a pointer from Pixels holds only until another tile is made.
    pixels.resize(std::max(pixels.size(), std::size_t(rows) * kSide), 0);
}

// Also serves the very first use, which is why the generation is raised by Reserve and not here.
void Reset() {
    pixels.assign(std::size_t(kSolidSide) * kSide, 0);
    for (int y = 0; y < kSolidSide; ++y) std::fill_n(&pixels[std::size_t(y) * kSide], kSolidSide, 255);
    shelves = {{0, kSolidSide, kSolidSide}};
    tiles.clear();
    MarkRows(0, kSolidSide);
}

Int2 Reserve(Int2 size) {
    if (pixels.empty()) Reset();
    for (Shelf& shelf : shelves) {
        // A shelf 20 high takes heights 14 to 20: 14 * 3 reaches 40, and 13 * 3 does not. Lower
        // tiles would waste too much of it.
        const bool snug = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (snug && shelf.used + size.x <= kSide) return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }
    // Callers limit their sizes so that a tile fits above the solid block of a fresh atlas.
    if (shelves.back().y + shelves.back().height + size.y > kSide) {
        Reset();
        ++generation;
    }
    shelves.push_back({shelves.back().y + shelves.back().height, size.y, size.x});
    KeepRows(shelves.back().y + size.y);
    return {0, shelves.back().y};
}

/// Stores a picture inside an empty border of one pixel, and gives the border's corner.
Int2 Store(const Coverage& picture) {
    const Int2 corner = Reserve({picture.width + 2, picture.height + 2});
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.pixels[std::size_t(y) * picture.width], picture.width,
                    &pixels[std::size_t(corner.y + 1 + y) * kSide + corner.x + 1]);
    }
    // The border's rows count too, so that its zeros replace whatever an earlier generation left
    // there.
    MarkRows(corner.y, picture.height + 2);
    return corner;
}

Tile TileAt(Int2 corner, Int2 size, Int2 offset) {
    return {Rect::Between(offset, offset + size),
            Rect::Between(Vec2(corner) / float(kSide), Vec2(corner + size) / float(kSide))};
}

/// `point` is measured from the box's corner.
float CornerCoverage(Vec2 point, const EdgeStyle& style) {
    // Gives the signed distance to the rounded edge, negative inside. With radius 10, the point
    // (10, 0.5) has `beyond` (0, 9.5) and lies at -0.5, which is full coverage without blur; on
    // the edge itself coverage is 0.5.
    const Vec2 beyond = style.radius - point;
    const float outside = Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - style.radius;
    const auto within = [&](float distance) {
        return style.blur > 0.f ? glm::smoothstep(-style.blur, style.blur, -distance) : Clamp01(0.5f - distance);
    };
    // A stroke is the shape less the same shape moved inwards by the stroke's width.
    return within(outside) - (style.stroke > 0.f ? within(outside + style.stroke) : 0.f);
}

}  // namespace

Tile Letter(Font font, char32_t letter, float pixelSize, float shift) {
    // Size 17.1 becomes 68 quarters and is rendered at 17, so the tile matches its key whichever
    // caller asks first.
    const int quarters = RoundToInt(pixelSize * 4.f);
    const int step = pixelSize > kLargestShiftedLetter ? 0 : int(shift * kShifts);
    const Key key{int(font), int(letter), quarters, step};
    if (const auto found = tiles.find(key); found != tiles.end()) return found->second;
    if (pixelSize < 1.f || pixelSize > kLargestTile) return {};

    const Glyphs::Bitmap glyph = Glyphs::Render(font, letter, float(quarters) / 4.f, float(step) / kShifts);
    Tile tile;
    // A letter without pixels, such as a space, is remembered as an empty tile and not rendered
    // again.
    if (!glyph.coverage.pixels.empty())
        tile = TileAt(Store(glyph.coverage), {glyph.coverage.width + 2, glyph.coverage.height + 2}, glyph.offset - 1);
    return tiles[key] = tile;
}

Tile Corner(EdgeStyle style) {
    const auto halves = [](float& measure) {
        // A radius of 7.3 becomes 15 halves, or 7.5. The limit keeps even the largest stroke and
        // blur together, 1848 pixels with borders, within the atlas side.
        const int count = RoundToInt(Clamp(measure, 0.f, kLargestTile * 0.6f) * 2.f);
        measure = float(count) / 2.f;
        return count;
    };
    const Key key{-1, halves(style.radius), halves(style.stroke), halves(style.blur)};
    if (const auto found = tiles.find(key); found != tiles.end()) return found->second;

    const int outward = CeilToInt(style.blur);
    // Radius 8 with blur 3 gives `outward` 3 and `side` 11; with the border, the tile spans -4 to
    // 8 from the box's corner.
    const int side = outward + CeilToInt(std::max(style.radius, style.stroke + style.blur));
    constexpr int kProfile = 2;
    Coverage picture{side + kProfile, side + kProfile};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float coverage = CornerCoverage(Vec2(x - outward, y - outward) + 0.5f, style);
            picture.pixels.push_back(std::uint8_t(coverage * 255.f + 0.5f));
        }
    }
    const Tile tile = TileAt(Store(picture), Int2(side + 1), Int2(-outward - 1));
    // Entered only after Store, which may have cleared the map.
    return tiles[key] = tile;
}

unsigned Generation() {
    return generation;
}

const std::uint8_t* Pixels() {
    if (pixels.empty()) Reset();
    return pixels.data();
}

int Rows() {
    if (pixels.empty()) Reset();
    return int(pixels.size() / kSide);
}

// When nothing was written the result is {kSide, 0}, whose first row is not below its end. The
// marks are cleared, so a second reader would miss them.
Int2 TakeChangedRows() {
    // Rows marked before a start-over may lie beyond those kept since.
    const Int2 rows = std::exchange(changedRows, {kSide, 0});
    return {rows.x, std::min(rows.y, Rows())};
}

}  // namespace engine::ui::Atlas
