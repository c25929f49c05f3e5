#include <bit>
#include <unordered_map>

#include "content/city/scenery/Town.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "shell/Layers.h"
#include "vehicle/ground/GroundEntity.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;
using Vantor::GroundType;
namespace Layers = KorvelStudios::Layers;

namespace {

constexpr Color kSand = Color::Hex(0xf6e2b0), kWetSand = Color::Hex(0xc9b080), kForest = Color::Hex(0x4c7a3a),
                kDryRock = Color::Hex(0xb9804e);
constexpr float kTileSize = 2.f * Scenery::kChunkSize;
/// Colliders are cut into squares of this size. One collider for the whole town would be met by every wheel and every
/// car, and each meeting would search all of its triangles from the top.
constexpr float kColliderTileSize = Scenery::kChunkSize / 2.f;
constexpr float kKerbSlope = 0.12f;  ///< how far a kerb's foot reaches into the road
/// The terrain's collider lies this far under whatever covers it.
constexpr float kTerrainGap = 0.03f;

/// What a piece of ground looks like and is like to drive on.
struct Cover {
    Surface surface;
    std::optional<Color> color;  ///< none: that of the wild land at each point
    float repeat;                ///< metres
    int layer;
    GroundType type = GroundType::Asphalt;
};

Cover RoadCover(RoadKind road) {
    switch (road) {
        case RoadKind::Cobbles: return {Surface::Cobbles, Color::Hex(0x9c9488), 3.2f, Layers::kRoad};
        case RoadKind::Dirt: return {Surface::Soil, Color::Hex(0xc48a54), 7.f, Layers::kRoad, GroundType::Desert};
        default: return {Surface::Asphalt, Color::Hex(0x747170), 7.f, Layers::kRoad};
    }
}

Cover PavementCover(Paving paving, Color color) {
    switch (paving) {
        case Paving::Waves: return {Surface::Waves, color, kPavementWidth, Layers::kDefault};
        case Paving::Diamonds: return {Surface::Diamonds, color, kPavementWidth / 2.f, Layers::kDefault};
        case Paving::Earth: return {Surface::Soil, color, 7.f, Layers::kDefault, GroundType::Desert};
        default: return {Surface::Slabs, color, kPavementWidth, Layers::kDefault};
    }
}

/// Blocks count as road, so that a car which is reset near one is not dropped into it.
Cover BlockCover(GroundKind ground, Color color) {
    switch (ground) {
        case GroundKind::Paved: return {Surface::Slabs, color, 8.f, Layers::kRoad};
        case GroundKind::Mosaic: return {Surface::Diamonds, color, 3.5f, Layers::kRoad};
        case GroundKind::Gravel: return {Surface::Soil, color, 6.f, Layers::kRoad, GroundType::Gravel};
        case GroundKind::Desert: return {Surface::Soil, color, 9.f, Layers::kRoad, GroundType::Desert};
        case GroundKind::Sand: return {Surface::Soil, color, 9.f, Layers::kRoad, GroundType::Sand};
        default: return {Surface::Soil, color, 6.f, Layers::kRoad, GroundType::Ground};
    }
}

class GroundLayer {
public:
    explicit GroundLayer(const CityLayout& layout) : layout_(layout), land_(layout.land()) {}

    void Lay() {
        const StreetNetwork& streets = layout_.streets;
        for (size_t i = 0; i < streets.ways.size(); i += 2) LayRoad(streets.ways[i], streets.ways[i + 1]);
        for (const Way& way : streets.ways) LayPavement(way);
        for (const Junction& junction : streets.junctions) LayJunction(junction);
        for (const Block& block : streets.blocks) {
            const District& district = layout_.DistrictOf(block, block.middle);
            block.outside ? LayWilds(block)
                          : Fill(block.outline, kKerbHeight, BlockCover(district.ground, district.groundColor));
        }
        for (const Footprint& bed : layout_.gardenBeds) {
            const auto corners = bed.Corners();
            LayIsland({corners.begin(), corners.end()}, kKerbHeight);
        }
    }

