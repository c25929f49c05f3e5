/*
 * Draws the poles, lamps, benches, kiosks and name posts of the streets. PlaceStreetFurniture
 * walks the layout once and registers one drawing for each pole, piece of furniture and named
 * corner; these run later, possibly on a worker and more than once. Each drawing fills the chunk's
 * meshes first of all, and adds colliders and lamps through the Sketch, which ignores them when
 * there is no scene. Random draws and sign turns must therefore not depend on whether the scene is
 * there, or a redrawn square would look different.
 */
#include "content/city/scenery/Town.h"

#include "engine/core/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "jobs_world/energy/EnergiaPosteObject.h"

// Each piece is drawn facing -z.
namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

using Sides = MeshBuilder::Sides;

constexpr float kPoleHeight = 9.f, kWireHeight = 8.55f;
constexpr Color kSteel = Color::Hex(0x9aa0a2);
constexpr Finish kBulb{Surface::Plain, Color::Hex(0xfff0cc), 0.f, 1.f};
constexpr std::uint32_t kCanvas[] = {0xe8402f, 0xf8b81e, 0x1f9ad8, 0x24a860, 0xf0701f};

constexpr Vec3 kLanternSize{0.32f, 0.14f, 0.8f};

/// An arm from a mast out to a lantern, towards -z or (with a negative reach) +z.
void LampArm(Sketch& sketch, float height, float reach, float intensity = Lamp().intensity) {
    const Vec3 lantern(0, height + 0.7f, -reach);
    // The steel finish stays in the pen for the lantern's walls; only its underside gets the
    // bulb's finish.
    sketch.detail.Use(kSteel).Tube({{0, height, 0}, {0, height + 0.6f, -0.5f * reach}, lantern}, 0.05f, 3);
    sketch.detail.Box(lantern, kLanternSize, Sides::kWalls);
    sketch.detail.Use(kBulb).Box(lantern, kLanternSize, Sides::kBottom);
    // The light hangs 0.2 m below the lantern's centre, which is 0.13 m clear of its glass.
    sketch.Light(lantern + kDown * 0.2f, {.intensity = intensity});
}

/// The glass of a lantern whose lamp is out, laid just under the glowing one.
MeshPtr DeadGlass() {
    // Shared by name, so all lanterns use one mesh.
    return Assets::Shared<Mesh>("Dead Lantern Glass", [] {
        MeshBuilder mesh;
        mesh.pen.color = Color::Hex(0x3a3f44);
        // 2 cm larger than the lantern each way, so that it covers the whole glass.
        mesh.Box(kZero, {kLanternSize.x + 0.02f, 0.02f, kLanternSize.z + 0.02f});
        return mesh.Build();
    });
}

/// A street light that the energy company looks after: its lamp goes dark when the pole breaks.
void RepairableLamp(Sketch& sketch, float height, float reach) {
    const Vec3 lantern(0, height + 0.7f, -reach);
    sketch.detail.Use(kSteel).Tube({{0, height, 0}, {0, height + 0.6f, -0.5f * reach}, lantern}, 0.05f, 3);
    sketch.detail.Box(lantern, kLanternSize, Sides::kWalls);
    sketch.detail.Use(kBulb).Box(lantern, kLanternSize, Sides::kBottom);
    SceneObject* pole = sketch.Fixture("Poste", kZero);
    // The meshes are done by now, so a worker's redraw matches the first drawing and merely leaves
    // out the pole's object.
    if (!pole) return;
    auto& poste = pole->Add<KorvelStudios::Gameplay::GameJob::Energia::EnergiaPosteObject>();
    // Not Light, whose extra component would also act on the lamp; here the pole's component gets
    // hold of it instead. It cannot be null, as Fixture has just succeeded under the same
    // condition.
    SceneObject* light = sketch.SwitchedLight(lantern + kDown * 0.2f, {});
    light->transform().SetParent(pole->transform());
    poste.lightRenderer = light->Get<engine::Light>();
    // The slab is 2 cm thick and centred 0.08 m below the lantern's centre, so its top touches the
    // glass at 0.07 m. The pole's object has the sketch's own frame, so the same coordinates hold.
    SceneObject& dead = pole->AddChild("Dead lantern", lantern + kDown * (kLanternSize.y / 2.f + 0.01f));
    dead.Add<MeshRenderer>(DeadGlass(), Assets::Shared<Material>("Dead Lantern", [] { return Material::Unlit(); }))
        .shadows = ShadowCasting::Off;
    // Starts hidden, since the lamp starts out whole.
    dead.SetActive(false);
    poste.darkLantern = dead;
}

