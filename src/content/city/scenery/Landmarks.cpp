/*
 * Builds the town's one-off structures as meshes, colliders and lamps. RaiseLandmarks registers a
 * drawing callback for each site, and DrawSite picks the routine by the site's kind; roundabouts
 * get Monument directly. A routine works in its own local space and writes into the sketch's
 * meshes, while Solid, Post, Deck and Light are declared separately, so moving a shape means
 * moving its collider too. The finish set by Use stays in force on that mesh until the next Use,
 * and a Push lasts as long as the scope object it returns, so the order of statements matters.
 */
#include "content/city/scenery/Town.h"

// Each site is drawn from the middle of its front, with z running into it.
namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

using enum Surface;
using Sides = MeshBuilder::Sides;

constexpr Color kOchre = Color::Hex(0xf0b93a), kSandstone = Color::Hex(0xd6c6a4), kSignalRed = Color::Hex(0xd5281f);
// Passed as the last value of a Finish on surfaces that should still show at night. Brighter
// things such as signs' backings, ceilings and lamp rooms pass larger numbers, up to 1.
constexpr float kFloodlit = 0.22f;
// Used whole under canopies and over doors. Where a lamp needs another reach or no halo, only its
// colour and intensity are taken over.
constexpr Lamp kFloodlight{Color::Hex(0xfff2dc), 20.f, 1.6f, 1.f};

// All proportions follow from the height: at 27 the bars are 3 thick and the crossbar, 15.12 wide,
// is centred 18.9 above the foot. Box takes a centre, hence the half height added to the foot. The
// crossbar is 2% thinner in depth than the upright, so that their faces do not lie in one plane
// and flicker where they cross.
void LatinCross(CityMesh& mesh, Vec3 foot, float height) {
    const float bar = height / 9.f;
    mesh.Box(foot + kUp * (height / 2.f), {bar, height, bar});
    mesh.Box(foot + kUp * (0.7f * height), {0.56f * height, bar, 0.98f * bar});
}

/// Runs `draw` for each of the four sides of something square, as if it faced -z.
template <class Draw>
void OnFourSides(CityMesh& mesh, Vec2 middle, Draw draw) {
    // The scope ends with each pass, so the turns do not add up. Only the mesh given here is
    // turned: a callback that draws into another mesh would put four copies in the same place.
    // Heights inside the callback still count from the current ground level, as the push moves
    // only x and z.
    for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
        const auto scope = mesh.Push({middle.x, 0, middle.y}, Euler(0, turn, 0));
        draw();
    }
}

void Arch(CityMesh& mesh, Vec3 foot, float width, float height) {
    MeshBuilder::Points outline{foot + kLeft * (width / 2.f)};
    // From the left springing over the crown to the right one in 13 points. Multiples of 15 are
    // exact in a float, so the last pass does reach 90.
    for (float heading = -90.f; heading <= 90.f; heading += 15.f)
        outline.push_back(foot + Vec3(DirectionOf(heading) * (width / 2.f), 0.f) + kUp * (height - width / 2.f));
    outline.push_back(foot + kRight * (width / 2.f));
    mesh.Polygon(outline);
}

// Three storeys share one square plan: windows up to 13, clock faces up to 19, and the
// open-looking belfry up to 25. Collision is left to the caller, which adds a box for each tower.
void BellTower(CityMesh& mesh, Vec2 middle) {
    constexpr float kSide = 6.f, kBelfry = 19.f, kTop = 25.f, kFace = -kSide / 2.f;
    const Rect tower = Square(middle, kSide);
    mesh.Use({ColonialWindow, kWhitewash, 0.6f, kFloodlit}).Walls(tower, 0.f, 13.f, Sides::kWalls, {kSide, 6.5f});
    mesh.Use({Clock, kWhitewash, 0.f, kFloodlit}).Walls(tower, 13.f, kBelfry, Sides::kWalls, Vec2(kSide));
    mesh.Use({Plaster, kWhitewash, 0.f, kFloodlit}).Walls(tower, kBelfry, kTop);
    // Each cornice reaches 0.3 above and below its height and 0.35 out from the walls, which
    // covers the seam where two finishes meet.
    for (const float y : {13.f, kBelfry, kTop})
        mesh.Use({Plain, kOchre, 0.f, kFloodlit}).Block(Grown(tower, 0.35f), y - 0.3f, y + 0.3f, Sides::kAll);
    // One pilaster and pinnacle at the near left corner become four, one at each corner, through
    // the four turns. The dark arch lies 0.05 in front of the wall and runs from 20 to 24, which
    // keeps it below the top cornice that starts at 24.7.
    OnFourSides(mesh, middle, [&] {
        mesh.Use({Plain, kOchre, 0.f, kFloodlit}).Walls(Square({kFace + 0.2f, kFace + 0.2f}, 0.8f), 0.f, kTop);
        mesh.Cone({kFace + 0.2f, kTop, kFace + 0.2f}, 0.45f, 0.f, 2.f, 4, false);
        Arch(mesh.Use(Color::Hex(0x3a2e28)), {0, kBelfry + 1.f, kFace - 0.05f}, 2.2f, 4.f);
    });
    // From here to the end of the function, heights count from the top of the tower. The dome ends
    // at 6 and the cross starts at 5.6, so its foot is sunk into the tip.
    const auto scope = mesh.Push({middle.x, kTop, middle.y});
    mesh.Use({Plain, Color::Hex(0x4f9cc8), 0.f, kFloodlit})
        .Lathe({{2.5f, 0.f}, {2.8f, 1.4f}, {2.1f, 3.f}, {0.6f, 4.3f}, {0.f, 6.f}}, 8);
    LatinCross(mesh.Use(kIronwork), {0, 5.6f, 0}, 2.f);
}

/// One long wall of the nave, facing -z: pilasters on a stone plinth, with doors and panels of blue tiles between them.
void NaveWall(CityMesh& mesh, float length, float eaves, int bays) {
    constexpr Color kTileBlue = Color::Hex(0x4f86c0), kDoorGreen = Color::Hex(0x2e6e58);
    // The bays are stretched or squeezed to fill the length exactly. The count divides it, so it
    // must be at least 1.
    const float bay = length / float(bays);
    // Sides::kBack is the side towards -z, which on a site is the one facing the street; kFront is
    // the far side. The layers on this wall depend on their distances: plinth at -0.15, arch frame
    // at -0.18, its filling at -0.22 and the pilasters at -0.3. Bringing two of them level would
    // make them flicker.
    mesh.Use({Slabs, kSandstone}).Block(Centred(length + 0.3f, -0.15f, 0.15f), 0.f, 1.1f, Sides::kBack | Sides::kTop);
    // There is one pilaster more than there are bays, so the last pass draws its pilaster and
    // leaves before the panel.
    for (int i = 0; i <= bays; ++i) {
        const float x = bay * float(i) - length / 2.f, middle = x + bay / 2.f;
        mesh.Use({Plain, kOchre, 0.f, kFloodlit}).Walls(Square({x, 0.1f}, 0.8f), 0.f, eaves - 0.6f);
        if (i == bays) break;
        // Bays 1, 4, 7 and so on hold doors, the rest hold tile panels.
        const bool door = i % 3 == 1;
        const float sill = door ? 0.f : 1.9f;
        // The frame is 0.3 wider than its filling at both sides and on top, whichever kind the bay
        // is. Frames end at 5.2 in both cases. A door's filling rises 4.9 from the ground, and a
        // panel's starts at 2.2 and rises 2.7, which also ends at 4.9.
        Arch(mesh.Use({Plain, kSandstone, 0.f, kFloodlit}), {middle, sill, -0.18f}, 2.9f, 5.2f - sill);
        Arch(mesh.Use(door ? Finish{Planks, kDoorGreen} : Finish{Slabs, kTileBlue, 0.f, kFloodlit}),
             {middle, door ? 0.f : sill + 0.3f, -0.22f}, 2.3f, door ? 4.9f : 4.6f - sill);
    }
}