    void Publish(SceneObject& root, const MaterialPtr& material) {
        for (auto& [cell, tile] : tiles_) {
            // Only drawn: the colliders below are meshes of their own. Sent to the card at once, whose copy is about
            // half the size, since most tiles are out of sight for a long while.
            MeshPtr mesh = tile.Build();
            mesh->drawnOnly = true;
            Graphics::Upload(*mesh);
            root.AddChild("Ground").Add<MeshRenderer>(std::move(mesh), material).shadows = ShadowCasting::Off;
        }
        // Thousands of squares of collider, but only a handful of kinds of ground: each kind is one object.
        std::map<std::pair<int, GroundType>, SceneObject*> kinds;
        for (auto& [kind, collider] : colliders_) {
            const auto& [cell, layer, type] = kind;
            const MeshPtr& mesh = collider.mesh;
            std::exchange(collider.welded, {});
            mesh->positions.shrink_to_fit();
            mesh->indices.shrink_to_fit();
            mesh->Changed();
            SceneObject*& object = kinds[{layer, type}];
            if (!object) {
                object = &root.AddChild("Ground collider");
                object->SetLayer(layer);
                object->Add<Vantor::ObjectGroundEntity>(type);
            }
            object->Add<MeshCollider>(mesh);
        }
    }

private:
    struct Point {
        Vec2 at;
        float lift;
        Vec2 uv;  ///< metres
    };
    struct Corner {
        Point point;
        Vec3 position;
        MeshBuilder::Index index;
    };

    void LayRoad(const Way& way, const Way& opposite) {
        Strip(opposite.kerb.Reversed().Points(), 0.f, way.kerb.Points(), 0.f, RoadCover(way.road));
        if (way.avenue) LayMedian(way);
    }

    void LayMedian(const Way& way) {
        constexpr float kGap = 5.5f;  // leaves the crossings clear
        const Path2 line = way.centre.Slice(kGap, way.centre.Length() - kGap, 1.f);
        Outline outline = Offset(line, -kMedianHalfWidth).Points();
        outline.push_back(way.centre.At(way.centre.Length() - kGap + kMedianHalfWidth));
        const Outline right = Offset(line, kMedianHalfWidth).Points();
        outline.insert(outline.end(), right.rbegin(), right.rend());
        outline.push_back(way.centre.At(kGap - kMedianHalfWidth));
        LayIsland(outline, 0.f);
    }

    /// A kerbed lawn inside a clockwise outline.
    void LayIsland(Outline outline, float standsOn) {
        Fill(outline, standsOn + kKerbHeight, {Surface::Soil, kLawn, 6.f, Layers::kDefault, GroundType::Ground});
        outline.push_back(outline.front());
        LayKerb(outline, standsOn, {Surface::Plaster, kWhitewash, 3.f, Layers::kDefault});
    }

    /// With the road on its left.
    void LayKerb(const Outline& line, float standsOn, const Cover& cover) {
        const Path2 top(line);
        Strip(Offset(top, -kKerbSlope).Points(), standsOn, top.Points(), standsOn + kKerbHeight, cover, true);
    }

    void LayPavement(const Way& way) {
        const District& district = layout_.DistrictOf(way);
        const Cover cover = layout_.IsPromenade(way) ? PavementCover(Paving::Waves, kWhitewash)
                                                     : PavementCover(district.paving, district.pavingColor);
        Strip(way.kerb.Points(), kKerbHeight, way.frontage.Points(), kKerbHeight, cover);
        Outline corner = way.cornerKerb;
        corner.insert(corner.end(), way.cornerFrontage.rbegin(), way.cornerFrontage.rend());
        Fill(corner, kKerbHeight, cover);

        const Cover kerb =
            cover.surface == Surface::Soil ? cover : Cover{Surface::Plaster, kConcrete, 3.f, Layers::kDefault};
        LayKerb(way.kerb.Points(), 0.f, kerb);
        LayKerb(way.cornerKerb, 0.f, kerb);
    }

    void LayJunction(const Junction& junction) {
        Fill(layout_.streets.OutlineOf(junction), 0.f, RoadCover(junction.road));
        if (!junction.roundabout) return;
        Outline island = Ellipse(Vec2(kRoundaboutIsland), 28);
        for (Vec2& point : island) point += junction.position;
        LayIsland(island, 0.f);
    }