/// A hanging ribbon; its texture repeats every `repeat` metres.
void Hang(CityMesh& mesh, Vec3 from, Vec3 to, float sag, float height, float repeat) {
    constexpr int kSteps = 4;
    // Whole repeats only, so that the pattern is not cut off at the far end: 9 m at 1.7 m a repeat
    // is 5.3, drawn as 5.
    const float repeats = std::round(Distance(from, to) / repeat);
    for (int step = 0; step <= kSteps; ++step) {
        const float t = float(step) / kSteps;
        // A parabola that is zero at both ends and equals sag in the middle: at t = 0.25 it hangs
        // by three quarters of sag.
        const Vec3 at = Lerp(from, to, t) + kDown * (4.f * sag * t * (1.f - t));
        const MeshBuilder::Index first = mesh.Vertex(at + kDown * height, kUp, {t * repeats, 0.f});
        mesh.Vertex(at, kUp, {t * repeats, 0.98f});
        // Each step adds a lower and an upper vertex, so first - 2 and first - 1 are the pair of
        // the step before. Step 0 has none.
        if (step > 0) mesh.Face(first - 2, first - 1, first + 1, first);
    }
}

/// Too thin for a shadow, which would break up into dashes.
void Wire(Sketch& sketch, Vec3 from, Vec3 to) {
    constexpr float kSag = 0.55f, kThickness = 0.045f;
    Hang(sketch.paint.Use(Color::Hex(0x4a5058)), from, to, kSag, kThickness, 10.f);
    // The same ribbon with its ends swapped faces the other way, so that the wire shows from both
    // sides of the street. It keeps the colour set above.
    Hang(sketch.paint, to, from, kSag, kThickness, 10.f);
}

/// For the corner at the end of a way, with a plate along each of the two streets.
void NamePost(Sketch& sketch, const Way& way) {
    const CityLayout& layout = sketch.layout;
    sketch.detail.Use(kSteel).Cylinder(kZero, 0.045f, 2.6f, 4, false);
    sketch.Post({}, 0.06f, 2.6f);
    float height = 2.75f;
    for (const Way* named : {&way, &layout.streets.ways[size_t(way.rightTurn)]}) {
        // The street's name is the sign group, so each named street needs a sign of that group or
        // NextSign throws.
        const int name = sketch.NextSign(layout.plan.streets[size_t(named->street)].name);
        // The way is measured where it arrives at the corner, and the one to its right where it
        // leaves. The headings are used as they are, which works because the post is placed
        // without a rotation.
        const float heading = HeadingOf(named->centre.DirectionAt(named == &way ? kInfinity : 0.f));
        for (const float side : {90.f, -90.f}) {
            const auto scope = sketch.detail.Push(kUp * height, Euler(0, heading + side, 0));
            sketch.detail.Sign(name, kZero, 1.9f);
        }
        // Stacks the second street's plates above the first, at 3.07 m over 2.75 m.
        height += 0.32f;
    }
}

/// Across the street, to the eaves of the houses or, where there are none, to a mast.
void HangBunting(Sketch& sketch, const Pole& pole) {
    constexpr float kAcross = 2.f * kStreetHalfWidth + kPavementWidth + 0.7f, kFarHeight = 4.2f;
    const CityPlan& plan = sketch.layout.plan;
    const District& opposite = plan.DistrictAt(pole.position + pole.toRoad * kAcross);
    // Both sides of the street must belong to districts with bunting.
    if (!plan.DistrictAt(pole.position).bunting || !opposite.bunting) return;
    for (const float x : {-5.f, 5.f}) {
        const Vec3 end(x, kFarHeight, -kAcross);
        Hang(sketch.cutouts.Use({Surface::Bunting}), {0, 6.3f, 0}, end, 0.35f, 0.42f, 1.7f);
        // Houses opposite hold the far end; a mast is needed only where that district has no
        // buildings.
        if (!opposite.buildings.empty()) continue;
        sketch.detail.Use(kTimber).Cone(Flat(end), 0.07f, 0.04f, kFarHeight + 0.2f, 4, false);
        sketch.Post(OnPlan(end), 0.07f, kFarHeight);
    }
}

