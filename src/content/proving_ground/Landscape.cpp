/*
 * Builds the land around the proving ground: terrain that is flat in the middle and rises to
 * hills, a scattered wood, and walls at the border. MakeLand computes heights and paint weights
 * once, and the same data serves the drawn terrain, its collider and the placing of the trees.
 * Trees are cloned from a few templates and kept off the track and the paving by RoomForATree.
 */
#include "content/proving_ground/GroundPlan.h"
#include "content/proving_ground/Grounds.h"
#include "content/proving_ground/Props.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Terrain.h"
#include "shell/Layers.h"
#include "vehicle/ground/GroundEntity.h"

namespace content::proving_ground {

using namespace engine;
namespace Layers = KorvelStudios::Layers;

namespace {

// The land reaches at least 270 metres beyond the plain on every side, more than kHillRun, so the
// hills are at their full rise before it ends.
constexpr Rect kLand{-700, -400, 1400, 1120}, kPlain{-430, -130, 860, 570};
// Has to divide the land evenly, as 1400 / 28 = 50 and 1120 / 28 = 40, because the grid size is
// cut to whole cells.
constexpr float kCell = 28.f;
// Keeps the flat ground under the paving at 0 and the gravel at -0.01, so that it does not show
// through.
constexpr float kBelowPaving = -0.07f;
constexpr float kHillHeight = 85.f, kHillRun = 240.f;
constexpr int kTreeTries = 700;
constexpr float kTreeClearance = 13.f;

// The order is that of the layers and weights in MakeLand; kRedEarth is passed on as a layer
// index.
enum Paint { kGrass, kDryGrass, kRedEarth };

// Zero for a point inside the area, which is what keeps the plain flat in HillAt.
float DistanceTo(Rect area, Vec2 point) {
    return Distance(point, glm::clamp(point, area.Min(), area.Max()));
}

float HillAt(Vec2 point) {
    // Halfway up the run, 120 metres out, the rise is 0.5, which allows 42.5 metres before the
    // noise lowers it.
    const float rise = SmoothStep(0.f, 1.f, DistanceTo(kPlain, point) / kHillRun);
    return rise * kHillHeight * Lerp(0.25f, 1.f, Noise(point.x / 170.f, point.y / 170.f));
}

std::shared_ptr<TerrainData> MakeLand() {
    auto land = std::make_shared<TerrainData>();
    land->size = {kLand.width, kHillHeight, kLand.height};
    land->weightGrid = Int2(kLand.Size() / kCell);
    land->heightGrid = land->weightGrid + 1;
    land->layers = {{Color::Hex(0x679141)}, {Color::Hex(0x93a04e)}, {Color::Hex(0xa9764a)}};
    for (int z = 0; z < land->heightGrid.y; ++z) {
        for (int x = 0; x < land->heightGrid.x; ++x) {
            const Vec2 point = kLand.Min() + Vec2(x, z) * kCell;
            land->heights.push_back(HillAt(point));
            // Heights belong to the corners of the cells and weights to the cells, so the last
            // column and row, 51 by 41 corners against 50 by 40 cells, have no weights.
            if (x == land->weightGrid.x || z == land->weightGrid.y) continue;
            const float earth = InverseLerp(0.45f, 0.7f, land->heights.back() / kHillHeight);
            // Dry grass only gets what the earth leaves, so the three weights add up to 1: with
            // earth at 0.6 and a noise share of 0.5, dry is 0.2 and grass 0.2.
            const float dry = InverseLerp(0.4f, 0.7f, Noise(point.x / 90.f, point.y / 90.f)) * (1.f - earth);
            land->weights.insert(land->weights.end(), {1.f - dry - earth, dry, earth});
        }
    }
    return land;
}

void DrawTree(art::MeshBuilder& mesh, Color leaves, Random& random) {
    constexpr int kBoughs = 4;
    mesh.pen.smooth = false;
    mesh.pen.color = Color::Hex(0x5d4634);
    // The trunk starts half a metre below the ground, so no gap shows on a slope.
    mesh.Cone({0, -0.5f, 0}, 0.38f, 0.22f, 5.f, 5, false);
    // Four boughs go round the trunk, and the extra last one sits on top.
    for (int bough = 0; bough <= kBoughs; ++bough) {
        const Vec3 outwards = Euler(0, 360.f * float(bough) / kBoughs + random.Range(-25.f, 25.f), 0) * kForward;
        const Vec3 center = bough == kBoughs ? kUp * 7.2f : outwards * 2.1f + kUp * random.Range(5.f, 6.2f);
        mesh.pen.color = leaves.Shaded(random.Range(0.85f, 1.1f));
        mesh.Ellipsoid(center, Vec3(2.3f, 1.6f, 2.3f) * random.Range(0.85f, 1.15f), 6, 3);
    }
}

bool RoomForATree(Vec2 point) {
    const auto onCircuit = [&](Vec3 middle) {
        // Measured from the middle line, so the full width counts: on a track 12 metres wide,
        // trees stay 29 metres from the middle and 23 from the edge.
        return Distance(Vec2(middle.x, middle.z), point) < Plan().circuitWidth + kTreeClearance + 4;
    };
    const auto onPaving = [&](Rect paved) { return DistanceTo(paved, point) < kTreeClearance; };
    return std::ranges::none_of(Plan().centerLine, onCircuit) &&
           std::ranges::none_of(std::array{kApron, kPitLane, kPaddock, kStraight}, onPaving);
}

void AddTrees(SceneObject& wood, const TerrainData& land) {
    // Among the green ones, ipês in yellow and in pink bloom.
    constexpr Color kCrowns[] = {Color::Hex(0x3f7a35), Color::Hex(0x56893a), Color::Hex(0x356b3a),
                                 Color::Hex(0x4a8238), Color::Hex(0xf0c52c), Color::Hex(0xdc7fb0)};
    // The fixed seed gives the same wood on each run. Adding or removing a call to `random`
    // changes all the trees after it.
    Random random(7);
    std::vector<Ref<SceneObject>> kinds;
    for (const Color crown : kCrowns) {
        art::MeshBuilder mesh;
        DrawTree(mesh, crown, random);
        SceneObject& tree = wood.AddChild("Tree");
        // Templates stay inactive and are never seen themselves; each clone is switched on once it
        // is in place.
        tree.SetActive(false);
        Show(tree, mesh).maxDistance = 480.f;
        tree.Add<CapsuleCollider>(0.35f, 6.f, kUp * 2.f);
        kinds.emplace_back(tree);
    }
    // An upper bound, not a count: a try that lands too close to the paving is dropped and not
    // repeated.
    for (int i = 0; i < kTreeTries; ++i) {
        // Reaches a little past the plain, 43 metres in x and 57 in z, so some trees stand on the
        // foot of the hills.
        const Vec2 point =
            kPlain.Center() + kPlain.Size() * Vec2{random.Range(-0.55f, 0.55f), random.Range(-0.6f, 0.6f)};
        if (!RoomForATree(point)) continue;
        SceneObject& tree = Clone(*random.Pick(kinds), wood.transform());
        // Terrain heights are looked up from the corner of the land, so the corner is subtracted
        // first.
        const float height = land.HeightAt(point.x - kLand.x, point.y - kLand.y);
        tree.transform().SetLocalPose({point.x, height, point.y}, Euler(0, random.Range(0.f, 360.f), 0));
        tree.transform().SetLocalScale(Vec3(random.Range(0.9f, 1.6f)));
        tree.SetActive(true);
    }
}

/// Unseen walls where the land ends.
void AddLimits(SceneObject& limits) {
    // Each wall is centred on the border and on height 0, so it reaches 200 metres up, well above
    // hills of at most 85.
    constexpr float kHeight = 400.f, kThickness = 20.f;
    const Vec3 middle(kLand.Center().x, 0, kLand.Center().y);
    for (const float side : {-0.5f, 0.5f}) {
        limits.Add<BoxCollider>(Vec3(kThickness, kHeight, kLand.height), middle + kRight * (side * kLand.width));
        limits.Add<BoxCollider>(Vec3(kLand.width, kHeight, kThickness), middle + kForward * (side * kLand.height));
    }
}

}  // namespace

void AddLandscape(SceneObject& root) {
    const std::shared_ptr<const TerrainData> land = MakeLand();
    // Placed at the land's lowest corner, since the terrain data counts from there.
    SceneObject& terrain = root.AddChild("Terrain", {kLand.x, kBelowPaving, kLand.y});
    terrain.SetLayer(Layers::kTerrain);
    terrain.Add<Terrain>(land);
    terrain.Add<TerrainCollider>(land);
    auto& ground = terrain.Add<Vantor::TerrainGroundEntity>();
    ground.DefaultType = Vantor::GroundType::Ground;
    ground.GroundConfigs = {{"Red earth", kRedEarth, Vantor::GroundType::Dirt}};
    ground.CacheDominantTextures();

    AddTrees(root.AddChild("Trees"), *land);
    AddLimits(root.AddChild("Limits"));
}

}  // namespace content::proving_ground
