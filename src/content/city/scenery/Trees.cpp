/*
 * Draws the town's trees, cacti and scrub, and the ground at their feet. `PlantTrees` gives the
 * scenery one drawing callback for each planned tree; the callback picks a shape by kind, then a
 * pit or grass by where the tree stands. Shapes grow from the origin of the tree's own frame, with
 * solid parts in `detail`, leaf cards in `cutouts` and simpler shapes for the far view in
 * `distant`. Sizes and tints come from the sketch's random source, so an added draw changes what
 * is drawn after it.
 */
#include "content/city/scenery/Town.h"

namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

constexpr Color kBark = Color::Hex(0x7a5c44), kPalmBark = Color::Hex(0xc2b49c), kPalmGreen = Color::Hex(0x62a83c);
constexpr float kRoots = -1.5f;  ///< trunks reach into the ground, which on slopes is only near the land's true height

/// Two crossed cards, each seen from both sides, lit like the top of a crown.
void CrossedCards(CityMesh& mesh, Vec3 middle, Vec2 size) {
    // The second face lists the corners backwards, so each side of the card has a front, and both
    // share the same normals. The texture is read from 0.01 to 0.99, which keeps its edge off the
    // card's border.
    for (const Vec3 side : {kRight, kForward}) {
        const MeshBuilder::Index first = mesh.VertexCount();
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            mesh.Vertex(middle + side * (size.x * (uv.x - 0.5f)) + kUp * (size.y * (uv.y - 0.5f)),
                        kUp + side * (uv.x - 0.5f), Vec2(0.01f) + uv * 0.98f);
        mesh.Face(first, first + 1, first + 2, first + 3);
        mesh.Face(first + 3, first + 2, first + 1, first);
    }
}

/// A solid heart in a coat of leaf cards, which take their normals from the crown so that it shades as one round mass.
void Crown(Sketch& tree, Vec3 middle, Vec3 radii, Color color, int cards) {
    tree.detail.Use({Surface::Foliage, color.Shaded(0.82f)}).pen.uv = {0, 0, 3, 1};
    tree.detail.Ellipsoid(middle, radii * 0.72f, 6, 3);
    // With 16 cards the height falls by 0.1 a card, from 0.95 to -0.55, and the turn of 137.5
    // degrees keeps neighbours from lining up. `cards` must be at least 2, since the step divides
    // by `cards - 1`.
    for (int i = 0; i < cards; ++i) {
        constexpr float kGoldenAngle = 137.5f;
        const float height = Lerp(0.95f, -0.55f, float(i) / float(cards - 1));
        const Vec2 round = DirectionOf(kGoldenAngle * float(i)) * std::sqrt(1.f - height * height);
        const Vec3 outward(round.x, height, round.y),
            center = middle + outward * radii * tree.random.Range(0.62f, 0.78f);
        const Quat facing =
            LookRotation(outward + tree.random.InsideUnitSphere() * 0.5f) * Euler(0, 0, tree.random.Range(0.f, 360.f));
        CityMesh& mesh = tree.cutouts.Use({Surface::Leaves, color.Shaded(tree.random.Range(0.92f, 1.1f))});
        const MeshBuilder::Index first = mesh.VertexCount();
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec3 corner = center + facing * Vec3(uv - 0.5f, 0.f) * (0.62f * (radii.x + radii.y));
            mesh.Vertex(corner, (corner - middle) / radii + kUp * 0.6f, uv);
        }
        mesh.Face(first, first + 1, first + 2, first + 3);
    }
}