void Church(Sketch& sketch, Rect area) {
    constexpr float kEaves = 13.f, kPorch = 4.f, kBay = 5.2f;
    CityMesh& mesh = sketch.shell;
    const Rect nave = Centred(area.width - 8.f, kPorch + 0.5f, area.height - kPorch - 0.5f);
    // Only the upper half of the walls has windows. The lower half is plain, because NaveWall lays
    // its pilasters and panels over it.
    mesh.Use({Surface::ColonialWindow, kWhitewash, 0.8f, kFloodlit})
        .Walls(nave, kEaves / 2.f, kEaves, Sides::kWalls, {kBay, kEaves / 2.f});
    mesh.Use({Surface::Plaster, kWhitewash, 0.f, kFloodlit}).Walls(nave, 0.f, kEaves / 2.f);
    // The quarter turn makes a wall drawn to face -z face out to the left, and mirroring gives the
    // right one. The number of bays is the nearest whole number: a nave 30 deep makes 30 / 5.2 =
    // 5.8, so 6 bays of 5 each.
    sketch.detail.Mirrored([&] {
        const auto scope = sketch.detail.Push({nave.x, 0, nave.Center().y}, Euler(0, 90, 0));
        NaveWall(sketch.detail, nave.height, kEaves, RoundToInt(nave.height / kBay));
    });
    {
        const auto scope = sketch.detail.Push({0, 0, nave.Max().y}, Euler(0, 180, 0));
        NaveWall(sketch.detail, nave.width, kEaves, RoundToInt(nave.width / kBay));
    }
    // The doors start at 0.45, the top of the third step, and are 12 wide like that step. Moving
    // the stairs means moving this wall as well.
    mesh.Use({Surface::ColonialDoor, kWhitewash, 1.f, kFloodlit})
        .Wall({-6.f, nave.y - 0.05f}, {6.f, nave.y - 0.05f}, 0.45f, kEaves / 2.f, {4.f, 6.f});
    mesh.Use({Surface::RoofTiles, kTerracotta}).HipRoof(Grown(nave, 0.4f), kEaves, 4.4f);
    mesh.Use({Surface::Plain, kOchre, 0.f, kFloodlit})
        .Block(Grown(nave, 0.3f), kEaves - 0.6f, kEaves, Sides::kWalls | Sides::kBottom);

    // The gable's outline from its lower left corner over the peak to the lower right, in metres
    // above the eaves.
    const Outline pediment{{-6, 0},   {-5.6f, 1.6f}, {-3.8f, 2}, {-2.8f, 3.2f}, {-2.2f, 5}, {0, 6.2f},
                           {2.2f, 5}, {2.8f, 3.2f},  {3.8f, 2},  {5.6f, 1.6f},  {6, 0}};
    // The same outline twice: full size in ochre, then white at 88% and starting 0.1 further
    // forward, so that the ochre is left as a border. Scaling is about the middle of the base, so
    // both stand on the eaves, and the border is 0.72 wide at the base and 0.74 at the peak. The
    // depth is not scaled.
    for (const bool rim : {true, false}) {
        const auto scope = mesh.Push({0, kEaves, nave.y}, kIdentity, rim ? kOne : Vec3(0.88f, 0.88f, 1.f));
        mesh.Use({Plain, rim ? kOchre : kWhitewash, 0.f, kFloodlit}).Extrude(pediment, rim ? -0.2f : -0.3f, 0.4f);
    }
    Arch(mesh.Use(Color::Hex(0x35507c)), {0, kEaves + 1.2f, nave.y - 0.35f}, 1.7f, 2.6f);
    LatinCross(mesh.Use(kWhitewash), {0, kEaves + 6.f, nave.y}, 2.8f);
    // The outer face of each tower lies on the edge of the site and its front half a metre before
    // the nave's. As the nave is 8 narrower than the site, each tower overlaps it by 2 and no gap
    // shows between them.
    mesh.Mirrored([&] { BellTower(mesh, {area.Max().x - 3.f, kPorch + 3.f}); });

    // Each step is 1 narrower and starts 1 further in than the one below, but they all end at the
    // same line, half a metre behind the nave's front. Their colliders start at -1, below the
    // ground, so that nothing can get under them.
    for (const float step : {0.f, 1.f, 2.f}) {
        const Rect stair = Centred(14.f - step, step, kPorch + 1.f - step);
        sketch.detail.Use({Slabs, kSandstone}).Block(stair, 0.f, 0.15f * (step + 1.f));
        sketch.Solid(stair, -1.f, 0.15f * (step + 1.f));
    }
    // Mirrored applies to a mesh only, so the colliders of both towers are given one by one, with
    // the same position, width and height as in BellTower.
    sketch.Solid(nave, 0.f, kEaves);
    for (const float x : {area.x + 3.f, area.Max().x - 3.f}) {
        sketch.Solid(Square({x, kPorch + 3.f}, 6.f), 0.f, 25.f);
        sketch.Light({x, 6.f, 0.f}, {kFloodlight.color, 18.f, 0.f, kFloodlight.intensity});
    }
}

void Bandstand(Sketch& sketch, Rect area) {
    constexpr int kSides = 8;
    const float radius = area.width / 2.f - 0.6f;
    const Vec3 middle(0, 0, area.Center().y);
    CityMesh& mesh = sketch.shell;
    // The pen keeps this setting, so the floor, the ceiling slab and the roof below all show eight
    // flat faces.
    mesh.pen.smooth = false;
    mesh.Use({Surface::Plaster, kOchre}).Cylinder(middle, radius, 1.f, kSides);
    const Outline posts = Ellipse(Vec2(radius - 0.25f), kSides);
    // Each post also carries the railing to the next one. The remainder closes the ring from the
    // last post to the first.
    for (size_t i = 0; i < posts.size(); ++i) {
        const Vec2 at = posts[i] + OnPlan(middle), next = posts[(i + 1) % posts.size()] + OnPlan(middle);
        mesh.Use(kWhitewash).Walls(Square(at, 0.2f), 1.f, 4.2f);
        sketch.cutouts.Use({Surface::Railing, kWhitewash}).Wall(at, next, 1.f, 1.9f, Vec2(1.f));
    }
    mesh.Use({Surface::Plain, kWhitewash, 0.f, 0.4f}).Cylinder(middle + kUp * 4.2f, radius + 0.3f, 0.3f, kSides);
    const auto scope = mesh.Push(middle + kUp * 4.5f);
    mesh.Use({Surface::Corrugated, Color::Hex(0x3c8c74)})
        .Lathe({{radius + 0.7f, 0.f}, {1.4f, 1.3f}, {0.2f, 2.6f}, {0.f, 3.8f}}, kSides);
    sketch.Post(OnPlan(middle), 0.1f, 4.f);
    // A square stands in for the octagon. At 1.7 radii wide its sides lie 0.85 radii from the
    // middle, a little inside the floor's edge, and its corners 1.2 radii, a little outside.
    sketch.Solid(Square(OnPlan(middle), 1.7f * radius), 0.f, 1.9f);
    sketch.Light(middle + kUp * 3.9f);
}

