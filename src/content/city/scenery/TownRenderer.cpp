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
// Metres beyond the distance drawn: a coarse mesh is drawn again on a worker well before it can be seen, and goes some
// way further out.
constexpr float kCoarseRequestMargin = 120.f, kCoarseDropMargin = 180.f;

/// Nothing reads the town's meshes back: its colliders are made apart.
MeshPtr DrawnOnly(MeshPtr mesh) {
    mesh->drawnOnly = true;
    return mesh;
}

/// What a square's coarse renderer holds while its mesh is away.
const MeshPtr& Nothing() {
    static const MeshPtr nothing = DrawnOnly(std::make_shared<Mesh>());
    return nothing;
}

art::city::CityMesh& WithShell(art::city::CityMesh& mesh, Chunk& chunk) {
    mesh.pen = {};
    mesh.Append(*chunk.shell.Build());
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
        auto& coarse = square.Add<MeshRenderer>(DrawnOnly(WithShell(chunk.distant, chunk).Build()), materials_.distant);
        coarse.shadows = ShadowCasting::Off;
        coarse.distanceBox = {{chunk.area.x, 0.f, chunk.area.y}, {chunk.area.Max().x, 100.f, chunk.area.Max().y}};
        const bool empty = coarse.mesh->indices.empty();
        coarse.SetEnabled(!empty);
        // Until the camera first looks round, the card's copy is about half the size.
        Graphics::Upload(*coarse.mesh);
        squares_.push_back({.cell = cell, .box = coarse.distanceBox, .coarse = coarse, .empty = empty});
    }
}

void TownRenderer::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Graphics::Available()) return;
    const Vec3 eye = camera->transform().Position();
    if (Distance(eye, reviewedAt_) < kReviewAfter) return;
    reviewedAt_ = eye;
    // Most squares lie beyond the distance drawn for a long while: their coarse meshes go, and come back on the way.
    const float drawn = std::max(camera->farClip, kDropDistance);
    for (size_t i = 0; i < squares_.size(); ++i) {
        Square& square = squares_[i];
        const float distance = Distance(square.box.ClosestPoint(eye), eye);
        if (distance < kRequestDistance && !square.requested) Request(i);
        if (distance > kDropDistance && square.fine) Drop(square);
        if (square.empty) continue;
        const bool away = square.coarse->mesh == Nothing();
        if (distance < drawn + kCoarseRequestMargin && away && !square.redrawing) RequestCoarse(i);
        if (distance > drawn + kCoarseDropMargin && !away && !square.redrawing) {
            square.coarse->mesh = Nothing();
            square.coarse->SetEnabled(false);
        }
    }
}

void TownRenderer::RequestCoarse(size_t square) {
    squares_[square].redrawing = true;
    const auto drawn = std::make_shared<MeshPtr>();
    Workers::Post(
        this,
        [drawn, scenery = scenery_, cell = squares_[square].cell] {
            Chunk chunk = scenery->Draw(cell);
            *drawn = DrawnOnly(WithShell(chunk.distant, chunk).Build());
        },
        [this, drawn, square] {
            Square& redrawn = squares_[square];
            redrawn.redrawing = false;
            redrawn.coarse->mesh = *drawn;
            Graphics::Upload(*redrawn.coarse->mesh);
            redrawn.coarse->SetEnabled(true);
        });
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
    add(*square.fine, WithShell(chunk.detail, chunk), materials_.solid, kDetailDistance, ShadowCasting::On);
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