void Broadleaf(Sketch& tree, Color color, Vec2 spread) {
    const float size = tree.random.Range(0.85f, 1.2f), fork = 2.3f * size;
    // For the shade tree at size 1 the fork is at 2.3, the crown's middle at 2.3 + 0.9 + 1.92 =
    // 5.12 and its top at 7.52.
    const Vec3 radii = Vec3(spread.x, spread.y, spread.x) * size, middle(0, fork + 0.9f + radii.y * 0.8f, 0);
    color = color * Color(tree.random.Range(0.88f, 1.08f), tree.random.Range(0.92f, 1.f), 1.f);
    // The trunk ends 0.15 above the fork and the branches start 0.2 below it, so the joint has no
    // gap. They end half a radius out, inside the crown's heart, which reaches 0.72.
    tree.detail.Use(kBark).Cone({0, kRoots, 0}, 0.28f, 0.17f, fork - kRoots + 0.15f, 5, false);
    for (const float heading : {0.f, 120.f, 240.f})
        tree.detail.Tube({{0, fork - 0.2f, 0}, middle + Euler(0, heading, 0) * kForward * (radii.x * 0.5f)},
                         {0.17f, 0.06f}, 3);
    Crown(tree, middle, radii, color, 16);
    // The far cards reach from 0.4 below the ground up to this height: for 7.52 they are 7.92 tall
    // about a middle of 3.56.
    const float height = middle.y + radii.y;
    CrossedCards(tree.distant.Use({Surface::FarTree, color}), {0, height / 2.f - 0.2f, 0},
                 {2.15f * radii.x, height + 0.4f});
    tree.Post({}, 0.25f, fork);
}

// Draws a blade as four pairs of vertices along a spine that bends down by 33 degrees a step: at a
// pitch of 78 its three segments rise at 78, 45 and 12 degrees. Faces reach back to the pair
// before, so no other vertices may come between. `scope` must live to the end, as it holds the
// frond's place and heading.
void Frond(CityMesh& mesh, Vec3 root, float heading, float pitch, float length) {
    constexpr int kSteps = 3;
    const auto scope = mesh.Push(root, Euler(0, heading, 0));
    Vec3 spine(0.f);
    for (int step = 0; step <= kSteps; ++step) {
        const MeshBuilder::Index first = mesh.VertexCount();
        for (const float u : {0.f, 1.f})
            mesh.Vertex(spine + Vec3(u - 0.5f, 0.3f * (u - 0.5f), 0) * (0.42f * length), {0, 1, 0.4f},
                        {u, float(step) / kSteps});
        if (step > 0) mesh.Face(first - 2, first, first + 1, first - 1);
        spine += Euler(-pitch + 33.f * float(step), 0, 0) * kForward * (length / kSteps);
    }
}

void Palm(Sketch& tree, float height, float lean, float girth) {
    constexpr int kFronds = 13;
    const Vec3 top(lean, height, 0);
    tree.detail.Use({Surface::Bark, kPalmBark}).pen.uv = {0, 0, 1, 2};
    tree.detail.Tube({{0, kRoots, 0}, {0.6f * lean, 0.45f * height, 0}, top},
                     {1.3f * girth, 0.85f * girth, 0.6f * girth}, 5);
    for (int i = 0; i < kFronds; ++i) {
        const float age = float(i) / (kFronds - 1);
        tree.cutouts.Use({Surface::Frond, Lerp(kPalmGreen.Shaded(1.15f), kPalmGreen.Shaded(0.8f), age)});
        Frond(tree.cutouts, top, 137.5f * float(i), Lerp(78.f, -2.f, age), tree.random.Range(3.7f, 4.5f));
    }
    CrossedCards(tree.distant.Use({Surface::FarPalm, kPalmGreen}), top, Vec2(7.6f));
    tree.distant.Use(kPalmBark).Tube({{0, kRoots, 0}, top + kUp}, {1.9f * girth, 0.f}, 3);
    tree.Post({}, girth, 4.f);
}

// Fills `detail` alone, so unlike the other kinds it gives nothing to `distant`.
void Cactus(Sketch& tree) {
    const float height = tree.random.Range(2.4f, 4.f);
    CityMesh& mesh = tree.detail.Use({Surface::Corrugated, Color::Hex(0x6a9a58)});
    mesh.Tube({{0, kRoots, 0}, {0, height - 0.2f, 0}, {0, height, 0}}, {0.26f, 0.23f, 0.f}, 5);
    mesh.Mirrored([&] {
        const float y = height * tree.random.Range(0.25f, 0.5f);
        mesh.Tube({{0, y, 0}, {0.7f, y + 0.2f, 0}, {0.75f, y + 1.2f, 0}, {0.75f, y + 1.35f, 0}},
                  {0.16f, 0.17f, 0.16f, 0.f}, 4);
    });
    tree.Post({}, 0.25f, height);
}