void FuelStation(Sketch& sketch, Rect area, const SitePlan& plan) {
    constexpr float kClearance = 5.2f, kFascia = 1.3f;
    // Asked for once and used three times, so the canopy and both faces of the totem carry the
    // same sign.
    const int name = sketch.NextSign(plan.name);
    const Color brand = plan.main ? kSignalRed : Color::Hex(0x14804a);
    CityMesh& mesh = sketch.shell;
    sketch.paint.Use({Slabs, Color::Hex(0xcfcac0)}).Floor(area, 0.02f, 12.f);

    // The middle lane, between the two islands, is where a towed car is set down.
    const Rect canopy = Centred(24.f, area.Center().y - 10.f, 15.f);
    mesh.Use({Surface::Plain, brand, 0.f, 0.3f}).Block(canopy, kClearance, kClearance + kFascia);
    mesh.Use({Slabs, kWhitewash, 0.f, 0.45f}).Ceiling(canopy, kClearance);
    sketch.detail.Use({Plain, Color::Hex(0xffe14a), 0.f, 0.5f})
        .Walls(Grown(canopy, 0.05f), kClearance - 0.1f, kClearance + 0.12f);
    mesh.Sign(name, {0, kClearance + 0.75f, canopy.y - 0.08f}, 8.4f);
    // The islands are 1.2 wide around x = -5.5 and 5.5, which leaves a middle lane 9.8 wide, from
    // -4.9 to 4.9. Widening the islands or moving them inwards takes room from the towed car.
    for (const float x : {-5.5f, 5.5f}) {
        const Rect island{x - 0.6f, canopy.Center().y - 4.f, 1.2f, 8.f};
        sketch.detail.Use(Color::Hex(0xf4c22c)).Block(island, 0.f, 0.2f);
        mesh.Use(kWhitewash).Walls(Square(island.Center(), 0.55f), 0.f, kClearance);
        for (const float z : {-2.4f, 2.4f}) {
            const Rect pump{x - 0.3f, island.Center().y + z - 0.55f, 0.6f, 1.1f};
            // The pump's face goes on the two sides towards the lanes. The other sides are drawn
            // by a second call in the plain brand colour, so no side is drawn twice.
            sketch.detail.Use({Surface::Pump, brand, 1.f, 0.2f}).Walls(pump, 0.2f, 2.1f, Sides::kLeft | Sides::kRight);
            sketch.detail.Use(brand).Block(pump, 0.2f, 2.1f, Sides::kBack | Sides::kFront | Sides::kTop);
        }
        // One box for the island, both pumps and the pillar. It is 0.2 smaller on each side than
        // the kerbed island, yet at 0.8 wide still covers the pumps, which are 0.6 wide.
        sketch.Solid(Grown(island, -0.2f), 0.f, 2.1f);
        sketch.Light({1.3f * x, kClearance - 0.2f, canopy.Center().y}, kFloodlight);
    }

    const Rect store = Centred(20.f, area.height - 6.f, 6.f);
    mesh.Use({Surface::ShopWindow, kWhitewash, 1.f, 0.15f}).Walls(store, 0.f, 3.1f, Sides::kBack, {4.f, 3.1f});
    mesh.Use({Surface::Plaster, kWhitewash}).Walls(store, 0.f, 3.1f, Sides::kWalls & ~Sides::kBack);
    mesh.Use({Plaster, brand}).Block(Grown(store, 0.2f), 3.1f, 4.3f, Sides::kAll);
    sketch.detail.Sign(sketch.NextSign("store"), {0, 3.7f, store.y - 0.25f}, 6.f);
    sketch.Solid(store, 0.f, 4.3f);

    // The totem stands across the street's line, to be read by drivers.
    const Vec2 totem(area.x + 2.f, 3.2f);

    // The panel hangs from 4.2 to 8 and has no collider; only its two legs can be hit.
    mesh.Use({Plain, brand, 0.f, 0.2f}).Block({totem.x - 0.3f, totem.y - 2.f, 0.6f, 4.f}, 4.2f, 8.f, Sides::kAll);
    for (const float z : {-1.4f, 1.4f}) {
        mesh.Use(kWhitewash).Walls(Square({totem.x, totem.y + z}, 0.35f), 0.f, 4.2f);
        sketch.Post({totem.x, totem.y + z}, 0.2f, 4.2f);
    }
    // Turned a quarter each way, so that the signs face along the street from both sides. They
    // stand 0.34 from the middle of a panel that is 0.3 thick on either side of it.
    for (const float turn : {90.f, -90.f}) {
        const auto scope = sketch.detail.Push({totem.x, 0, totem.y}, Euler(0, turn, 0));
        sketch.detail.Sign(name, {0, 7.2f, -0.34f}, 3.9f);
        for (const float y : {6.2f, 5.5f, 4.8f}) sketch.detail.Sign(sketch.NextSign("fuel"), {0, y, -0.34f}, 3.4f);
    }
}

