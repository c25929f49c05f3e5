/*
 * Draws the town as flat coloured polygons and turns them into meshes, one for each square tile of
 * the ground. Draw has to run before Publish: it sends every shape through Fill, which picks a
 * tile, sets the height from the shape's level and adds the polygon to that tile's builder.
 * Publish then builds each tile into a child of the map object.
 */
#include "content/city/StreetMap.h"

#include "art/city/layout/CityLayout.h"
#include "art/geometry/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

constexpr float kTileSize = 280.f;
constexpr float kReach = 2000.f;  ///< of land and sea, so that no zoom finds their edge
constexpr float kBeachWidth = 32.f;

/// Heights, which decide what covers what.
enum class Level { Land = 40, Sand = 42, Water = 44, Block = 46, Building = 48, Street = 50, Avenue = 52, Island = 54 };

constexpr Color kLand = Color::Hex(0x1d2a2c), kBlock = Color::Hex(0x283242), kBuilding = Color::Hex(0x364258),
                kPark = Color::Hex(0x274a35), kDesert = Color::Hex(0x453c30), kSand = Color::Hex(0x6a5f44),
                kWater = Color::Hex(0x174260), kStreet = Color::Hex(0x8794a8), kTrack = Color::Hex(0x94836a),
                kAvenue = Color::Hex(0xc3cad6), kLandmark = Color::Hex(0x7a6650);

// Keeps a reference to the layout, so it must not outlive it. Tiles gather during Draw and are
// built by Publish.
class Cartographer {
public:
    explicit Cartographer(const CityLayout& layout) : layout_(layout) {}

    void Draw() {
        // The steps could run in another order, since a shape's level and not its turn decides
        // what it covers.
        DrawCoast();
        const StreetNetwork& streets = layout_.streets;
        for (const Block& block : streets.blocks)
            if (!block.outside) Fill(block.outline, Level::Block, BlockColor(layout_.DistrictOf(block, block.middle)));
        // Drawn 1.5 m smaller than the lot, so that the block's colour shows as a line between
        // neighbours.
        for (const Lot& lot : layout_.lots) Fill(lot.footprint.Grown(-1.5f), Level::Building, kBuilding);
        // Relies on the order of SiteKind: Plot and the kinds after it are left off the map.
        for (const Site& site : layout_.sites)
            if (site.plan->kind < SiteKind::Plot)
                Fill(site.footprint, Level::Building,
                     site.plan->kind == SiteKind::Pitch ? kPark.Shaded(1.3f) : kLandmark);
        // Takes the first way of each pair, as the navigation mesh does. That is enough, because
        // DrawStreet covers both sides of the centre line.
        for (size_t i = 0; i < streets.ways.size(); i += 2) DrawStreet(streets.ways[i]);
        for (const Junction& junction : streets.junctions) {
            if (!junction.roundabout) continue;
            // The island lies one level above the disc and covers its middle, which leaves a ring
            // of road.
            Disc(junction.position, kRoundaboutRadius, Level::Avenue, kAvenue);
            Disc(junction.position, kRoundaboutIsland, Level::Island, kPark);
        }
    }

    void Publish(SceneObject& map) {
        // One material serves all tiles, since the colours are set on the mesh through the pen.
        const MaterialPtr material = Material::Unlit();
        for (auto& [cell, tile] : tiles_) {
            MeshPtr mesh = tile.Build();
            mesh->drawnOnly = true;
            map.AddChild("Tile").Add<MeshRenderer>(std::move(mesh), material).shadows = ShadowCasting::Off;
        }
    }

private:
    // Desert is tested first, so a desert district without buildings keeps its sand and doesn't
    // turn into a park.
    static Color BlockColor(const District& district) {
        return district.ground == GroundKind::Desert ? kDesert : district.buildings.empty() ? kPark : kBlock;
    }

