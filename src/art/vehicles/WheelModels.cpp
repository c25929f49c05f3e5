/*
 * Models the three parts of a wheel, rim, tyre and brake, as separate meshes, and reads the
 * designs of rims from data. Shapes are turned on a lathe whose y axis is laid along x, so a
 * height in a profile is a distance along the axle. Beside its colour each vertex carries shading
 * values in its extras, which Dip sets for the shapes that follow it. The public functions get
 * their meshes through Assets under a name, and the Make functions do the modelling.
 */
#include "art/vehicles/WheelModels.h"

#include "art/geometry/MeshBuilder.h"
#include "engine/core/Assets.h"
#include "engine/data/DataFile.h"

namespace art {

using namespace engine;

namespace {

constexpr int kSides = 22;
constexpr float kRimRadius = 0.2f;
constexpr float kFace = 0.098f;  ///< x of the rim's lip

/// The masks of assets/shaders/wheel.frag.
enum class Part { Plain, Face, Pocket, Caliper };

// Sets the pen for the shapes that follow. The part becomes a mask of 0, 1/3, 2/3 or 1; the last
// value is 1 until MakeTyre overwrites it.
void Dip(MeshBuilder& mesh, Part part, Color color, float gloss, float metal = 0.f) {
    mesh.pen.color = color;
    mesh.pen.extras = {gloss, float(part) / 3.f, metal, 1.f};
}

/// A builder whose y axis is the axle, pointing outwards, so that shapes can be turned about it.
MeshBuilder AlongTheAxle() {
    MeshBuilder mesh;
    mesh.pen.transform = Trs(kZero, Euler(0, 0, -90));
    return mesh;
}

/// `side` is -1 or 1 for the halves of a split spoke.
void AddSpoke(MeshBuilder& mesh, const RimDesign& rim, float angle, float side) {
    constexpr float kDepth = 0.03f, kDraft = 0.005f;
    // A spoke starts under the hub's cap and ends under the lip, so no gap shows at either end. By
    // default the rings are at 0.035, 0.13 and 0.1916, while the lip begins at 0.186.
    const float radii[] = {rim.hub * 0.7f, (rim.hub + kRimRadius) * 0.52f, kRimRadius - rim.lip * 0.6f};
    // Both halves share a root, as the first sweep is 0. The split parts them and the twist moves
    // them together: a split of (4, 8) with a twist of 10 gives 8 and 0 degrees halfway, 18 and 2
    // at the rim.
    const float sweeps[] = {0.f, side * rim.split.x + rim.twist * 0.4f, side * rim.split.y + rim.twist};
    const float heights[] = {kFace - rim.dish, kFace - rim.dish * 0.3f, kFace - 0.004f};

    std::vector<MeshBuilder::Points> face, leftFlank, rightFlank;
    for (int i = 0; i < 3; ++i) {
        const Quat turn = Euler(0, angle + sweeps[i], 0);
        // Pulls the middle in so that the corners, not the middle, lie on the ring: for a ring of
        // 0.035 and a width of 0.04 it is 0.0287. The max keeps the root real where a spoke is
        // wider than its ring.
        const float half = rim.widths[i] * 0.5f, radius = std::sqrt(std::max(radii[i] * radii[i] - half * half, 0.f));
        const auto at = [&](float across, float sink) { return turn * Vec3(across, heights[i] - sink, radius); };
        // Each pair runs from left to right across the spoke, in the flanks as in the face, so the
        // three lofts wind the same way.
        face.push_back({at(-half, 0.f), at(half, 0.f)});
        leftFlank.push_back({at(-half - kDraft, kDepth), at(-half, 0.f)});
        rightFlank.push_back({at(half, 0.f), at(half + kDraft, kDepth)});
    }
    Dip(mesh, Part::Face, rim.face, 0.75f, rim.polish);
    mesh.Loft(face, {.closed = false});
    Dip(mesh, Part::Pocket, rim.pockets, 0.5f, rim.polish * 0.5f);
    mesh.Loft(leftFlank, {.closed = false});
    mesh.Loft(rightFlank, {.closed = false});
}

MeshPtr MakeRim(const RimDesign& rim) {
    MeshBuilder mesh = AlongTheAxle();
    const float mouth = kRimRadius - rim.lip, hubTop = kFace - rim.dish + 0.004f;
    Dip(mesh, Part::Face, rim.face, 0.8f, rim.polish);
    mesh.Lathe({{kRimRadius + 0.004f, kFace - 0.002f}, {mouth, kFace - rim.lip * 0.25f}}, kSides);
    mesh.Lathe({{rim.hub + 0.006f, hubTop - 0.014f}, {rim.hub * 0.8f, hubTop}, {0.f, hubTop + 0.002f}}, 10);
    Dip(mesh, Part::Pocket, rim.pockets.Shaded(0.6f), 0.4f);
    // The barrel: from the lip's inner edge back to the middle of the wheel, where the brake's
    // dark disc closes the view.
    mesh.Lathe({{mouth, kFace - rim.lip * 0.25f}, {mouth - 0.012f, 0.f}}, kSides);
    Dip(mesh, Part::Plain, Color::Hex(0x1a1c20), 0.8f);
    mesh.Lathe({{0.021f, hubTop + 0.003f}, {0.f, hubTop + 0.005f}}, 8);

    for (int i = 0; i < rim.spokes; ++i) {
        const float angle = 360.f * float(i) / float(rim.spokes);
        AddSpoke(mesh, rim, angle, 1.f);
        // Without a split the second half would coincide with the first.
        if (rim.split != Vec2(0.f)) AddSpoke(mesh, rim, angle, -1.f);
    }
    return mesh.Build();
}

MeshPtr MakeTyre() {
    constexpr float kHalf = kModelTyreWidth * 0.5f, kTread = kModelTyreRadius, kShoulder = kTread - 0.014f;
    MeshBuilder mesh = AlongTheAxle();
    Dip(mesh, Part::Plain, Color::Hex(0x252527), 0.22f);
    mesh.Lathe({{kRimRadius, -kHalf},
                {kTread, -kHalf + 0.01f},
                {kTread, kHalf - 0.024f},
                {kShoulder, kHalf},
                {0.245f, kHalf + 0.007f},
                {kRimRadius, kFace - 0.005f}},
               kSides);

    Mesh& tyre = mesh.Vertices();
    for (std::size_t i = 0; i < tyre.positions.size(); ++i) {
        // The axle is x by now, so the distance from it is taken in y and z.
        const float radius = Length(Vec2(tyre.positions[i].y, tyre.positions[i].z));
        // 0 at the shoulder and 1 at the rim: the bulge at 0.245 gets about 0.48.
        tyre.extras[i].w = InverseLerp(kShoulder, kRimRadius, radius);
        // Alpha tells the tread, 0, from the walls, 1. The margin of 5 mm keeps the shoulder's own
        // vertices, at 0.286, with the walls.
        tyre.colors[i].a = radius > kShoulder + 0.005f ? 0.f : 1.f;
    }
    return mesh.Build();
}

MeshPtr MakeBrake() {
    MeshBuilder mesh = AlongTheAxle();
    Dip(mesh, Part::Plain, Color::Hex(0x08080a), 0.f);
    // Two dark discs, facing opposite ways, shut the barrel at the back and behind the spokes.
    // They are wider than the rim's radius, so no light shows round them.
    mesh.Lathe({{0.f, -0.09f}, {kRimRadius + 0.015f, -0.09f}}, 10);
    mesh.Lathe({{kRimRadius + 0.015f, 0.002f}, {0.f, 0.002f}}, 10);
    Dip(mesh, Part::Plain, Color::Hex(0x55575b), 0.5f, 0.5f);
    mesh.Lathe({{0.135f, 0.02f}, {0.f, 0.021f}}, 16);
    Dip(mesh, Part::Caliper, kWhite, 0.7f);
    // Reaches from 0.085 to 0.152 below the axle, and so straddles the edge of the disc at 0.135.
    mesh.Prism({{-0.065f, -0.085f},
                {0.065f, -0.085f},
                {0.072f, -0.125f},
                {0.03f, -0.152f},
                {-0.03f, -0.152f},
                {-0.072f, -0.125f}},
               0.01f, 0.045f);
    return mesh.Build();
}

}  // namespace

void ReadData(const DataNode& node, RimDesign& rim) {
    node.Read("id", rim.id);
    node.Read("name", rim.name);
    rim.price = node["price"].Int(1, 1000000000);
    // MakeRim divides the circle by this count, so it must not be zero.
    rim.spokes = node["spokes"].Int(3, 24);
    node.Read("widths", rim.widths);
    node.ReadOptional("split", rim.split);
    node.ReadOptional("twist", rim.twist);
    node.ReadOptional("dish", rim.dish);
    node.ReadOptional("lip", rim.lip);
    node.ReadOptional("hub", rim.hub);
    node.Read("face", rim.face);
    node.Read("pockets", rim.pockets);
    node.ReadOptional("polish", rim.polish);
}

MeshPtr RimMesh(const RimDesign& rim) {
    // The id alone tells rims apart, so it must be unique to a design. The design is captured by
    // value and the maker does not depend on the caller's object.
    return Assets::Shared<Mesh>("vehicles/rim/" + rim.id, [rim] { return MakeRim(rim); });
}

MeshPtr TyreMesh() {
    return Assets::Shared<Mesh>("vehicles/tyre", MakeTyre);
}

MeshPtr BrakeMesh() {
    return Assets::Shared<Mesh>("vehicles/brake", MakeBrake);
}

}  // namespace art