void Market(Sketch& sketch, Rect area, const SitePlan& plan) {
    constexpr float kEaves = 9.f;
    CityMesh& mesh = sketch.shell;
    // The gate begins at z = 0.4 and the hall at 1.5, so the gate stands 1.1 proud of the hall's
    // front and its own layers are not hidden by it.
    const Rect hall = Grown(area, -1.5f), gate = Centred(13.f, 0.4f, 7.f);
    mesh.Use({Surface::ShopCounter, kOchre, 1.f, 0.15f}).Walls(hall, 0.f, 4.f, Sides::kWalls, {5.f, 4.f});
    mesh.Use({Surface::ColonialWindow, kOchre, 0.8f}).Walls(hall, 4.f, kEaves, Sides::kWalls, {5.f, 5.f});
    mesh.Use({Surface::RoofTiles, kTerracotta}).HipRoof(Grown(hall, 0.6f), kEaves, 6.f);
    mesh.Use(kWhitewash).Block(Grown(hall, 0.5f), kEaves - 0.5f, kEaves, Sides::kWalls | Sides::kBottom);
    mesh.Use({Surface::Plaster, kWhitewash, 0.f, kFloodlit}).Block(gate, 0.f, 12.f);
    // The front is stacked by depth: the ochre arch at 0.04 before the gate, the tiles and the
    // café at 0.08. Those two share a depth because they do not overlap: the café fills 0 to 3.8
    // and the tiles 3.8 to 7.8, both 7 wide. That leaves 0.6 of the ochre arch showing at the
    // sides and on top.
    Arch(mesh.Use({Surface::Plain, kOchre, 0.f, kFloodlit}), {0, 0, gate.y - 0.04f}, 8.2f, 8.4f);
    Arch(mesh.Use({Diamonds, Color::Hex(0x5c94c8), 0.f, kFloodlit}), {0, 3.8f, gate.y - 0.08f}, 7.f, 4.f);
    mesh.Use({Surface::Cafe, kWhitewash, 1.f, 0.15f})
        .Wall({-3.5f, gate.y - 0.08f}, {3.5f, gate.y - 0.08f}, 0.f, 3.8f, {3.5f, 3.8f});
    sketch.detail.Use({Plain, kOchre, 0.f, kFloodlit}).Block(Grown(gate, 0.3f), 11.6f, 12.1f, Sides::kAll);
    mesh.Sign(sketch.NextSign(plan.name), {0, 10.f, gate.y - 0.08f}, 11.5f);
    const Rect turret = Square(gate.Center(), 4.6f);
    mesh.Use({Surface::Clock, kOchre, 0.f, kFloodlit}).Walls(turret, 12.f, 16.6f, Sides::kWalls, Vec2(4.6f));
    mesh.Use({Surface::Corrugated, Color::Hex(0x3c8c74)}).HipRoof(Grown(turret, 0.4f), 16.6f, 4.5f);
    sketch.Solid(hall, 0.f, kEaves);
    sketch.Solid(gate, 0.f, 12.f);
}

/// The cross on the top of the hill, on a terrace.
void Cross(Sketch& sketch, Rect area) {
    const Vec2 middle = area.Center();
    for (const float x : {-14.f, 14.f}) sketch.Light({x, 4.f, 4.f}, {.halo = 0.f});
    // Three blocks, 16, 11 and 6 wide, with tops at 0.9, 2 and 3.1. They all reach down to -2, so
    // the terrace still meets the ground where the hill falls away under it. The cross starts at
    // 3, sunk 0.1 into the highest block.
    for (const float tier : {0.f, 1.f, 2.f}) {
        const Rect terrace = Square(middle, 16.f - 5.f * tier);
        sketch.shell.Use({Slabs, kSandstone}).Block(terrace, -2.f, 0.9f + 1.1f * tier);
        sketch.Solid(terrace, -2.f, 0.9f + 1.1f * tier);
    }
    LatinCross(sketch.shell.Use({Surface::Plaster, kWhitewash, 0.f, 0.8f}), {middle.x, 3.f, middle.y}, 27.f);
    sketch.Light({middle.x, 6.f, middle.y}, {kFloodlight.color, 26.f, 0.f, kFloodlight.intensity});
}

/// Something round and tall in the middle of its site, in bands of two finishes.
void BandedTower(Sketch& sketch, Vec2 middle, Vec2 radii, float height, int bands, const Finish& even,
                 const Finish& odd) {
    // The bands share the span from -2 to the height, so the foot is buried. For the lighthouse
    // that is 28 in 5 bands of 5.6 each. Every band starts with the radius at which the one below
    // ended, so the taper has no steps.
    for (int band = 0; band < bands; ++band) {
        const float from = float(band) / float(bands), to = float(band + 1) / float(bands);
        sketch.shell.Use(band % 2 ? odd : even).pen.uv = {0, 0, 4, 2};
        sketch.shell.Cone({middle.x, Lerp(-2.f, height, from), middle.y}, Lerp(radii.x, radii.y, from),
                          Lerp(radii.x, radii.y, to), (height + 2.f) / float(bands), 10, false);
    }
    // The collider keeps the radius of the foot all the way up, so it is wider than the tapered
    // top.
    sketch.Post(middle, radii.x, height);
}

void Lighthouse(Sketch& sketch, Rect area) {
    constexpr float kHeight = 26.f;
    BandedTower(sketch, area.Center(), {3.4f, 2.f}, kHeight, 5, {Surface::Plaster, kWhitewash, 0.f, 0.1f},
                {Plaster, kSignalRed, 0.f, 0.1f});
    // The gallery, the lamp room and the roof follow each other upwards from here at 0.5 and 2.9.
    // The light, at 1.7, is in the middle of the lamp room.
    const Vec3 top(0, kHeight, area.Center().y);
    sketch.shell.Use(kIronwork).Cylinder(top, 3.f, 0.5f, 10);
    sketch.shell.Use({Surface::Plain, Color::Hex(0xffedb0), 0.f, 1.f}).Cylinder(top + kUp * 0.5f, 1.5f, 2.4f, 8, false);
    sketch.shell.Use(kSignalRed).Cone(top + kUp * 2.9f, 2.1f, 0.f, 1.9f, 8);
    sketch.Light(top + kUp * 1.7f, {.range = 22.f, .halo = 14.f});
}

void WaterTower(Sketch& sketch, Rect area) {
    constexpr float kStem = 19.f, kRadius = 6.f;
    // With a single band only the even finish is used, so the odd one may stay empty. The stem's
    // top radius of 1.8 is also where the tank's profile begins.
    BandedTower(sketch, area.Center(), {2.f, 1.8f}, kStem, 1, {Surface::Plaster, kConcrete}, {});
    CityMesh& mesh = sketch.shell.Use({Plaster, kWhitewash});
    const auto scope = mesh.Push({0, kStem, area.Center().y});
    mesh.Lathe({{1.8f, 0.f}, {kRadius, 3.f}, {kRadius, 3.f}, {kRadius, 8.f}, {kRadius, 8.f}, {0.f, 9.5f}}, 12);
    const int name = sketch.NextSign("town");
    // The four turns are applied within the push above, so 5.5 counts from the top of the stem. It
    // is the middle of the tank's straight part, which runs from 3 to 8.
    OnFourSides(mesh, {}, [&] { mesh.Sign(name, {0, 5.5f, -kRadius - 0.05f}, 9.f); });
}

