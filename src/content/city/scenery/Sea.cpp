/*
 * Builds the sea and what floats or stands in it. AddSea and AddSwimmingArea put objects straight
 * into the scene, while DotTheSea hands drawings to the Scenery, which runs them later, square by
 * square. All of them take their heights from land.seaLevel, and out to sea is towards -z from the
 * shore line.
 */
#include "content/city/scenery/Town.h"
#include "engine/data/DataFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "kits/character/CharacterVolume.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

/// How far down the beach the water starts.
float Waterline(const Land& land) {
    float metres = 0.f;
    // Walks seaward from the shore at x = 0 in half-metre steps and gives up at 200 m, so land
    // that never dips below the sea cannot loop forever. The one result serves the whole coast.
    while (metres < 200.f && land.HeightAt({0, land.shore.Evaluate(0) - metres}) + kKerbHeight > land.seaLevel)
        metres += 0.5f;
    return metres;
}

/// Its texture coordinates are metres: along the shore, and out from the waterline.
MeshPtr Water(const Land& land) {
    constexpr float kReach = 1500.f, kStep = 50.f;
    // The first row lies 8 m inland of the waterline, so that the water's edge is hidden under the
    // beach.
    constexpr float kRows[] = {-8.f, 60.f, 1000.f};
    const float waterline = Waterline(land);
    MeshBuilder mesh;
    constexpr auto kColumn = MeshBuilder::Index(std::size(kRows));
    for (float x = -kReach; x <= kReach; x += kStep) {
        const MeshBuilder::Index first = mesh.VertexCount();
        for (const float out : kRows)
            mesh.Vertex({x, land.seaLevel, land.shore.Evaluate(x) - waterline - out}, kUp, {x, out});
        // Joins this column to the one before it, whose vertices are kColumn lower: with three
        // rows, vertex 3 pairs with vertex 0. The first column has nothing to join, hence the test
        // on first.
        for (MeshBuilder::Index row = first; first > 0 && row + 1 < first + kColumn; ++row)
            mesh.Face(row - kColumn + 1, row - kColumn, row, row + 1);
    }
    return mesh.Build();
}

/// A dome of bare granite in a skirt of forest.
void Island(CityMesh& mesh, const Land::Hill& island) {
    constexpr Color kGranite = Color::Hex(0xa08e7c), kForest = Color::Hex(0x4f8a3c);

    // The shell may already hold other pieces of the chunk, so the loop below must start at the
    // island's own first vertex.
    const MeshBuilder::Index first = mesh.Use({Surface::Foliage}).VertexCount();
    mesh.pen.uv = {0, 0, 8, 3};
    const auto scope = mesh.Push(kZero, kIdentity, {island.radius, island.height, island.radius});
    mesh.Lathe(
        {{1.2f, -0.02f}, {0.95f, 0.13f}, {0.66f, 0.28f}, {0.54f, 0.52f}, {0.42f, 0.78f}, {0.24f, 0.95f}, {0.f, 1.f}},
        14);
    Mesh& vertices = mesh.Vertices();
    for (size_t i = first; i < vertices.positions.size(); ++i) {
        Vec3& position = vertices.positions[i];
        // Taken before the vertex is moved, and used for both shape and colour, so that bulges and
        // forest edges agree.
        const float noise = Noise(position.x / 45.f + 50.f, (position.z + position.y) / 45.f + 50.f) - 0.5f;
        position += Flat(vertices.normals[i]) * (0.4f * island.radius * noise);
        // Steep faces stay granite and flatter ones turn to forest. A normal.y of 0.5 with noise
        // 0.2 gives 0.56, which is 80% of the way to forest.
        vertices.colors[i] = Lerp(kGranite, kForest, InverseLerp(0.4f, 0.6f, vertices.normals[i].y + noise * 0.3f));
    }
}

void FishingBoat(Sketch& sketch) {
    constexpr std::uint32_t kHulls[] = {0xd8382c, 0x1f6fc4, 0xf4c020, 0x1f9a5c};
    CityMesh& mesh = sketch.shell.Use(Color::Hex(sketch.random.Pick(kHulls)));
    mesh.Prism({{0, 5.5f}, {1.4f, 2}, {1.2f, -4}, {-1.2f, -4}, {-1.4f, 2}}, -0.2f, 0.9f);
    mesh.Use(kTimber).Cylinder({0, 0.9f, 1.9f}, 0.1f, 9.4f, 3, false);
    // The sails lie flat in the plane x = 0, so the mirrored copy is what shows from the other
    // side.
    mesh.Use(kWhitewash).Mirrored([&] {
        mesh.Triangle({0, 1.6f, 1.7f}, {0, 10, 1.7f}, {0, 1.8f, -4.2f});
        mesh.Triangle({0, 1.1f, 5.3f}, {0, 8.6f, 2.2f}, {0, 1.5f, 2.3f});
    });
}