    /// Rings around the town, out to the crest of the ridge. The first counts as road, and so do the beach and
    /// the sea bed, so that a reset there leads to a street.
    void LayWilds(const Block& block) {
        constexpr float kRings[] = {1.f, 1.025f, 1.06f, 1.1f, 1.17f, 1.27f, 1.4f, 1.55f};
        for (size_t ring = 0; ring + 1 < std::size(kRings); ++ring) {
            const Outline edge = ring < 2 ? block.outline : Thinned(block.outline);
            for (size_t i = 0; i < edge.size(); ++i) {
                const Vec2 a = edge[i], b = edge[(i + 1) % edge.size()];
                // The inner rings reach a little under the coarser one that follows them.
                const float inner = kRings[ring] - (ring == 2 ? 0.006f : 0.f), outer = kRings[ring + 1];
                const Vec2 middle = (a + b) * (inner + outer) / 4.f;
                Cover cover = BlockCover(
                    land_.Seaward(middle) > -8.f ? GroundKind::Sand : layout_.plan.DistrictAt(middle).ground, kWhite);
                const bool road = ring == 0 || cover.type == GroundType::Sand;
                // The ridge is seen whole, where a short repeat would show as a grid.
                const float repeat = road || ring < 3 ? 9.f : 41.f;
                cover = {Surface::Soil, std::nullopt, repeat, road ? Layers::kRoad : Layers::kTerrain, cover.type};
                Fill({a * inner, b * inner, b * outer, a * outer}, ring < 2 ? kKerbHeight : 0.f, cover);
            }
        }
    }

    static Outline Thinned(const Outline& outline) {
        Outline thinned{outline.front()};
        for (const Vec2 point : outline)
            if (Distance(point, thinned.back()) > 22.f) thinned.push_back(point);
        return thinned;
    }

    Color WildColor(Vec3 position) const {
        const Vec2 at = OnPlan(position);
        float dryness = 0.f;
        for (const Vec2 offset : {Vec2(-50, -50), Vec2(50, -20), Vec2(-20, 50), Vec2(20, 20)})
            dryness += layout_.plan.DistrictAt(at + offset).ground == GroundKind::Desert ? 0.25f : 0.f;
        const float altitude = land_.RidgeHeightAt(at) / 25.f;
        const Color inland =
            Lerp(Lerp(kLawn, kForest, altitude), Lerp(Color::Hex(0xd6ab70), kDryRock, altitude), dryness);
        const Color beach = Lerp(kSand, kWetSand, InverseLerp(0.5f * land_.seaLevel, land_.seaLevel, position.y));
        return Lerp(inland, beach, InverseLerp(-24.f, -12.f, land_.Seaward(at)) * (1.f - Clamp01(8.f * altitude)));
    }

    /// Between two lines with their points side by side. The texture follows the lines.
    void Strip(const Outline& left, float leftLift, const Outline& right, float rightLift, const Cover& cover,
               bool steep = false) {
        float along = 0.f;
        for (size_t i = 0; i + 1 < left.size(); ++i) {
            const float next = along + Distance(left[i], left[i + 1]), across = Distance(left[i], right[i]);
            const Vec2 outward = (left[i] - right[i]) / across;
            Begin(cover, left[i], steep ? Vec3(outward.x, 0, outward.y) : kZero);
            const Corner a = Add({left[i], leftLift, {along, 0}}), b = Add({left[i + 1], leftLift, {next, 0}}),
                         c = Add({right[i + 1], rightLift, {next, across}}),
                         d = Add({right[i], rightLift, {along, across}});
            Drape(a, b, c);
            Drape(a, c, d);
            along = next;
        }
    }

    void Fill(Outline outline, float lift, const Cover& cover) {
        if (SignedArea(outline) > 0.f) std::ranges::reverse(outline);
        Begin(cover, (outline.front() + outline[outline.size() / 2]) / 2.f, kZero);
        std::vector<Corner> corners;
        for (const Vec2 at : outline) corners.push_back(Add({at, lift, at}));
        for (const auto [a, b, c] : Triangulate(outline))
            Drape(corners[size_t(a)], corners[size_t(b)], corners[size_t(c)]);
    }

    void Begin(const Cover& cover, Vec2 near, Vec3 lean) {
        cover_ = cover;
        lean_ = lean;
        mesh_ = &tiles_[CellOf(near, kTileSize)].Use({cover.surface});
        colliderCell_ = CellOf(near, kColliderTileSize);
    }