void RaisePole(Sketch& sketch, const Pole& pole) {
    const CityLayout& layout = sketch.layout;
    // Starts 0.3 m underground and is that much longer, so the top is still at kPoleHeight.
    sketch.detail.Use({Surface::Plaster, kConcrete}).Cone({0, -0.3f, 0}, 0.19f, 0.11f, kPoleHeight + 0.3f, 5, false);
    sketch.detail.Use(kTimber.Shaded(0.7f))
        .Beam({0, kWireHeight - 0.08f, -0.95f}, {0, kWireHeight - 0.08f, 0.95f}, 0.11f);
    if (sketch.random.Chance(0.15f)) sketch.detail.Use(kSteel).Cylinder({0, 6.6f, 0.45f}, 0.33f, 1.f, 6);
    RepairableLamp(sketch, 6.6f, 2.8f);
    sketch.Post({}, 0.18f, kPoleHeight);

    // A negative index means that no wire starts here. The pole that names the other draws the
    // whole span, even where it leaves the chunk.
    if (pole.wiredTo >= 0) {
        const Pole& other = layout.poles[size_t(pole.wiredTo)];
        // Each pair is a distance towards the road and a height: two wires near the ends of the
        // crossbeam and one 2.4 m lower.
        for (const Vec2 fixing : {Vec2(-0.85f, kWireHeight), Vec2(0.85f, kWireHeight), Vec2(0.f, kWireHeight - 2.4f)}) {
            // The other pole has its own direction and ground height, so each end is found in
            // world space and then brought into this pole's frame.
            const auto on = [&](const Pole& p) {
                return sketch.ToLocal(layout.OnGround(p.position + p.toRoad * fixing.x) + kUp * fixing.y);
            };
            Wire(sketch, on(pole), on(other));
        }
    }
    HangBunting(sketch, pole);
}

void AvenueLamp(Sketch& sketch) {
    sketch.detail.Use(kSteel).Cone(kZero, 0.15f, 0.07f, 8.3f, 5, false);
    // Two arms at half the usual intensity, so a mast gives about as much light as one street
    // lamp.
    for (const float reach : {3.f, -3.f}) LampArm(sketch, 8.2f, reach, 0.8f);
    sketch.Post({}, 0.15f, 8.f);
}

void Bench(Sketch& sketch) {
    CityMesh& mesh = sketch.detail.Use(kTimber);
    mesh.Box({0, 0.45f, 0}, {1.8f, 0.07f, 0.5f}, Sides::kAll & ~Sides::kBottom);
    mesh.Box({0, 0.76f, 0.26f}, {1.8f, 0.34f, 0.06f}, Sides::kAll & ~Sides::kBottom);
    mesh.Mirrored([&] { mesh.Use(kIronwork).Box({0.75f, 0.3f, 0.04f}, {0.07f, 0.6f, 0.46f}, Sides::kWalls); });
    sketch.Solid(Centred(1.8f, -0.25f, 0.55f), 0.f, 0.9f);
}

void Bin(Sketch& sketch) {
    sketch.detail.Use(Color::Hex(0xf07820)).Lathe({{0.22f, 0.f}, {0.28f, 0.8f}, {0.28f, 0.8f}, {0.f, 0.95f}}, 6);
    sketch.Post({}, 0.26f, 0.95f);
}

void Shelter(Sketch& sketch) {
    constexpr Color kBlue = Color::Hex(0x1a5c9c);
    // Its collider and the back wall's below land on the same object, because Solid reuses the
    // sketch's.
    Bench(sketch);
    CityMesh& mesh = sketch.detail.Use(kBlue);
    mesh.Block(Centred(4.2f, -0.9f, 1.7f), 2.45f, 2.8f, Sides::kAll);
    mesh.Mirrored([&] { mesh.Walls(Square({1.9f, 0.6f}, 0.12f), 0.f, 2.45f); });
    mesh.Sign(sketch.NextSign("bus"), {0, 2.62f, -0.92f}, 2.f);
    sketch.cutouts.Use({Surface::Mural, kWhite, 0.f, 0.3f}).Wall({-1.85f, 0.6f}, {1.85f, 0.6f}, 0.5f, 2.3f);
    sketch.Solid(Centred(4.f, 0.5f, 0.2f), 0.f, 2.5f);
}