    // One square of land, then 80 strips of 50 m that follow the shoreline and cover the land with
    // sand and water.
    void DrawCoast() {
        constexpr float kStep = 50.f;
        Fill(Footprint::Around({}, {0, 1}, Vec2(2.f * kReach)), Level::Land, kLand);
        // A positive distance leads out to sea, towards lower z. The sand therefore starts 8 m
        // inland and ends 32 m out, where the water begins.
        const auto shore = [&](float x, float out) { return Vec2(x, layout_.land().shore.Evaluate(x) - out); };
        for (float x = -kReach; x < kReach; x += kStep) {
            const auto band = [&](float from, float to) {
                return Outline{shore(x, to), shore(x, from), shore(x + kStep, from), shore(x + kStep, to)};
            };
            Fill(band(-8.f, kBeachWidth), Level::Sand, kSand, kBackdrop);
            Fill(band(kBeachWidth, kReach), Level::Water, kWater, kBackdrop);
        }
    }

    /// From the middle of one junction to the middle of the next, and a little wider than life.
    void DrawStreet(const Way& way) {
        // The centre line stops short of the junctions, so their middles are added to close the
        // gaps between streets.
        std::vector<Vec2> points = way.centre.Points();
        points.insert(points.begin(), layout_.streets.junctions[size_t(way.from)].position);
        points.push_back(layout_.streets.junctions[size_t(way.to)].position);
        const Path2 centre(points), left = Offset(centre, -way.HalfWidth() - 0.5f),
                                    right = Offset(centre, way.HalfWidth() + 0.5f);
        // One polygon per segment, so a long street is spread over the tiles it passes through.
        for (size_t i = 0; i + 1 < points.size(); ++i)
            Fill({left.Points()[i], left.Points()[i + 1], right.Points()[i + 1], right.Points()[i]},
                 way.avenue ? Level::Avenue : Level::Street,
                 way.avenue                   ? kAvenue
                 : way.road == RoadKind::Dirt ? kTrack
                                              : kStreet);
    }

    void Disc(Vec2 middle, float radius, Level level, Color color) {
        Outline outline = Ellipse(Vec2(radius), 20);
        for (Vec2& point : outline) point += middle;
        Fill(outline, level, color);
    }

    void Fill(const Footprint& footprint, Level level, Color color) {
        // Only the land goes to the backdrop tile; other footprints go by their first corner.
        const auto corners = footprint.Corners();
        Fill({corners.begin(), corners.end()}, level, color,
             level == Level::Land ? std::optional(kBackdrop) : std::nullopt);
    }

    void Fill(const Outline& clockwise, Level level, Color color, std::optional<Vec2> tileAt = {}) {
        // A polygon goes whole into the tile of its first corner, even if it reaches into the
        // next. Rounding down matters west and south of the origin: x = -10 gives -0.04 and tile
        // -1, where truncation would give tile 0.
        const Vec2 cell = tileAt.value_or(clockwise.front()) / kTileSize;
        MeshBuilder& mesh = tiles_[{FloorToInt(cell.x), FloorToInt(cell.y)}];
        MeshBuilder::Points corners;
        for (const Vec2 point : clockwise) corners.push_back({point.x, float(level), point.y});
        mesh.pen.color = color;
        mesh.Polygon(corners);
    }

    // 2000 / 280 is about 7.1, which puts the backdrop in tile (7, 7).
    static constexpr Vec2 kBackdrop{kReach};  ///< a tile of its own for what every view shows

    const CityLayout& layout_;
    std::map<std::pair<int, int>, MeshBuilder> tiles_;
};

}  // namespace

void AddStreetMap(const CityLayout& layout, SceneObject& root) {
    SceneObject& map = root.AddChild("Street map");
    map.SetLayer(KorvelStudios::Layers::kStreetMap);
    Cartographer cartographer(layout);
    cartographer.Draw();
    cartographer.Publish(map);
}

}  // namespace content::city