void Pitch(Sketch& sketch, Rect area) {
    constexpr int kStripes = 10;
    const Rect field = Grown(area, -3.f);
    CityMesh& paint = sketch.paint;
    for (int i = 0; i < kStripes; ++i)
        paint.Use({Surface::Soil, kLawn.Shaded(i % 2 ? 0.86f : 1.08f)})
            .Floor({field.x + field.width * float(i) / kStripes, field.y, field.width / kStripes, field.height}, 0.02f);
    const auto chalk = [&](Rect box) {
        for (const float x : {box.x, box.Max().x}) paint.Use(kWhite).Floor({x - 0.1f, box.y, 0.2f, box.height}, 0.05f);
        for (const float z : {box.y, box.Max().y}) paint.Floor({box.x, z - 0.1f, box.width, 0.2f}, 0.05f);
    };
    const float middle = field.Center().y;
    // One half is drawn and mirrored. The inner edge of the half field, at x = 0, becomes the
    // halfway line.
    paint.Mirrored([&] {
        chalk({0.f, field.y, field.width / 2.f, field.height});
        chalk({field.Max().x - 11.f, middle - 12.f, 11.f, 24.f});
    });
    sketch.detail.Use(kWhite).Mirrored([&] {
        const Vec3 left(field.Max().x, 0, middle - 3.6f), right(field.Max().x, 0, middle + 3.6f), bar(0, 2.4f, 0);
        for (const auto& [from, to] : {std::pair(left, left + bar), {left + bar, right + bar}, {right, right + bar}})
            sketch.detail.Beam(from, to, 0.14f);
    });
    for (const Vec2 corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
        sketch.shell.Use(kConcrete).Cone({corner.x, 0, corner.y}, 0.3f, 0.15f, 15.f, 4, false);
        sketch.shell.Use({Surface::Plain, kWhitewash, 0.f, 1.f}).Box({corner.x, 15.f, corner.y}, {2.2f, 1.2f, 0.5f});
        sketch.Light({corner.x, 14.5f, corner.y}, {kFloodlight.color, 42.f, 5.f, kFloodlight.intensity});
        sketch.Post(corner, 0.3f, 15.f);
    }
}

/// Down the side of a pier to a little above the water, for swimmers to climb out by: the lowest step is within reach
/// of a swimmer's arms, and below it the side drops straight into the sea.
void PierSteps(Sketch& sketch, Rect flight, float deck, float waterline) {
    // Only the corner of the flight and its extent along the pier are used. The steps go out
    // towards +x, and their number, not the width of the flight, decides how far.
    constexpr float kRise = 0.22f, kTread = 0.32f, kLowestAboveWater = 0.55f;
    // The first step is one rise below the deck. With the deck at 0.03 and the water at -1.5, tops
    // must stay above -0.95: the fourth is at -0.85, the fifth would be at -1.07, so four are
    // built. If the water is too close below the deck, there are none.
    for (int step = 1; deck - kRise * float(step) > waterline + kLowestAboveWater; ++step) {
        const float top = deck - kRise * float(step);
        const Rect tread{flight.x + kTread * float(step - 1), flight.y, kTread, flight.height};
        sketch.shell.Use({Surface::Planks, Color::Hex(0xc49a68)}).Block(tread, top - 0.08f, top);
        sketch.shell.Use(kTimber.Shaded(0.7f)).Walls(Grown(tread, -0.1f), waterline - 2.5f, top - 0.08f);
        // Solid from well below the water up to the tread, so a swimmer meets a wall and cannot
        // get in under the steps.
        sketch.Solid(tread, waterline - 2.5f, top);
    }
}

/// A boardwalk on piles, from the promenade out to a shelter over the water, with steps down into the deep water off
/// its side.
void Pier(Sketch& sketch, Rect area, const SitePlan& plan) {
    constexpr float kDeck = 0.03f, kBed = -2.5f, kRail = 1.1f, kSpan = 6.f, kEaves = 4.2f;
    constexpr float kStepsFrom = 48.f, kStepsWidth = 2.4f;  ///< along the pier
    constexpr Color kBoards = Color::Hex(0xc49a68), kTeal = Color::Hex(0x2a9a9c);
    CityMesh& mesh = sketch.shell;
    mesh.Use({Surface::Planks, kBoards}).Floor(area, kDeck);
    mesh.Use(kWhitewash).Walls(area, -0.35f, kDeck);
    sketch.Deck(area, kBed, kDeck);

    const Rect rails = Grown(area, -0.15f);
    // The gap in the right railing runs from 48.15 to 50.55. The railing's mesh, its colliders and
    // the steps all take their place from these two values, so the opening stays the same for all
    // three. The site must be deeper than 50.7, or the run behind the gap would have no length
    // left.
    const float gapFrom = rails.y + kStepsFrom, gapTo = gapFrom + kStepsWidth;
    const auto railing = [&](Rect along, int sides) {
        sketch.cutouts.Use({Surface::Railing, kWhitewash}).Walls(along, kDeck, kRail, sides, Vec2(1.3f));
    };
    // The near end has no railing, since that is where the pier is entered.
    railing(rails, MeshBuilder::kLeft | MeshBuilder::kFront);
    railing({rails.x, rails.y, rails.width, gapFrom - rails.y}, MeshBuilder::kRight);
    railing({rails.x, gapTo, rails.width, rails.Max().y - gapTo}, MeshBuilder::kRight);
    sketch.Solid(Centred(area.width, area.height - 0.3f, 0.3f), 0.f, kRail);
    const Rect shelter = Centred(rails.width, area.height - 10.f, 9.f);
    for (const float x : {rails.x, rails.Max().x}) {
        // An exact comparison of floats is right here, because the loop copies this very value
        // from the rails. The left side gets one long collider, the right side two, which leave
        // the gap open.
        if (x == rails.x) {
            sketch.Solid({x - 0.15f, 0.f, 0.3f, area.height}, 0.f, kRail);
        } else {
            sketch.Solid({x - 0.15f, 0.f, 0.3f, gapFrom}, 0.f, kRail);
            sketch.Solid({x - 0.15f, gapTo, 0.3f, area.height - gapTo}, 0.f, kRail);
        }
        for (float z = kSpan; z <= area.height; z += kSpan)
            mesh.Use(kTimber.Shaded(0.7f)).Walls(Square({x, z - 0.3f}, 0.4f), kBed, -0.35f);
        for (float z = 2.f * kSpan; z < shelter.y; z += 2.f * kSpan) GardenLamp(sketch, {x, z});
        for (const float z : {0.2f, shelter.y, shelter.Max().y})
            mesh.Use({Surface::Plain, kWhitewash, 0.f, kFloodlit}).Walls(Square({x, z}, 0.4f), 0.f, kEaves);
    }
    // The sea level is a height in the world, while the deck is measured from the site's own
    // origin, so it has to be converted before the two can be compared.
    const float waterline = sketch.ToLocal({0.f, sketch.layout.land().seaLevel, 0.f}).y;
    PierSteps(sketch, {area.Max().x, gapFrom, 0.f, kStepsWidth}, kDeck, waterline);
    mesh.Use({Surface::Corrugated, kTeal}).HipRoof(Grown(shelter, 0.9f), kEaves, 2.4f);
    mesh.Use({Planks, kWhitewash, 0.f, 0.4f}).Ceiling(Grown(shelter, 0.9f), kEaves);
    sketch.Light({0, kEaves - 0.3f, shelter.Center().y});

    mesh.Use({Surface::Plain, kWhitewash, 0.f, kFloodlit})
        .Block(Centred(area.width + 0.6f, 0.f, 0.4f), kEaves, kEaves + 1.4f, Sides::kAll);
    mesh.Sign(sketch.NextSign(plan.name), {0, kEaves + 0.7f, -0.04f}, 6.8f);
}