void Kiosk(Sketch& sketch) {
    constexpr Color kThatch = Color::Hex(0xd2ac62);
    // Roof and ceiling overhang the hut by 1.3 m and the sign stands 1.35 m out, so that it clears
    // the eaves by 5 cm.
    const Rect hut = Square({}, 3.6f);
    sketch.shell.Use({Surface::ShopCounter, Color::Hex(sketch.random.Pick(kCanvas)), 1.f, 0.2f})
        .Walls(hut, -0.2f, 2.7f);
    sketch.shell.Use({Surface::Planks, kThatch}).HipRoof(Grown(hut, 1.3f), 2.7f, 1.9f);
    sketch.detail.Use({Surface::Planks, kThatch.Shaded(0.7f)}).Ceiling(Grown(hut, 1.3f), 2.7f);
    sketch.detail.Sign(sketch.NextSign("beach"), {0, 2.75f, hut.y - 1.35f}, 3.6f);
    // Reaches 1 m underground, so that no gap opens under the hut on sloping sand.
    sketch.Solid(hut, -1.f, 2.7f);
}

void Parasol(Sketch& sketch) {
    const Color color = Color::Hex(sketch.random.Pick(kCanvas));
    // The tilt lasts until the end of the function, so it also holds for the floor patch. That
    // patch is set at 0.36 because the frame is sunk by 0.3, which leaves it about 6 cm above the
    // ground. Nothing here adds a collider.
    const auto tilt =
        sketch.cutouts.Push(kDown * 0.3f, Euler(sketch.random.Range(-9.f, 9.f), 0, sketch.random.Range(-9.f, 9.f)));
    sketch.cutouts.Use(kWhitewash).Cylinder(kZero, 0.03f, 2.6f, 3, false);
    sketch.cutouts.Use({Surface::Stripes, color}).Cone({0, 2.2f, 0}, 1.45f, 0.f, 0.5f, 8, false);
    sketch.cutouts.Floor({0.4f, -0.4f, 0.9f, 1.9f}, 0.36f, 1.f);
}

void DrawFurniture(Sketch& sketch, const Furniture& piece) {
    // There is no default: a new kind draws nothing until it gets a case.
    switch (piece.kind) {
        case Furniture::Kind::Bench: Bench(sketch); break;
        case Furniture::Kind::Bin: Bin(sketch); break;
        case Furniture::Kind::Shelter: Shelter(sketch); break;
        case Furniture::Kind::AvenueLamp: AvenueLamp(sketch); break;
        case Furniture::Kind::GardenLamp: GardenLamp(sketch); break;
        case Furniture::Kind::Kiosk: Kiosk(sketch); break;
        case Furniture::Kind::Parasol: Parasol(sketch); break;
    }
}

}  // namespace

void GardenLamp(Sketch& sketch, Vec2 at) {
    // Moves only the detail mesh's pen. Light and Post work in the sketch's frame, so they are
    // given the position themselves.
    const auto scope = sketch.detail.Push({at.x, 0, at.y});
    sketch.detail.Use(kIronwork).Lathe({{0.17f, 0.f}, {0.06f, 0.9f}, {0.05f, 3.5f}}, 4);
    sketch.detail.Cone({0, 4.f, 0}, 0.36f, 0.f, 0.28f, 4, false);
    sketch.detail.Use(kBulb).Cone({0, 3.5f, 0}, 0.14f, 0.28f, 0.5f, 4, false);
    sketch.Light({at.x, 3.75f, at.y}, {.range = 11.f, .halo = 1.8f, .intensity = 1.f});
    sketch.Post(at, 0.1f, 4.f);
}

void PlaceStreetFurniture(Scenery& scenery) {
    const CityLayout& layout = scenery.layout;
    // The drawings hold references to elements of the layout, which must outlive the Scenery and
    // must not be moved meanwhile.
    for (const Pole& pole : layout.poles)
        scenery.Add(pole.position, pole.toRoad, [&pole](Sketch& sketch) { RaisePole(sketch, pole); });
    for (const Furniture& piece : layout.furniture)
        scenery.Add(piece.position, piece.facing, [&piece](Sketch& sketch) { DrawFurniture(sketch, piece); });

    // One post to a junction, on a corner where two different streets meet.
    std::vector<bool> named(layout.streets.junctions.size());
    for (const Way& way : layout.streets.ways) {
        // The first way that qualifies claims its junction. Where the way to the right carries the
        // same street, two plates would say the same, so the corner is passed over.
        if (named[size_t(way.to)] || way.street == layout.streets.ways[size_t(way.rightTurn)].street) continue;
        named[size_t(way.to)] = true;
        // Halfway round the corner, 0.7 m from the kerb.
        const Path2 behindKerb = Offset(Path2(way.cornerKerb), 0.7f);
        // No rotation is given, and NamePost relies on that for its headings.
        scenery.Add({layout.OnGround(behindKerb.At(behindKerb.Length() / 2.f))},
                    [&way](Sketch& sketch) { NamePost(sketch, way); });
    }
}

}  // namespace content::city