void Buoy(Sketch& sketch) {
    sketch.detail.Use({Surface::Plain, Color::Hex(0xf0501e), 0.f, 0.5f})
        .Lathe({{0.45f, -0.1f}, {0.5f, 0.3f}, {0.14f, 0.6f}, {0.f, 1.5f}}, 5);
}

/// Shows how far out a player may go.
void MarkTheLimit(Scenery& scenery) {
    constexpr float kSpacing = 12.f;
    const Land& land = scenery.layout.land();
    const Path2 limit(scenery.layout.Limit());
    // The limit also crosses land; a buoy is set only where the ground is below the sea.
    for (float along = 0.f; along < limit.Length(); along += kSpacing)
        if (const Vec2 at = limit.At(along); land.HeightAt(at) < land.seaLevel)
            scenery.Add({{at.x, land.seaLevel, at.y}}, Buoy);
}

}  // namespace

void AddSea(const Land& land, SceneObject& root) {
    const auto material = std::make_shared<Material>("sea");
    // Drawn after the town's ground, which has order 1.
    material->order = 2;
    SceneObject& sea = root.AddChild("Sea");
    sea.SetLayer(KorvelStudios::Layers::kWater);
    sea.Add<MeshRenderer>(Water(land), material).shadows = ShadowCasting::Off;
}

void AddSwimmingArea(const Land& land, SceneObject& root) {
    const DataNode area = DataFile::Load("city/plan.json")["land"]["swimming"];
    const Vec2 at = area["at"].As<Vec2>(), size = area["size"].As<Vec2>();
    const float bed = land.HeightAt(at), surface = land.seaLevel;
    // The depth is measured at the centre of the area, and that one bed height also sets the
    // bottom of the box.
    area.Require(surface - bed >= 2.f, "a place at least 2 m deep");
    constexpr float kAboveTheSurface = 0.3f, kSkin = 0.1f;

    // The box runs from the bed to 0.3 m above the surface: with the bed at -3 and the sea at 0 it
    // is 3.3 m high about y = -1.35.
    SceneObject& water = root.AddChild("SwimmingArea", {at.x, (bed + surface + kAboveTheSurface) * 0.5f, at.y});
    water.SetLayer(KorvelStudios::Layers::kTriggers);
    water.Add<BoxCollider>(Vec3(size.x, surface + kAboveTheSurface - bed, size.y)).SetTrigger(true);
    auto& volume = water.Add<kits::CharacterVolume>();
    volume.tagName = "Water";
    volume.speedMultiplier = 1.f;

    // What a swimmer measures his depth against.
    SceneObject& top = root.AddChild("WaterSurface", {at.x, surface - kSkin * 0.5f, at.y});
    // Lowered by half its thickness, so that its upper face lies exactly at sea level.
    top.SetLayer(KorvelStudios::Layers::kWater);
    top.Add<BoxCollider>(Vec3(size.x, kSkin, size.y)).SetTrigger(true);
}

void DotTheSea(Scenery& scenery) {
    const Land& land = scenery.layout.land();
    // The drawing keeps a reference to the island in the layout, not to a local, so it stays good
    // when it runs later.
    for (const Land::Hill& island : land.islands)
        scenery.Add({{island.at.x, land.seaLevel, island.at.y}},
                    [&island](Sketch& sketch) { Island(sketch.shell, island); });
    MarkTheLimit(scenery);
    // Beyond the world's limit, where nothing can run into them.
    Random random(2);
    // A fixed seed gives the same 7 to 15 boats each time. Every boat draws its distance, its
    // heading and then the gap to the next, so one more draw here would move all that follow.
    for (float x = -520.f; x < 520.f; x += random.Range(70.f, 150.f)) {
        const Vec3 position(x, land.seaLevel, land.shore.Evaluate(x) - random.Range(120.f, 190.f));
        scenery.Add({position, Euler(0, random.Range(50.f, 130.f), 0)}, FishingBoat);
    }
}

}  // namespace content::city