/// A car workshop: a shed with one bay open onto its forecourt, where the entrance waits.
void Workshop(Sketch& sketch, Rect area, const SitePlan& plan) {
    constexpr float kEaves = 7.5f, kDoorWidth = 7.f, kDoorHeight = 4.6f;
    constexpr Color kCladding = Color::Hex(0xe9e7e1), kBrand = Color::Hex(0x1f4f96), kInside = Color::Hex(0x9aa1aa);
    CityMesh& mesh = sketch.shell;
    sketch.paint.Use({Slabs, Color::Hex(0xc4c2bc)}).Floor(area, 0.02f, 6.f);
    const Rect shed = Centred(area.width - 6.f, 9.f, area.height - 9.5f);
    // The front is left out here and put together below from doors, lintel and brand band, since
    // one plain wall would close the bay.
    mesh.Use({Surface::Corrugated, kCladding}).Walls(shed, 0.f, kEaves, Sides::kWalls & ~Sides::kBack, Vec2(4.f));
    // The front: shut roller doors either side of the open one, under a band in the brand's colour.
    const float front = shed.y;
    // A wall faces to one side only, and the order of its two ends decides which. Taking the
    // smaller x first makes both halves run from left to right and so face the street; without it
    // the left one would face into the shed.
    for (const float side : {-1.f, 1.f}) {
        const float inner = side * kDoorWidth / 2.f, outer = side * shed.width / 2.f;
        mesh.Use({Surface::RollerDoor, kCladding, 0.f, 0.1f})
            .Wall({std::min(inner, outer), front}, {std::max(inner, outer), front}, 0.f, kDoorHeight,
                  {5.f, kDoorHeight});
    }
    mesh.Use({Plain, kCladding})
        .Wall({-kDoorWidth / 2.f, front}, {kDoorWidth / 2.f, front}, kDoorHeight, kEaves - 1.8f);
    mesh.Use({Plain, kBrand, 0.f, 0.3f})
        .Wall({shed.x, front - 0.02f}, {shed.Max().x, front - 0.02f}, kEaves - 1.8f, kEaves);
    mesh.Sign(sketch.NextSign(plan.name), {0.f, kEaves - 0.9f, front - 0.06f}, 12.f);
    // Through the open door: a lit floor and the back of the bay.
    const Rect bay = Centred(kDoorWidth, front, 4.f);
    sketch.detail.Use({Plain, kInside.Shaded(1.6f), 0.f, 0.6f}).Floor(bay, 0.03f);
    const float back = bay.Max().y, half = kDoorWidth / 2.f;
    CityMesh& inside = sketch.detail.Use({Plain, kInside, 0.f, 0.5f});
    inside.Wall({-half, back}, {half, back}, 0.f, kDoorHeight);
    // Here the ends are ordered so that the walls face into the bay: the left one runs inwards and
    // the right one back out.
    inside.Wall({-half, front}, {-half, back}, 0.f, kDoorHeight);
    inside.Wall({half, back}, {half, front}, 0.f, kDoorHeight);
    sketch.detail.Use({Plain, Color::Hex(0xfff3d8), 0.f, 1.f}).Ceiling(Grown(bay, -0.2f), kDoorHeight - 0.05f);
    mesh.Use({Surface::Corrugated, Color::Hex(0x8d939b)}).HipRoof(Grown(shed, 0.4f), kEaves, 1.6f);
    sketch.detail.Use({Plain, Color::Hex(0xf2c230)}).Floor(Centred(kDoorWidth, 1.5f, 0.25f), 0.04f);
    for (const float x : {-kDoorWidth / 2.f - 0.6f, kDoorWidth / 2.f + 0.6f}) {
        sketch.detail.Use({Plain, Color::Hex(0xf2c230)}).Block(Square({x, front - 0.4f}, 0.4f), 0.f, 1.1f);
        sketch.Post({x, front - 0.4f}, 0.2f, 1.1f);
    }
    // Two stacks of tyres by the wall.
    for (const float x : {shed.x + 1.2f, shed.x + 2.1f}) {
        // Each tyre is 0.2 high and 0.22 above the last, which leaves a thin gap between them.
        // Four end at 0.86, just under the top of the collider.
        for (int tyre = 0; tyre < 4; ++tyre)
            sketch.detail.Use(Color::Hex(0x1f2124)).Cylinder({x, 0.22f * float(tyre), front - 1.f}, 0.35f, 0.2f, 10);
        sketch.Post({x, front - 1.f}, 0.35f, 0.9f);
    }
    // Three boxes leave the bay free, so a car can drive in: one on either side of the door over
    // the full depth, and one behind it that starts 4 in. A shed 20 wide has side boxes of 6.5,
    // from -10 to -3.5 and from 3.5 to 10. The 4 must match the depth of the bay drawn above.
    sketch.Solid({shed.x, shed.y, (shed.width - kDoorWidth) / 2.f, shed.height}, 0.f, kEaves);
    sketch.Solid({kDoorWidth / 2.f, shed.y, (shed.width - kDoorWidth) / 2.f, shed.height}, 0.f, kEaves);
    sketch.Solid({-kDoorWidth / 2.f, shed.y + 4.f, kDoorWidth, shed.height - 4.f}, 0.f, kEaves);
    sketch.Light({0.f, kDoorHeight + 0.4f, front - 0.6f}, kFloodlight);
    sketch.Light({0.f, kDoorHeight - 0.3f, front + 2.f}, {.range = 8.f, .halo = 0.f});
}

/// A car wash: a canopy over one bay with its brush arch, and a small office.
void CarWash(Sketch& sketch, Rect area, const SitePlan& plan) {
    constexpr float kClearance = 4.6f, kFascia = 1.1f;
    constexpr Color kBrand = Color::Hex(0x12a4d9), kBrush = Color::Hex(0x2f7fe0), kWet = Color::Hex(0x8e969e);
    CityMesh& mesh = sketch.shell;
    sketch.paint.Use({Slabs, Color::Hex(0xd4d2cc)}).Floor(area, 0.02f, 6.f);
    const Rect canopy = Centred(9.f, 5.f, 13.f);
    sketch.paint.Use({Plain, kWet, 0.f, 0.f}).Floor(Grown(canopy, -0.6f), 0.03f);
    sketch.paint.Use({Plain, Color::Hex(0x3a3e44)}).Floor(Centred(0.5f, canopy.Center().y - 3.f, 6.f), 0.04f);
    mesh.Use({Plain, kBrand, 0.f, 0.35f}).Block(canopy, kClearance, kClearance + kFascia);
    mesh.Use({Slabs, kWhitewash, 0.f, 0.45f}).Ceiling(canopy, kClearance);
    mesh.Sign(sketch.NextSign(plan.name), {0.f, kClearance + 0.55f, canopy.y - 0.08f}, 8.4f);
    for (const Vec2 corner :
         {canopy.Min(), canopy.Max(), Vec2(canopy.x, canopy.Max().y), Vec2(canopy.Max().x, canopy.y)}) {
        mesh.Use(kWhitewash).Walls(Square(corner, 0.4f), 0.f, kClearance);
        sketch.Post(corner, 0.2f, kClearance);
    }
    // The brush arch, at the back of the bay.
    const float archZ = canopy.Max().y - 3.f;
    sketch.detail.Use(Color::Hex(0x9aa1aa)).Block(Centred(7.6f, archZ - 0.2f, 0.4f), 3.6f, 3.9f, Sides::kAll);
    // The brushes stand at 0.72 of the uprights' distance, about 2.6 from the middle, which leaves
    // some 4.1 between them. Only the uprights get colliders, so a car can push into the brushes
    // but not through the arch's legs.
    for (const float x : {-3.6f, 3.6f}) {
        sketch.detail.Use(Color::Hex(0x9aa1aa)).Block(Square({x, archZ}, 0.35f), 0.f, 3.9f, Sides::kAll);
        sketch.detail.Use({Plain, kBrush, 0.f, 0.1f}).Cylinder({x * 0.72f, 0.1f, archZ}, 0.55f, 3.3f, 12);
        sketch.Post({x, archZ}, 0.3f, 3.9f);
    }
    // Placed from the canopy, not from the site, so it reaches to x = 12.5 whatever the site's
    // width. A site narrower than 25 would have it stand over the edge.
    const Rect office = {canopy.Max().x + 2.f, area.height - 8.f, 6.f, 6.f};
    mesh.Use({Surface::ShopWindow, kWhitewash, 1.f, 0.15f}).Walls(office, 0.f, 3.2f, Sides::kBack, {3.f, 3.2f});
    mesh.Use({Surface::Plaster, kWhitewash}).Walls(office, 0.f, 3.2f, Sides::kWalls & ~Sides::kBack);
    mesh.Use({Plaster, kBrand}).Block(Grown(office, 0.2f), 3.2f, 3.8f, Sides::kAll);
    sketch.Solid(office, 0.f, 3.8f);
    for (const float x : {-2.f, 2.f}) sketch.Light({x, kClearance - 0.2f, canopy.Center().y}, kFloodlight);
}