void Scrub(Sketch& tree) {
    const Color color = Lerp(Color::Hex(0x9ca456), Color::Hex(0xb8a060), tree.random.Value());
    const float size = tree.random.Range(1.1f, 1.9f);
    Crown(tree, {0, 0.4f * size, 0}, Vec3(1.f, 0.7f, 1.f) * size, color, 7);
    CrossedCards(tree.distant.Use({Surface::Leaves, color}), {0, 0.3f * size, 0}, Vec2(2.2f, 1.7f) * size);
}

/// Long grass around the foot of something that stands in open ground.
void Tufts(Sketch& sketch, Vec2 around, Color color) {
    constexpr int kCount = 7;
    for (int i = 0; i < kCount; ++i) {
        // Each tuft looks up the ground under its own root, so the ring follows a slope.
        const Vec3 root = sketch.ToLocal(sketch.layout.OnGround(around + sketch.random.InsideUnitCircle() * 2.4f));
        const Vec2 size = Vec2(1.1f, 0.55f) * sketch.random.Range(0.7f, 1.3f);
        const Vec3 half = Euler(0, sketch.random.Range(0.f, 180.f), 0) * kRight * (size.x / 2.f);
        CityMesh& mesh = sketch.grass.Use({Surface::Tuft, color});
        const MeshBuilder::Index first = mesh.VertexCount();
        // At the plain height of 0.55 the corners lie at -0.039 and 0.489, so the foot is hidden
        // in the ground.
        for (const Vec2 uv : {Vec2(0, 0.02f), Vec2(0, 0.98f), Vec2(1, 0.98f), Vec2(1, 0.02f)})
            mesh.Vertex(root + half * (2.f * uv.x - 1.f) + kUp * (size.y * uv.y - 0.05f), kUp, uv);
        mesh.Face(first, first + 1, first + 2, first + 3);
    }
}

void TreePit(Sketch& sketch, Vec2 around) {
    MeshBuilder::Points pit;
    // Each rim point is put on the ground by itself, to follow a slope, and raised by 0.02 so that
    // the soil doesn't flicker against the pavement.
    for (const Vec2 rim : Ellipse(Vec2(0.65f), 6))
        pit.push_back(sketch.ToLocal(sketch.layout.OnGround(around + rim)) + kUp * 0.02f);
    sketch.paint.Use({Surface::Soil, Color::Hex(0x74583c)}).Polygon(pit);
}

void DrawTree(Sketch& tree, const Tree& plan) {
    switch (plan.kind) {
        case TreeKind::Shade: Broadleaf(tree, Color::Hex(0x68a83e), {3.3f, 2.4f}); break;
        case TreeKind::YellowIpe: Broadleaf(tree, Color::Hex(0xffd92c), {2.8f, 2.2f}); break;
        case TreeKind::PinkIpe: Broadleaf(tree, Color::Hex(0xff8cc6), {2.8f, 2.2f}); break;
        case TreeKind::Flame: Broadleaf(tree, Color::Hex(0xf8683a), {3.7f, 1.8f}); break;
        case TreeKind::Palm: Palm(tree, tree.random.Range(9.5f, 12.f), 0.f, 0.28f); break;
        case TreeKind::Coconut: Palm(tree, tree.random.Range(6.f, 9.f), tree.random.Range(0.6f, 2.2f), 0.2f); break;
        case TreeKind::Cactus: Cactus(tree); break;
        case TreeKind::Scrub: Scrub(tree); break;
    }
    const District& district = tree.layout.plan.DistrictAt(plan.position);
    // The order decides: a tree in pavement has a pit even in a desert, and one among buildings on
    // other ground gets nothing.
    if (plan.inPavement)
        TreePit(tree, plan.position);
    else if (district.ground == GroundKind::Desert)
        Tufts(tree, plan.position, Color::Hex(0xd8c070));
    else if (district.buildings.empty() && plan.kind != TreeKind::Palm)
        Tufts(tree, plan.position, kLawn.Shaded(1.1f));
}

}  // namespace

void PlantTrees(Scenery& scenery) {
    // One generator with a fixed seed turns the trees in list order, so a tree put in the middle
    // changes the heading of those after it.
    Random turns(1);
    // The callback refers to the tree inside `layout.trees`, so that list must stay as it is while
    // a drawing can still run.
    for (const Tree& plan : scenery.layout.trees)
        scenery.Add(plan.position, DirectionOf(turns.Range(0.f, 360.f)),
                    [&plan](Sketch& tree) { DrawTree(tree, plan); });
}

}  // namespace content::city
