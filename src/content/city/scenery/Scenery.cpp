#include "content/city/scenery/Scenery.h"


#include "engine/data/DataFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "jobs_world/day_night/WorldLightObject.h"
#include "jobs_world/world/VegetationManager.h"
#include "shell/Layers.h"

namespace content::city {

using namespace engine;

namespace {

constexpr float kChunkSize = 86.f;
constexpr float kGroundTileSize = 2.f * kChunkSize;
constexpr float kGrassDistance = 40.f;
constexpr float kDetailDistance = 78.f;  ///< from the edge of a chunk

struct Materials {
    MaterialPtr solid, ground, paint, cutouts, distant;

    explicit Materials(TexturePtr surfaces) : solid(std::make_shared<Material>("town")) {
        solid->SetTexture("_MainTex", std::move(surfaces));
        distant = solid->Copy();
        distant->keywords.Set("_ALPHATEST");
        cutouts = distant->Copy();
        cutouts->cull = Cull::None;
        // After the buildings, which hide most of it.
        ground = solid->Copy();
        ground->keywords.Set("_GROUND");
        ground->order = 1;
        paint = ground->Copy();
        paint->decal = true;
    }
};

std::pair<int, int> CellOf(Vec2 position, float size) {
    return {FloorToInt(position.x / size), FloorToInt(position.y / size)};
}

}  // namespace

Sketch::Sketch(Scenery& scenery, const Pose& pose)
    : chunk(scenery.ChunkAt(OnPlan(pose.position))),
      shell(chunk.shell),
      detail(chunk.detail),
      cutouts(chunk.cutouts),
      paint(chunk.paint), grass(chunk.grass),
      distant(chunk.distant),
      random(scenery.random_),
      scenery_(scenery),
      pose_(pose) {
    const MeshBuilder::Pen fresh{.transform = Trs(pose.position, pose.rotation)};
    for (CityMesh* mesh : {&shell, &detail, &cutouts, &paint, &grass, &distant}) mesh->pen = fresh;
}

void Sketch::Solid(Rect area, float bottom, float top) {
    if (!solids_) solids_ = &scenery_.solids_.AddChild("Building", pose_.position, pose_.rotation);
    solids_->Add<BoxCollider>(Vec3(area.width, top - bottom, area.height),
                              Vec3(area.Center().x, (bottom + top) / 2.f, area.Center().y));
}

void Sketch::Post(Vec2 at, float radius, float height) {
    if (!chunk.posts) chunk.posts = &scenery_.posts_.AddChild("Posts");
 // Sunk, so that its rounded foot is no ramp.
 chunk.posts->Add<CapsuleCollider>(radius, height + 2.f * radius, ToWorld({at.x, height / 2.f - radius, at.y}));
}

void Sketch::Light(Vec3 at, const Lamp& lamp) {
    SceneObject& object = scenery_.lamps_.AddChild("Lamp", ToWorld(at));
    auto& light = object.Add<engine::Light>();
    light.type = LightType::Pool;
    light.color = lamp.color;
    light.range = lamp.range;
    light.haloSize = lamp.halo;
 light.intensity = lamp.intensity;
    object.Add<KorvelStudios::WorldLightObject>();
}

int Sketch::NextSign(std::string_view group) {
    const std::vector<SignPlan>& signs = scenery_.layout.plan.signs;
    const auto count = size_t(std::ranges::count(signs, group, &SignPlan::group));
    if (count == 0) throw DataError(fmt::format("city/signs.json: {}: expected at least one sign", group));
    const auto first = std::ranges::find(signs, group, &SignPlan::group) - signs.begin();
    return int(first) + int(scenery_.signsUsed_[std::string(group)]++ % count);
}

Scenery::Scenery(const CityLayout& layout, SceneObject& root)
    : layout(layout),
      root(root),
      random_(std::uint64_t(layout.plan.seed)),
      solids_(root.AddChild("Buildings")),
      posts_(root.AddChild("Posts")),
      lamps_(root.AddChild("Lamps")) {
    posts_.SetLayer(KorvelStudios::Layers::kProps);
}

Sketch Scenery::At(Vec2 position, Vec2 facing) {
    return At({layout.OnGround(position), Euler(0, HeadingOf(-facing), 0)});
}

Chunk& Scenery::ChunkAt(Vec2 position) {
    return chunks_[CellOf(position, kChunkSize)];
}

CityMesh& Scenery::GroundAt(Vec2 position) {
    return ground_[CellOf(position, kGroundTileSize)];
}

CityMesh& Scenery::PaintAt(Vec2 position) {
    CityMesh& paint = ChunkAt(position).paint;
    paint.pen = {};
    return paint;
}

void Scenery::Publish(TexturePtr surfaces) {
 const Materials materials(std::move(surfaces));
 SceneObject& grass = root.AddChild("Grass");
 root.Add<KorvelStudios::VegetationManager>().grassGroups = {grass};
    for (auto& [cell, tile] : ground_)
        root.AddChild("Ground").Add<MeshRenderer>(tile.Build(), materials.ground).shadows = ShadowCasting::Off;

    for (auto& [cell, chunk] : chunks_) {
        SceneObject& object = root.AddChild("Chunk");
        const Vec3 corner = Vec3(cell.first, 0, cell.second) * kChunkSize;
        const auto add = [&](MeshPtr mesh, const MaterialPtr& material, bool near, ShadowCasting shadows) {
            if (mesh->indices.empty()) return;
            auto& renderer = object.Add<MeshRenderer>(std::move(mesh), material);
            renderer.distanceBox = {corner, corner + Vec3(kChunkSize, 100.f, kChunkSize)};
            (near ? renderer.maxDistance : renderer.minDistance) = kDetailDistance;
            renderer.shadows = shadows;
        };
        const MeshPtr shell = chunk.shell.Build();
        chunk.distant.pen = {};
        chunk.distant.Append(*shell);
        add(chunk.distant.Build(), materials.distant, false, ShadowCasting::Off);
        add(shell, materials.solid, true, ShadowCasting::On);
        add(chunk.detail.Build(), materials.solid, true, ShadowCasting::On);
        add(chunk.cutouts.Build(), materials.cutouts, true, ShadowCasting::On);
        add(chunk.paint.Build(), materials.paint, true, ShadowCasting::Off);
        if (chunk.grass.Empty()) continue;
        auto& tufts = grass.AddChild("Tufts").Add<MeshRenderer>(chunk.grass.Build(), materials.cutouts);
        tufts.distanceBox = tufts.mesh->bounds;
        tufts.maxDistance = kGrassDistance;
        tufts.shadows = ShadowCasting::Off;
    }
}

}  // namespace content::city