    Corner Add(const Point& point) {
        const Vec3 position = land_.Drape(point.at, point.lift);
        const float patchiness = cover_.surface == Surface::Soil ? 0.22f : 0.1f;
        mesh_->pen.color =
            (cover_.color ? *cover_.color : WildColor(position))
                .Shaded(1.f - patchiness * Clamp01(Noise(point.at.x / 37.f + 40.f, point.at.y / 37.f + 40.f) - 0.3f));
        return {point, position, mesh_->Vertex(position, land_.NormalAt(point.at) + lean_, point.uv / cover_.repeat)};
    }

    /// Whether the edge strays from the land by more than can be overlooked there.
    bool Sags(const Corner& a, const Corner& b) const {
        const float tolerance = 0.07f + 0.04f * land_.RidgeHeightAt((a.point.at + b.point.at) / 2.f);
        return std::ranges::any_of(std::array{0.5f, 0.25f, 0.75f}, [&](float t) {
            const float chord = Lerp(a.position.y - a.point.lift, b.position.y - b.point.lift, t);
            return std::abs(land_.HeightAt(Lerp(a.point.at, b.point.at, t)) - chord) > tolerance;
        });
    }

    /// Splits a triangle until it follows the land. That depends on each edge alone, so neighbours agree and no crack
    /// opens.
    void Drape(const Corner& a, const Corner& b, const Corner& c, int splitsLeft = 10) {
        const std::array corners{&a, &b, &c};
        size_t split = 0;
        float longest = 0.f;
        for (size_t i = 0; i < 3; ++i) {
            const float length = Distance(corners[i]->point.at, corners[(i + 1) % 3]->point.at);
            if (length <= longest || !Sags(*corners[i], *corners[(i + 1) % 3])) continue;
            longest = length;
            split = i;
        }
        if (longest == 0.f || splitsLeft == 0) return Emit(a, b, c);
        const Corner &from = *corners[split], &to = *corners[(split + 1) % 3], &apex = *corners[(split + 2) % 3];
        const Corner middle = Add({(from.point.at + to.point.at) / 2.f, (from.point.lift + to.point.lift) / 2.f,
                                   (from.point.uv + to.point.uv) / 2.f});
        Drape(from, middle, apex, splitsLeft - 1);
        Drape(middle, to, apex, splitsLeft - 1);
    }

    void Emit(const Corner& a, const Corner& b, const Corner& c) {
        mesh_->Face(a.index, b.index, c.index);
        const auto collide = [&](int layer, GroundType type, float drop) {
            ColliderMesh& collider = colliders_[{colliderCell_, layer, type}];
            if (!collider.mesh) collider.mesh = std::make_shared<Mesh>();
            Mesh& mesh = *collider.mesh;
            for (const Corner* corner : {&a, &b, &c}) {
                // Neighbouring triangles share their corners, which are the same points to the last bit.
                const Vec3 position = corner->position + kDown * drop;
                const auto [at, added] = collider.welded.try_emplace(position, std::uint32_t(mesh.positions.size()));
                if (added) mesh.positions.push_back(position);
                mesh.indices.push_back(at->second);
            }
        };
        collide(cover_.layer, cover_.type, 0.f);
        if (cover_.layer != Layers::kTerrain && lean_ == kZero)
            collide(Layers::kTerrain, GroundType::Ground, kTerrainGap);
    }

    const CityLayout& layout_;
    const Land& land_;
    std::map<Scenery::Cell, CityMesh> tiles_;
    struct SameBits {
        static size_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }
        size_t operator()(Vec3 v) const { return (Bits(v.x) * 73856093u) ^ (Bits(v.y) * 19349663u) ^ Bits(v.z); }
        bool operator()(Vec3 a, Vec3 b) const {
            return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
        }
    };
    struct ColliderMesh {
        MeshPtr mesh;
        std::unordered_map<Vec3, std::uint32_t, SameBits, SameBits> welded;  ///< while it is laid
    };
    std::map<std::tuple<Scenery::Cell, int, GroundType>, ColliderMesh> colliders_;

    // The piece being laid.
    Cover cover_{};
    Vec3 lean_;  ///< added to the land's normal
    CityMesh* mesh_ = nullptr;
    Scenery::Cell colliderCell_{};
};

}  // namespace

void LayGround(const CityLayout& layout, SceneObject& root, const MaterialPtr& material) {
    GroundLayer ground(layout);
    ground.Lay();
    ground.Publish(root, material);
}

}  // namespace content::city