/// Kept free for a business that has not opened yet.
void Plot(Sketch& sketch, Rect area) {
    sketch.paint.Use({Surface::Soil, Color::Hex(0xb89468)}).Floor(area, 0.02f, 7.f);
    // A hoarding hides the backs of the block.
    const Rect hoarding = Grown(area, -0.3f);
    // Only the far side is drawn, and the thin collider below follows that same line. The plot
    // stays open to the street.
    sketch.cutouts.Use({Surface::Corrugated, Color::Hex(0x4c8cb4)}).Walls(hoarding, 0.f, 2.4f, Sides::kFront);
    sketch.Solid(Centred(hoarding.width, hoarding.Max().y, 0.3f), 0.f, 2.4f);
    const Rect board{area.x + 1.5f, 1.f, 5.4f, 0.15f};
    sketch.detail.Use({Surface::Planks, kTimber}).Block(board, 0.f, 2.3f);
    sketch.detail.Sign(sketch.NextSign("plot"), {board.Center().x, 1.7f, board.y - 0.03f}, 5.f);
    sketch.Solid(board, 0.f, 2.3f);
    const Rect bricks = Square({area.Max().x - 3.f, area.height - 3.f}, 2.4f);
    sketch.detail.Use({Surface::Brick, kTerracotta}).Block(bricks, 0.f, 1.3f);
    sketch.Solid(bricks, 0.f, 1.3f);
}

/// The obelisk in the middle of a roundabout, in a fountain.
void Monument(Sketch& sketch) {
    // Drawn around the origin, which is the middle of the roundabout, so unlike the sites it
    // reaches out to both sides in z as well as in x.
    CityMesh& mesh = sketch.shell;
    // The basin's profile from the outside in: up to 0.8, over a rim 0.6 wide and down to 0.5
    // inside. The water, an almost flat cone, lies at 0.55, just above the inner edge.
    mesh.Use({Surface::Plaster, kSandstone})
        .Lathe({{7.f, 0.f}, {7.f, 0.8f}, {7.f, 0.8f}, {6.4f, 0.8f}, {6.4f, 0.8f}, {6.4f, 0.5f}}, 16);
    mesh.Use({Surface::Plain, Color::Hex(0x4cc0d4), 0.f, 0.35f}).Cone({0, 0.55f, 0}, 6.4f, 0.f, 0.01f, 16, false);
    mesh.Use({Slabs, kSandstone, 0.f, kFloodlit}).Block(Square({}, 4.6f), 0.f, 3.f);
    const int name = sketch.NextSign("town");
    OnFourSides(mesh, {}, [&] { mesh.Sign(name, {0, 2.f, -2.34f}, 4.2f); });
    mesh.pen.smooth = false;
    // A lathe of four sides has its corners where the pedestal has its sides, so the obelisk is
    // turned by 45 degrees to line up. The signs are drawn before this push and are not turned
    // with it.
    const auto scope = mesh.Push(kZero, Euler(0, 45, 0));
    mesh.Use({Plaster, kWhitewash, 0.f, 0.45f}).Lathe({{2.2f, 3.f}, {1.2f, 29.f}, {0.f, 32.f}}, 4);
    // A square 11 wide stands in for the round basin, which is 14 across: its sides are inside the
    // rim and its corners 0.8 outside. The second box gives the obelisk the pedestal's width up to
    // 29, where the tip begins.
    sketch.Solid(Square({}, 11.f), 0.f, 0.8f);
    sketch.Solid(Square({}, 4.6f), 0.f, 29.f);
    sketch.Light({0, 6.f, 0}, {kFloodlight.color, 28.f, 0.f, kFloodlight.intensity});
}

