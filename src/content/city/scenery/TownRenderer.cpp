#include "content/city/scenery/TownRenderer.h"

#include "engine/core/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "jobs_world/world/VegetationManager.h"

namespace content::city {

using namespace engine;

namespace {

// Metres from the edge of a chunk.
constexpr float kGrassDistance = 40.f, kDetailDistance = 78.f;
constexpr float kRequestDistance = 110.f, kDropDistance = 150.f;
constexpr float kReviewAfter = 8.f;  ///< metres that the camera has moved

/// Nothing reads the town's meshes back: its colliders are made apart.
MeshPtr DrawnOnly(MeshPtr mesh) {
    mesh->drawnOnly = true;
    return mesh;
}

}  // namespace

TownMaterials::TownMaterials() : solid(std::make_shared<Material>("town")) {
    distant = solid->Copy();
    distant->keywords.Set("_ALPHATEST");
    // The cut-outs' program: with its backs culled it only meets faces turned to the camera, which that program shades
    // alike, and each program linked keeps about a megabyte and a half with a software renderer.
    distant->keywords.Set("TWO_SIDED");
    cutouts = distant->Copy();
    cutouts->cull = Cull::None;
    // After the buildings, which hide most of it.
    ground = solid->Copy();
    ground->keywords.Set("_GROUND");
    ground->order = 1;
    ground->grazing = true;
    paint = ground->Copy();
    paint->decal = true;
}

void TownMaterials::SetSurfaces(const std::shared_ptr<Texture>& surfaces) const {
    for (const MaterialPtr& material : {solid, ground, paint, cutouts, distant})
        material->SetTexture("_MainTex", surfaces);
}

void TownRenderer::Build(std::shared_ptr<const Scenery> scenery, const TownMaterials& materials) {
    scenery_ = std::move(scenery);
    materials_ = materials;
    grass_ = object().AddChild("Grass");
    object().Add<KorvelStudios::VegetationManager>().grassGroups = {grass_};
    for (const Scenery::Cell& cell : scenery_->Cells()) {
        SceneObject& square = object().AddChild("Chunk");
        Chunk chunk = scenery_->Draw(cell, &square);
        chunk.distant.pen = {};
        chunk.distant.Append(*chunk.shell.Build());
        auto& coarse = square.Add<MeshRenderer>(DrawnOnly(chunk.distant.Build()), materials_.distant);
        coarse.shadows = ShadowCasting::Off;
        coarse.distanceBox = {{chunk.area.x, 0.f, chunk.area.y}, {chunk.area.Max().x, 100.f, chunk.area.Max().y}};
        coarse.SetEnabled(!coarse.mesh->indices.empty());
        // Most squares are beyond the distance drawn for a long while, and the card's copy is about half the size.
        Graphics::Upload(*coarse.mesh);
        squares_.push_back({cell, coarse.distanceBox, coarse});
    }
}

void TownRenderer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Graphics::Available()) return;
    const Vec3 eye = camera->transform().Position();
    if (Distance(eye, reviewedAt_) < kReviewAfter) return;
    reviewedAt_ = eye;
    for (size_t i = 0; i < squares_.size(); ++i) {
        const float distance = Distance(squares_[i].box.ClosestPoint(eye), eye);
        if (distance < kRequestDistance && !squares_[i].requested) Request(i);
        if (distance > kDropDistance && squares_[i].fine) Drop(squares_[i]);
    }
}

void TownRenderer::Request(size_t square) {
    squares_[square].requested = true;
    const auto drawn = std::make_shared<std::optional<Chunk>>();
    Workers::Post(
        this, [drawn, scenery = scenery_, cell = squares_[square].cell] { drawn->emplace(scenery->Draw(cell)); },
        [this, drawn, square] { Show(squares_[square], drawn->value()); });
}

void TownRenderer::Show(Square& square, Chunk& chunk) {
    square.fine = square.coarse->object().AddChild("Fine");
    square.grass = grass_->AddChild("Tufts");
    const auto add = [&](SceneObject& object, art::city::CityMesh& mesh, const MaterialPtr& material, float distance,
                         ShadowCasting shadows) {
        if (mesh.Empty()) return;
        // A square is asked for well before it is drawn: in the meantime the card's copy is the smaller.
        auto& renderer = object.Add<MeshRenderer>(DrawnOnly(mesh.Build()), material);
        Graphics::Upload(*renderer.mesh);
        renderer.distanceBox = square.box;
        renderer.maxDistance = distance;
        renderer.shadows = shadows;
    };
    chunk.detail.pen = {};
    chunk.detail.Append(*chunk.shell.Build());
    add(*square.fine, chunk.detail, materials_.solid, kDetailDistance, ShadowCasting::On);
    add(*square.fine, chunk.cutouts, materials_.cutouts, kDetailDistance, ShadowCasting::On);
    add(*square.fine, chunk.paint, materials_.paint, kDetailDistance, ShadowCasting::Off);
    add(*square.grass, chunk.grass, materials_.cutouts, kGrassDistance, ShadowCasting::Off);
    square.coarse->minDistance = kDetailDistance;
}

void TownRenderer::Drop(Square& square) {
    Destroy(square.fine);
    Destroy(square.grass);
    square.coarse->minDistance = 0.f;
    square.requested = false;
}

}  // namespace content::city