/// The energy company's walled yard: offices at the back, a shed for its trucks, a gate on the street.
void EnergyYard(Sketch& sketch, Rect area) {
    constexpr Color kBrand = Color::Hex(0xf07c12), kInk = Color::Hex(0x143a78);
    constexpr float kWall = 2.2f, kGate = 9.f, kOffices = 7.2f, kShed = 4.6f;
    CityMesh& mesh = sketch.shell;
    sketch.paint.Use({Slabs, Color::Hex(0xc9c4b8)}).Floor(area, 0.02f, 6.f);
    // Bays painted on the yard's floor.
    for (const float x : {2.5f, 9.f, 15.5f})
        sketch.paint.Use(Color::Hex(0xf4efe2)).Floor({x - 0.06f, 16.5f, 0.12f, 9.f}, 0.03f);

    // The wall, with the gate in the middle of its front.
    const float half = area.width / 2.f, back = area.Max().y;
    // A run of wall, its stripe and its collider together. The stripe is 0.02 larger all round so
    // that it shows in front of the plaster.
    const auto wall = [&](Rect run) {
        mesh.Use({Plaster, kWhitewash}).Block(run, 0.f, kWall, Sides::kWalls | Sides::kTop);
        mesh.Use({Plain, kBrand}).Block(Grown(run, 0.02f), kWall - 0.25f, kWall - 0.05f, Sides::kWalls);
        sketch.Solid(run, 0.f, kWall);
    };
    // The runs meet at the corners without overlapping: the side walls start behind the front
    // ones, and the back wall fits between the sides. In a yard 40 wide the front runs from -20 to
    // -4.5 and from 4.5 to 20, with the gate's 9 free between them.
    wall({-half, 0.f, half - kGate / 2.f, 0.3f});
    wall({kGate / 2.f, 0.f, half - kGate / 2.f, 0.3f});
    wall({-half, 0.3f, 0.3f, back - 0.3f});
    wall({half - 0.3f, 0.3f, 0.3f, back - 0.3f});
    wall({-half + 0.3f, back - 0.3f, area.width - 0.6f, 0.3f});

    // Gate posts and the company's arch over the way in.
    for (const float x : {-kGate / 2.f - 0.3f, kGate / 2.f}) {
        const Rect post{x, -0.05f, 0.3f, 0.4f};
        mesh.Use({Plain, kInk}).Block(post, 0.f, 5.6f, Sides::kWalls | Sides::kTop);
        sketch.Solid(post, 0.f, 5.6f);
    }
    const Rect beam{-kGate / 2.f - 0.3f, -0.05f, kGate + 0.6f, 0.4f};
    mesh.Use({Plain, kBrand, 0.f, 0.25f}).Block(beam, 4.7f, 5.6f, Sides::kAll);
    mesh.Sign(sketch.NextSign("NRV Energia"), {0, 5.15f, beam.y - 0.03f}, 7.6f);
    // The sliding gate, drawn back behind the left wall.
    sketch.cutouts.Use({Surface::Railing, Color::Hex(0x8a9096)})
        .Walls({-half + 0.5f, 0.35f, kGate, 0.05f}, 0.f, 1.9f, Sides::kBack, Vec2(1.3f));

    // Offices: two floors along the back wall, the sign over their door.
    const Rect offices{-half + 0.6f, back - 9.4f, 17.f, 8.8f};
    // The offices are a fixed 17 wide, from the left wall, while the shed fills the right half
    // from x = 0.8. They stay clear of each other only if the yard is wider than 33.6.
    mesh.Use({Surface::OfficeBay, kWhitewash, 1.f, 0.2f}).Walls(offices, 0.f, kOffices, Sides::kBack, {3.4f, 3.6f});
    mesh.Use({Plaster, kWhitewash}).Walls(offices, 0.f, kOffices, Sides::kWalls & ~Sides::kBack);
    mesh.Use({Plaster, kBrand}).Block(Grown(offices, 0.25f), kOffices, kOffices + 1.1f, Sides::kAll);
    mesh.Use({Plain, kInk}).Block(Grown(offices, 0.26f), kOffices - 0.2f, kOffices, Sides::kWalls);
    sketch.detail.Sign(sketch.NextSign("NRV Energia"), {offices.Center().x, kOffices + 0.55f, offices.y - 0.3f}, 8.f);
    sketch.Solid(offices, 0.f, kOffices + 1.1f);
    sketch.Light({offices.Center().x, kOffices - 0.6f, offices.y - 1.2f}, kFloodlight);

    // The trucks' shed, open to the yard.
    const Rect shed{0.8f, back - 12.f, half - 1.4f, 11.4f};
    // Six posts carry the roof, and they alone have colliders, so trucks can drive in between
    // them.
    for (const float x : {shed.x + 0.2f, shed.Center().x, shed.Max().x - 0.2f})
        for (const float z : {shed.y + 0.2f, shed.Max().y - 0.2f}) {
            mesh.Use({Plain, kInk}).Walls(Square({x, z}, 0.25f), 0.f, kShed);
            sketch.Post({x, z}, 0.15f, kShed);
        }
    mesh.Use({Surface::Corrugated, Color::Hex(0xd9dcd8)}).GableRoof(Grown(shed, 0.5f), kShed, 0.9f);
    mesh.Use({Corrugated, Color::Hex(0xb8bcb8)}).Ceiling(Grown(shed, 0.5f), kShed);
    mesh.Use({Plain, kBrand, 0.f, 0.2f})
        .Block({shed.x - 0.5f, shed.y - 0.55f, shed.width + 1.f, 0.1f}, kShed - 0.6f, kShed, Sides::kAll);
    sketch.Light({shed.Center().x, kShed - 0.4f, shed.Center().y}, kFloodlight);

    // Cable drums and a spare pole by the wall.
    for (const float x : {-half + 1.6f, -half + 3.4f}) {
        sketch.detail.Use({Planks, kTimber}).Cylinder({x, 0.f, 4.f}, 0.7f, 1.2f, 10);
        sketch.Solid(Square({x, 4.f}, 1.3f), 0.f, 1.3f);
    }
    sketch.detail.Use({Surface::Plaster, kConcrete}).Box({-half + 1.f, 0.25f, 9.5f}, {0.4f, 0.4f, 6.f});
}

void DrawSite(Sketch& sketch, const Site& site) {
    // Centred on x = 0 and starting at z = 0, the frame the routines above count on: the left edge
    // is at minus half the width and the back at the full depth.
    const Rect area = Centred(site.footprint.width, 0.f, site.footprint.depth);
    // There is no default, so a new kind of site needs its own case here, or it stands empty.
    switch (site.plan->kind) {
        case SiteKind::Church: Church(sketch, area); break;
        case SiteKind::Bandstand: Bandstand(sketch, area); break;
        case SiteKind::FuelStation: FuelStation(sketch, area, *site.plan); break;
        case SiteKind::Market: Market(sketch, area, *site.plan); break;
        case SiteKind::Cross: Cross(sketch, area); break;
        case SiteKind::WaterTower: WaterTower(sketch, area); break;
        case SiteKind::Lighthouse: Lighthouse(sketch, area); break;
        case SiteKind::Pitch: Pitch(sketch, area); break;
        case SiteKind::Chimney:
            BandedTower(sketch, area.Center(), {2.8f, 1.4f}, 46.f, 7, {Surface::Brick, kTerracotta},
                        {Brick, kTerracotta.Shaded(0.8f)});
            break;
        case SiteKind::Pier: Pier(sketch, area, *site.plan); break;
        case SiteKind::Workshop: Workshop(sketch, area, *site.plan); break;
        case SiteKind::CarWash: CarWash(sketch, area, *site.plan); break;
        case SiteKind::Plot:
            // A plot is told apart by its name: one particular name gets the walled yard, any
            // other the vacant lot. Renaming that plot in the plan without the constant would turn
            // it back into a lot.
            site.plan->name == kEnergyCompanyPlot ? EnergyYard(sketch, area) : Plot(sketch, area);
            break;
        // Deliberately draws nothing, though the site is still added to the scenery like the
        // others.
        case SiteKind::Nook: break;
    }
}

}  // namespace

void RaiseLandmarks(Scenery& scenery) {
    // The capture refers to the element in the layout's list, not to a variable of this loop. The
    // list must therefore stay where it is for as long as the callback may still be run.
    for (const Site& site : scenery.layout.sites)
        scenery.Add(scenery.layout.PoseOf(site.footprint), [&site](Sketch& sketch) { DrawSite(sketch, site); });
    // A roundabout has no footprint to take a pose from, so it is placed by its position and a
    // fixed direction.
    for (const Junction& junction : scenery.layout.streets.junctions)
        if (junction.roundabout) scenery.Add(junction.position, {0, -1}, Monument);
}

}  // namespace content::city
