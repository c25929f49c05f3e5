/*
 * Raises one building on every lot of the layout. RaiseBuildings adds a sketch per lot, and an
 * Architect made for that sketch picks the method for the lot's kind, which puts the building
 * together from shared pieces such as foundations, roofs and shopfronts. Walls and roofs go mostly
 * to the shell mesh, trim to the detail mesh, railings and leaves to the cutouts, and Solid marks
 * what can be bumped into. A finish set with Use holds for later shapes on that mesh until the
 * next Use. Random draws are taken in sequence, so adding or removing one changes the later
 * choices of the same sketch.
 */
#include "content/city/scenery/Town.h"

// Every building is drawn from the middle of its front, at the height of the pavement, with z running into its lot.
namespace content::city {

using namespace engine;
using namespace art;
using namespace art::city;

namespace {

using enum Surface;
using Sides = MeshBuilder::Sides;

constexpr float kStorey = 3.2f;
// The ground floor is 3.1 + 1.3 = 4.4 m high, and upper storeys start from there in shops, towers
// and flats.
constexpr float kShopHeight = 3.1f, kFascia = 1.3f, kGroundFloor = kShopHeight + kFascia;
// Below the pavement, so that the solid still reaches the ground where the land falls away.
constexpr float kFoundation = -3.5f;
// Depth runs along positive z, so the street lies on the negative side, which is the box's back.
constexpr int kStreetSide = Sides::kBack;
constexpr int kLedge = Sides::kAll & ~Sides::kFront;  ///< a box that stands out from the front wall
constexpr float kHomesLit = 0.45f, kOfficesLit = 0.35f;

constexpr Color kRoofFelt = Color::Hex(0x9a958c), kBrickRed = Color::Hex(0xcf7a4c), kTankBlue = Color::Hex(0x2f78c4);
constexpr std::uint32_t kAccents[] = {0xd5392c, 0x1f8a5c, 0x2468b4, 0xf0a020, 0x1fa0a8, 0x8c3058};
constexpr std::uint32_t kGates[] = {0x5a3a26, 0x2c4a3c, 0xe8e4da, 0x3a3e44, 0x8c3a2a};

// Lives for one lot and holds references to its sketch and lot, so it is made and used inside the
// sketch's callback.
class Architect {
public:
    // Wall colours are taken in turn from the district's list, while the accent is drawn at
    // random. Land at exactly height 0 under the middle of the lot counts as level. The street
    // side is always open, and a flank only where the lot says so.
    Architect(Sketch& sketch, const Lot& lot)
        : sketch_(sketch),
          shell_(sketch_.shell),
          detail_(sketch_.detail),
          random_(sketch_.random),
          lot_(lot),
          area_(Centred(lot.footprint.width, 0.f, lot.footprint.depth)),
          color_(lot.district->walls[size_t(sketch.InTurn("walls", int(lot.district->walls.size())))]),
          accent_(Color::Hex(random_.Pick(kAccents))),
          sloped_(sketch.layout.land().HeightAt(lot.footprint.Middle()) != 0.f),
          open_(kStreetSide | (lot.openLeft ? Sides::kLeft : 0) | (lot.openRight ? Sides::kRight : 0)) {}

    // A lot of kind None is left empty.
    void Build() {
        switch (lot_.kind) {
            case BuildingKind::Tower: return Tower();
            case BuildingKind::Flats: return Flats();
            case BuildingKind::Shop: return Shop();
            case BuildingKind::Colonial: return Colonial();
            case BuildingKind::House: return House();
            case BuildingKind::Stack: return Stack();
            case BuildingKind::Warehouse: return Warehouse();
            case BuildingKind::Yard: return Yard();
            case BuildingKind::Cottage: return Cottage();
            case BuildingKind::None: return;
        }
    }

private:
    // Height of upper storeys alone: 3 give 9.6 m, without the taller ground floor.
    float Storeys(int count) const { return kStorey * float(count); }
    // Draws a new shade on each call, so two roofs of one building can differ.
    Color RoofColor() { return Lerp(kTerracotta, Color::Hex(0x9c5236), random_.Value()); }

    /// Makes the building solid and, on a slope, carries it down to the ground.
    void Found(Rect area, float top) {
        // The solid goes down to the foundation on every lot; the visible brick base is drawn only
        // on a slope.
        sketch_.Solid(area, kFoundation, top);
        if (sloped_) shell_.Use({Surface::Brick, kConcrete}).Walls(area, kFoundation, 0.f);
    }

    void FlatRoof(Rect area, float height) {
        shell_.Use({Surface::Soil, kRoofFelt.Shaded(random_.Range(0.8f, 1.15f))}).Floor(area, height);
    }

    void TiledRoof(Rect walls, float eaves, float overhang) {
        const Rect roof = Grown(walls, overhang);
        // The rise follows the shorter side, overhang included: a roof of 12 by 10 m is 2.4 m
        // high.
        shell_.Use({Surface::RoofTiles, RoofColor()}).HipRoof(roof, eaves, 0.24f * std::min(roof.width, roof.height));
        // A thin slab under the tiles closes the overhang from below. Its top is left out because
        // the roof covers it.
        detail_.Use(kWhitewash).Block(roof, eaves - 0.16f, eaves, Sides::kWalls | Sides::kBottom);
    }

    void Cornice(Rect walls, float top, float height, Color color) {
        // Ends 4 cm above the wall, so that its edge isn't level with the roof. The flanks are
        // drawn even on closed sides, because the band stands 0.18 m out from the wall.
        detail_.Use(color).Block(Grown(walls, 0.18f), top - height, top + 0.04f,
                                 open_ | Sides::kLeft | Sides::kRight | Sides::kBottom);
    }

    void WaterTank(Vec3 at) {
        // The lid below has no Use of its own and takes the blue set here.
        detail_.Use(kTankBlue).Cone(at, 0.6f, 0.75f, 0.9f, 6, false);
        detail_.Cone(at + kUp * 0.9f, 0.8f, 0.f, 0.25f, 6, false);
    }

    void Awning(float left, float right, float height) {
        // The cloth falls 0.65 m over the 1.5 m it reaches out, and the hem hangs another 0.25 m
        // straight down.
        const Vec3 out(0, -0.65f, -1.5f), hem(0, -0.25f, 0), a(left, height, 0), b(right, height, 0);
        CityMesh& mesh = sketch_.cutouts.Use({random_.Chance(0.6f) ? Surface::Stripes : Surface::Plain, accent_});
        // The pattern repeats a whole number of times, so it isn't cut off at the end: 6.6 m / 2.4
        // is 2.75, which rounds to 3.
        mesh.pen.uv = {0, 0, std::round((right - left) / 2.4f), 1};
        mesh.Quad(a + out, a, b, b + out);
        mesh.Quad(a + out + hem, a + out, b + out, b + out + hem);
        // Keeps the camera from ending up behind it.
        sketch_.Solid({left, out.z, right - left, -out.z}, height + out.y, height);
    }

    /// Stands out from the wall, to be read from down the street.
    void BladeSign(int name, Vec3 at) {
        // Drawn once for each direction of the street, so that the name isn't mirrored from
        // either. The scope ends with each pass, and the second turn starts afresh.
        for (const float turn : {90.f, -90.f}) {
            const auto scope = detail_.Push(at, Euler(0, turn, 0));
            detail_.Sign(name, kZero, 2.8f);
        }
    }

    void PavementTable(Vec2 at) {
        // Serves for the table as well as its two seats, with only side and height changed.
        const auto stool = [&](Vec2 middle, float side, float height) {
            detail_.Use(accent_).Block(Square(middle, side), height - 0.06f, height, Sides::kTop | Sides::kWalls);
            detail_.Use(kIronwork).Cone({middle.x, 0, middle.y}, 0.3f * side, 0.f, height, 3, false);
        };
        stool(at, 0.75f, 0.76f);
        for (const float x : {-0.75f, 0.75f}) stool(at + Vec2(x, 0), 0.36f, 0.46f);
        // Only the table blocks the way; the seats don't.
        sketch_.Solid(Square(at, 0.75f), 0.f, 0.76f);
    }

    /// The ground floor of a shop, with its sign on the fascia above.
    void Shopfront(Rect area) {
        // Entries are taken in turn, so repeating one makes it more common: in eight shops,
        // windows, cafés and counters come up twice, boutiques and roller doors once. The second
        // value picks the list of signs.
        constexpr std::pair<Surface, const char*> kTrades[] = {
            {Surface::ShopWindow, "goods"},     {Surface::Cafe, "tables"}, {Surface::Boutique, "clothes"},
            {Surface::ShopCounter, "counters"}, {ShopWindow, "goods"},     {Cafe, "tables"},
            {Surface::RollerDoor, "goods"},     {ShopCounter, "counters"}};
        const auto [front, trade] = kTrades[sketch_.InTurn("trades", int(std::size(kTrades)))];
        shell_.Use({front, color_, 1.f, front == RollerDoor ? 0.f : 0.12f})
            .Walls(area, 0.f, kShopHeight, open_, {4.2f, kShopHeight});
        shell_.Use({Surface::Plaster, color_}).Walls(area, kShopHeight, kGroundFloor, open_);

        // Leaves 0.8 m free at each end and stops at 6.6 m. The middle is at 3.1 + 0.65 + 0.05 =
        // 3.8 m.
        const float width = std::min(area.width - 1.6f, 6.6f), middle = kShopHeight + kFascia / 2.f + 0.05f;
        const int name = sketch_.NextSign(trade);
        detail_.Sign(name, {0, middle, -0.16f}, width);
        // Hangs above the ground floor, so the lot needs a second one. It repeats the name on the
        // fascia.
        if (lot_.floors > 1 && random_.Chance(0.35f)) BladeSign(name, {area.x + 0.3f, kGroundFloor + 0.4f, -1.4f});
        // The table stands at height 0, which is only sure to be the pavement on a level lot.
        if (front == Cafe && !sloped_) PavementTable({random_.Range(area.x + 1.5f, area.Max().x - 1.5f), -0.65f});
        // Closes the gap between the sign and the wall. It is a sixth as high as it is wide: 6.6 m
        // gives 1.1 m, from 3.25 to 4.35 m, just inside the fascia.
        detail_.Use(kIronwork).Block(Centred(width, -0.16f, 0.16f), middle - width / 12.f, middle + width / 12.f,
                                     Sides::kLeft | Sides::kRight | Sides::kBottom);
        if (random_.Chance(0.7f))
            Awning(area.x + 0.4f, area.Max().x - 0.4f, kShopHeight + 0.05f);
        else
            detail_.Use(accent_).Block(Centred(area.width, -1.3f, 1.3f), kShopHeight - 0.1f, kShopHeight + 0.1f,
                                       kLedge);
    }

    void Shop() {
        // The ground floor counts as one of the lot's floors: 3 floors give 4.4 + 6.4 = 10.8 m.
        // The parapet's random height keeps a row of equal shops from ending in one line.
        const float top = kGroundFloor + Storeys(lot_.floors - 1), parapet = top + random_.Range(0.5f, 1.2f);
        Found(area_, parapet);
        Shopfront(area_);
        if (lot_.floors > 1) {
            // WindowBay is listed twice, so two in five upper fronts get it.
            constexpr Surface kUpper[] = {WindowBay, WindowBay, ShutteredWindow, ColonialWindow, BalconyBay};
            shell_.Use({random_.Pick(kUpper), color_, kHomesLit}).Walls(area_, kGroundFloor, top, open_);
            if (random_.Chance(0.5f))
                detail_.Use(kWhitewash)
                    .Box({random_.Range(area_.x + 1.f, area_.Max().x - 1.f), kGroundFloor + 0.55f, -0.2f},
                         {0.85f, 0.55f, 0.4f}, kLedge);
        }
        shell_.Use({Surface::Plaster, color_}).Walls(area_, top, parapet, open_);
        // Where no neighbour hides it, a party wall shows a window here and there.
        shell_.Use({Surface::WindowBay, Lerp(color_, kConcrete, 0.3f), kHomesLit})
            .Walls(area_, 0.f, parapet, Sides::kWalls & ~open_, {4.6f, 3.8f});
        FlatRoof(area_, parapet);
        Cornice(area_, parapet, 0.3f, random_.Chance(0.6f) ? kWhitewash : color_.Shaded(0.75f));
    }

    void Podium() {
        // Solid only up to the ground floor. The shaft above is narrower, and Tower and Flats add
        // a solid for it themselves.
        Found(area_, kGroundFloor);
        // A lot away from the street gets a lobby without a random draw.
        if (lot_.onStreet && random_.Chance(0.45f)) {
            Shopfront(area_);
        } else {
            shell_.Use({Surface::Lobby, color_.Shaded(0.8f), 1.f})
                .Walls(area_, 0.f, kGroundFloor, open_, {4.2f, kGroundFloor});
            detail_.Use(kWhitewash).Block(Centred(7.f, -2.f, 2.f), 3.6f, 3.85f, kLedge);
        }
        shell_.Use({Surface::WindowBay, color_.Shaded(0.85f), kOfficesLit})
            .Walls(area_, 0.f, kGroundFloor, Sides::kWalls & ~open_, {5.f, kGroundFloor});
        // Stays visible as a terrace, since the shaft stands back from the podium's edge.
        FlatRoof(area_, kGroundFloor);
    }

    /// The parapet, the roof and the lift house of a tall building; gives the height of it all.
    float Crown(Rect shaft, float top, Color color) {
        // The lift house starts at the shaft's top and passes through the roof, so 3.3 m of its
        // 4.6 m show above the parapet.
        shell_.Use({Surface::Plaster, color}).Walls(shaft, top, top + 1.3f);
        FlatRoof(shaft, top + 1.3f);
        shell_.Use({Plaster, color})
            .Block(Square(shaft.Center(), 0.4f * std::min(shaft.width, shaft.height)), top, top + 4.6f);
        return top + 4.6f;
    }

    void Tower() {
        constexpr Surface kSkins[] = {CurtainWall, CurtainWall, OfficeBay, OfficeBay, WindowBay};
        Podium();
        // Kept so that the upper part of a stepped tower gets the same skin after other finishes
        // have been used.
        const Finish skin{random_.Pick(kSkins), color_, kOfficesLit};
        Rect shaft = Grown(area_, -1.6f);
        // About half of the towers give the top quarter of their floors to a narrower part: 18 / 4
        // is 4, which leaves 14 below. Whole-number division gives 0 under four floors, and then
        // there is no step.
        const int stepped = random_.Chance(0.5f) ? lot_.floors / 4 : 0;
        // Counts all floors above the podium, unlike Flats, which counts the podium as one.
        float top = kGroundFloor + Storeys(lot_.floors - stepped);
        shell_.Use(skin).Walls(shaft, kGroundFloor, top);
        sketch_.Solid(shaft, kGroundFloor, top);
        // Piers at the four corners cover the edges of the skin and rise 0.6 m past it.
        for (const Vec2 corner : {shaft.Min(), shaft.Max(), Vec2(shaft.x, shaft.Max().y), Vec2(shaft.Max().x, shaft.y)})
            detail_.Use({Surface::Plaster, color_}).Block(Square(corner, 0.9f), kGroundFloor, top + 0.6f);
        if (stepped > 0) {
            // Must come before the shaft shrinks, so that the roof also covers the 2.2 m ledge
            // around the upper part.
            FlatRoof(shaft, top);
            shaft = Grown(shaft, -2.2f);
            shell_.Use(skin).Walls(shaft, top, top + Storeys(stepped));
            top += Storeys(stepped);
        }
        // From here the top is that of the lift house, which is where the mast stands.
        top = Crown(shaft, top, color_);
        if (lot_.floors < 17) return;
        const Vec3 mast(shaft.Center().x, top, shaft.Center().y);
        shell_.Use(kWhitewash).Cone(mast, 0.4f, 0.f, 8.f, 3, false);
        shell_.Use({Surface::Plain, Color::Hex(0xff3020), 0.f, 1.f}).Sphere(mast + kUp * 8.f, 0.5f, 3, 2);
    }

    void Flats() {
        Podium();
        const Rect shaft = Grown(area_, -1.5f);
        // The podium is one of the lot's floors, so only the others are added.
        const float top = kGroundFloor + Storeys(lot_.floors - 1);
        const Color band = Lerp(accent_, color_, 0.45f);
        shell_.Use({Surface::BalconyBay, color_, kHomesLit})
            .Walls(shaft, kGroundFloor, top, Sides::kBack | Sides::kFront);
        shell_.Use({Surface::WindowBay, color_, kHomesLit})
            .Walls(shaft, kGroundFloor, top, Sides::kLeft | Sides::kRight);
        sketch_.Solid(shaft, kGroundFloor, top);
        // The stairwell: a coloured stripe one bay wide, up the front.
        const float bays = std::round(shaft.width / CityMesh::kBay), bay = shaft.width / bays;
        // The bay is counted from the left and rounded down: index 2 is the middle one of 5, and
        // the one right of the middle of 4. It rises 2.2 m above the shaft and so shows over the
        // 1.3 m parapet.
        shell_.Use({Surface::Plaster, band})
            .Block({shaft.x + bay * std::floor(bays / 2.f), shaft.y - 1.1f, bay, 1.1f}, kGroundFloor, top + 2.2f,
                   kLedge & ~Sides::kBottom);
        // A slab at the top of each upper storey, the last one at the shaft's top. At 0.9 m they
        // stop short of the stairwell, which stands out 1.1 m.
        for (int floor = 1; floor < lot_.floors; ++floor) {
            const float y = kGroundFloor + Storeys(floor);
            detail_.Use(kWhitewash)
                .Block(Centred(shaft.width, shaft.y - 0.9f, 0.9f), y - 0.05f, y + 0.25f, kLedge & ~Sides::kTop);
        }
        Crown(shaft, top, band);
    }

    /// A home has one door among its windows, and a shop has one in every bay.
    void ColonialDoors(Vec2 bay, bool shop) {
        constexpr float kPlinth = 0.52f;  // as high as the one drawn beside a door
        // The width is divided into whole bays: 10 m / 2.9 rounds to 3 bays of 3.33 m each, so a
        // door lines up with the windows around it.
        const int bays = RoundToInt(area_.width / bay.x);
        const float width = area_.width / float(bays);
        const float left = area_.x + (shop ? 0.f : width * float(random_.Range(0, bays)));
        // The plinth stands 2 cm out and the doors 4 cm, so the doors cover both it and the wall.
        detail_.Use({Surface::Plaster, Color::Hex(0xb8ac98)}).Walls(Grown(area_, 0.02f), 0.f, kPlinth, open_);
        detail_.Use({Surface::ColonialDoor, color_, 0.7f})
            .Wall({left, -0.04f}, {left + (shop ? area_.width : width), -0.04f}, 0.f, bay.y, bay);
    }

    void Colonial() {
        // These storeys are taller than kStorey, so Storeys isn't used in this method.
        constexpr float kTallStorey = 3.9f;
        constexpr Vec2 kNarrowBay(2.9f, kTallStorey);
        const float top = kTallStorey * float(lot_.floors);
        Found(area_, top);
        shell_.Use({Surface::ColonialWindow, color_, kHomesLit}).Walls(area_, 0.f, top, Sides::kWalls, kNarrowBay);
        // Drawn once and used twice, so that the row of doors and the sign go together.
        const bool shop = random_.Chance(0.3f);
        ColonialDoors(kNarrowBay, shop);
        // The random lift keeps the overhangs of equally tall neighbours from lying in one plane
        // where they overlap.
        TiledRoof(area_, top + random_.Range(0.f, 0.12f), 0.5f);
        // Describes the left corner pier only; the mirrored pass gives the right one.
        detail_.Mirrored([&] {
            detail_.Use(kWhitewash).Block({area_.x - 0.03f, -0.1f, 0.45f, 0.5f}, 0.f, top, kLedge & Sides::kWalls);
        });
        if (lot_.floors > 1) {
            // The slab ends at 4.32 m, and the railing stands on it up to 5.25 m.
            const Rect balcony = Centred(area_.width - 1.8f, -0.7f, 0.7f);
            detail_.Use(kWhitewash).Block(balcony, kTallStorey + 0.25f, kTallStorey + 0.42f, kLedge);
            sketch_.cutouts.Use({Surface::Railing, kIronwork})
                .Walls(balcony, kTallStorey + 0.42f, kTallStorey + 1.35f, kLedge, Vec2(1.f));
        }
        if (shop) detail_.Sign(sketch_.NextSign("tables"), {0, 3.5f, -0.12f}, 3.2f);
    }

    /// A wall or a railing along the front of the lot with a gate in it, and plain walls round the rest.
    void GardenWall() {
        constexpr float kHeight = 1.9f, kGateWidth = 3.4f;
        const bool railed = random_.Chance(0.55f);
        // With a railing the masonry stops at 0.7 m and the iron fills the rest up to 1.9 m. On a
        // slope the wall goes 2 m down, so that no gap opens beneath it.
        const float masonry = railed ? 0.7f : kHeight, gateAt = area_.x + 1.f, footing = sloped_ ? -2.f : 0.f;
        const Color color = random_.Chance(0.5f) ? kWhitewash : color_, iron = Color::Hex(random_.Pick(kGates));
        // The gate begins 1 m from the left edge and is 3.4 m wide, so the wall takes up the front
        // from 4.4 m onwards.
        const Rect front{gateAt + kGateWidth, 0.f, area_.Max().x - gateAt - kGateWidth, 0.25f};
        // A plain version for the distant mesh, without a gate and 1.52 m high.
        sketch_.distant.Use({Surface::Plaster, color}).Walls(area_, footing, 0.8f * kHeight, open_);
        detail_.Use({Plaster, color}).Block(front, footing, masonry, Sides::kBack | Sides::kTop);
        // This pier fills the metre left of the gate and the next one stands at its right. Both
        // keep the plaster set for the front wall.
        detail_.Block({area_.x, -0.05f, 1.f, 0.35f}, footing, kHeight + 0.3f, Sides::kWalls);
        detail_.Block({front.x, -0.05f, 0.4f, 0.35f}, footing, kHeight + 0.3f, Sides::kWalls);
        // Set 3 cm inside the lot, so that it doesn't share a plane with a neighbour's wall on the
        // same boundary.
        sketch_.cutouts.Use({Plaster, color})
            .Walls(Grown(area_, -0.03f), footing, kHeight, Sides::kWalls & ~kStreetSide);
        sketch_.cutouts.Use({Surface::Gate, iron})
            .Wall({gateAt, 0.15f}, {front.x, 0.15f}, footing / 4.f, kHeight + 0.15f);
        // A mural needs solid masonry, so its chance is drawn only where there is no railing.
        if (railed)
            sketch_.cutouts.Use({Surface::Railing, iron})
                .Wall({front.x, 0.12f}, {front.Max().x, 0.12f}, masonry, kHeight, Vec2(1.3f));
        else if (random_.Chance(0.12f))
            detail_.Use({Surface::Mural})
                .Wall({front.x + 0.8f, -0.02f}, {front.Max().x - 0.4f, -0.02f}, 0.15f, kHeight - 0.15f);
        if (random_.Chance(0.5f)) Shrub({random_.Range(front.x + 2.f, front.Max().x - 2.f), masonry + 0.5f, 0.9f});
        // One solid for the whole lot, garden and gate opening included, up to the top of the
        // wall.
        sketch_.Solid(area_, kFoundation, kHeight);
    }

    /// A hedge or a bougainvillea spilling over the wall.
    void Shrub(Vec3 at) {
        // One colour is listed twice and makes up half of the draws.
        constexpr std::uint32_t kBlooms[] = {0xe0409a, 0x62a03c, 0x62a03c, 0xf07838};
        CityMesh& mesh = sketch_.cutouts.Use({Surface::Leaves, Color::Hex(random_.Pick(kBlooms))});
        // Three overlapping panels are turned by -30, 0 and 30 degrees, so that the bush has some
        // depth from the side.
        for (const float x : {-0.9f, 0.f, 0.9f}) {
            const auto scope = mesh.Push(at + Vec3(x, random_.Range(-0.3f, 0.3f), -0.4f), Euler(40.f, 30.f * x, 0));
            mesh.Panel(kZero, Vec2(2.2f));
        }
    }

    void Dwelling(Rect walls, int floors) {
        const float top = Storeys(floors);
        Found(walls, top);
        shell_.Use({Surface::ShutteredWindow, color_, 0.55f}).Walls(walls, 0.f, top, Sides::kWalls, {3.8f, kStorey});
        // The bay's real width once a whole number is fitted in: 12.4 m / 3.8 rounds to 3, which
        // gives 4.13 m. The door then covers exactly the first bay on the left.
        const float bay = walls.width / std::round(walls.width / 3.8f);
        detail_.Use({Surface::HouseDoor, color_})
            .Wall({walls.x, walls.y - 0.03f}, {walls.x + bay, walls.y - 0.03f}, 0.f, kStorey);
        TiledRoof(walls, top, 0.7f);
    }

    void House() {
        GardenWall();
        // A shallow lot gives up a quarter of its depth: 16 m leaves 4 m of garden in front, and
        // from 20 m on it is 5 m.
        const float setback = std::min(5.f, area_.height / 4.f);
        // Keeps 1.8 m free on both flanks and at least 1 m behind, however deep the house is
        // drawn.
        const Rect walls =
            Centred(area_.width - 3.6f, setback, std::min(random_.Range(9.f, 12.f), area_.height - setback - 1.f));
        Dwelling(walls, lot_.floors);
        if (!random_.Chance(0.55f)) return;
        // Starts 3 m in front of the wall and is 5.2 m deep, so its rear 2.2 m disappear into the
        // house and only the front of the hipped roof shows. It spans the door, which is in the
        // leftmost bay.
        const Rect porch{walls.x - 0.3f, walls.y - 3.f, 5.2f, 5.2f};
        detail_.Use({Surface::RoofTiles, RoofColor()}).HipRoof(porch, 2.7f, 1.1f);
        detail_.Use(kWhitewash).Ceiling(porch, 2.7f);
        // The posts keep the ceiling's whitewash and go 1 m below the pavement, so that they still
        // meet falling ground.
        for (const float x : {porch.x + 0.4f, porch.Max().x - 0.4f})
            detail_.Walls(Square({x, porch.y + 0.4f}, 0.3f), -1.f, 2.7f);
    }

    /// Built a floor at a time, each as its owners could afford it.
    void Stack() {
        Rect floor = area_;
        // The solid takes the full lot at every height, even where upper floors step back.
        Found(area_, Storeys(lot_.floors));
        for (int i = 0; i < lot_.floors; ++i) {
            // The ground floor is never left bare.
            const bool bare = i > 0 && random_.Chance(0.45f);
            const Color color = bare ? kBrickRed : i == 0 ? color_ : random_.Pick(lot_.district->walls);
            shell_.Use({bare ? Surface::BrickWindow : Surface::WindowBay, color, 0.55f})
                .Walls(floor, Storeys(i), Storeys(i + 1));
            // Sticks out 0.25 m round the storey, which marks the joint between two floors.
            const Rect slab = Grown(floor, 0.25f);
            detail_.Use(kConcrete).Block(slab, Storeys(i + 1) - 0.18f, Storeys(i + 1), kLedge & ~Sides::kTop);
            // Leaves before any step back, so that floor is still the outline of the top storey
            // when the roof is chosen below.
            if (i + 1 == lot_.floors) break;
            if (random_.Chance(0.5f)) continue;
            // The roof covers the old outline before the front quarter is cut away: a floor 12 m
            // deep leaves a terrace of 3 m and 9 m for the next storey.
            FlatRoof(floor, Storeys(i + 1));
            floor = {floor.x, floor.y + 0.25f * floor.height, floor.width, 0.75f * floor.height};
        }
        const float top = Storeys(lot_.floors), bay = area_.width / std::round(area_.width / CityMesh::kBay);
        detail_.Use({random_.Chance(0.6f) ? Surface::HouseDoor : Surface::RollerDoor, color_})
            .Wall({area_.x, -0.03f}, {area_.x + bay, -0.03f}, 0.f, kStorey - 0.2f);
        if (random_.Chance(0.4f)) {
            shell_.Use({Surface::RoofTiles, RoofColor()}).HipRoof(Grown(floor, 0.25f), top, 1.5f);
        } else {
            FlatRoof(floor, top);
            // Set in from the front left corner of the top storey, which may lie behind that of
            // the lot.
            WaterTank({floor.x + 1.3f, top, floor.y + 1.3f});
        }
    }

    void Warehouse() {
        // Leaves 4 m in front for doors and crates, 1 m behind and 1.5 m on each flank.
        const Rect hall = Centred(area_.width - 3.f, 4.f, area_.height - 5.f);
        const float eaves = Storeys(lot_.floors), rise = 0.13f * hall.width;
        Found(hall, eaves);
        shell_.Use({Surface::WarehouseBay, color_, 0.3f}).Walls(hall, 0.f, eaves, Sides::kWalls, {6.f, eaves});
        {
            // The roof is drawn a quarter turn round about the hall's middle, which is why turned
            // swaps width and depth. The braces end the turn before anything else is drawn.
            const auto scope = shell_.Push({0, 0, hall.Center().y}, Euler(0, 90, 0));
            const Rect turned = Centred(hall.height, hall.x, hall.width);
            shell_.Use({Surface::Corrugated, Lerp(color_, accent_, 0.35f)}).Gables(turned, eaves, rise);
            shell_.Use({Corrugated, random_.Chance(0.3f) ? Color::Hex(0xa8643e) : Color::Hex(0xb9bcbc)})
                .GableRoof(turned, eaves, rise);
        }
        // A door from 1 to 6.4 m right of the middle, and its mirror image on the left.
        detail_.Mirrored([&] {
            detail_.Use({Surface::RollerDoor, accent_})
                .Wall({1.f, hall.y - 0.06f}, {6.4f, hall.y - 0.06f}, 0.f, 4.3f, Vec2(6.f));
        });
        // At 15 m it spans both doors, which together reach 12.8 m, and it hangs 5 cm above them.
        detail_.Use(kConcrete).Block(Centred(15.f, hall.y - 1.8f, 1.8f), 4.35f, 4.5f, kLedge);
        detail_.Sign(sketch_.NextSign("industry"), {0, eaves + 0.6f, hall.y - 0.08f}, 9.f);
        // Crates are placed from the hall's right end, one every 1.5 m. They are 1.3 m wide, so
        // 0.2 m stays free between them, and a draw of 0 gives none.
        for (int i = random_.Range(0, 4); i > 0; --i) {
            const Rect crate = Square({hall.Max().x - 1.5f * float(i), hall.y - 0.8f}, 1.3f);
            const float height = random_.Range(0.9f, 2.2f);
            detail_.Use({Surface::Planks, kTimber.Shaded(1.25f)}).Block(crate, 0.f, height);
            sketch_.Solid(crate, 0.f, height);
        }
    }

    /// Containers behind a fence.
    void Yard() {
        constexpr Vec3 kContainer(2.5f, 2.6f, 12.f);
        const Rect fence = Grown(area_, -0.5f);
        sketch_.cutouts.Use({Surface::Railing, Color::Hex(0x8a9490)})
            .Walls(fence, 0.f, 2.2f, Sides::kWalls, Vec2(2.2f));
        // The fenced area is a single solid, so the containers need none of their own.
        sketch_.Solid(fence, kFoundation, 2.2f);
        // The step is at least 3 m and a container is 2.5 m wide, so two stacks never touch.
        for (float x = fence.x + 2.f; x < fence.Max().x - 4.f; x += random_.Range(3.f, 6.f)) {
            // A container that starts at most 4 m in and is cut to the fence's depth less 5 m ends
            // before the rear fence.
            const Rect base{x, random_.Range(2.f, 4.f), kContainer.x, std::min(kContainer.z, fence.height - 5.f)};
            // Counts down to 0 inclusive, so each stack has at least one container, whatever is
            // drawn.
            for (int level = random_.Range(0, lot_.floors); level >= 0; --level)
                shell_.Use({Surface::Corrugated, Lerp(Color::Hex(random_.Pick(kAccents)), kConcrete, 0.2f)})
                    .Block(base, kContainer.y * float(level), kContainer.y * float(level + 1));
        }
    }

    void Cottage() {
        // The left wall lies at -4 or further left, so the middle of the lot is never left of the
        // cottage. The lot has to be at least 10 m wide for the range to hold.
        const Rect walls{random_.Range(area_.x + 1.f, -4.f), 4.f, 8.f, 6.5f};
        Dwelling(walls, 1);
        // Both stretches use this finish. They leave the 3 m in front of the cottage's left end
        // open, where Dwelling puts the door.
        CityMesh& fence = sketch_.cutouts.Use({Surface::Railing, kTimber.Shaded(1.2f)});
        fence.Wall({area_.x, 0.3f}, {walls.x, 0.3f}, 0.f, 1.1f, {2.4f, 1.1f});
        fence.Wall({walls.x + 3.f, 0.3f}, {area_.Max().x, 0.3f}, 0.f, 1.1f, {2.4f, 1.1f});
        // The stand's middle is 1.8 m from the cottage's right wall, and the tank sits on top at
        // 2.6 m.
        const Vec2 stand(walls.Max().x + 1.8f, walls.y + 3.f);
        detail_.Use({Surface::Brick, kBrickRed}).Block(Square(stand, 1.1f), 0.f, 2.6f);
        sketch_.Solid(Square(stand, 1.1f), 0.f, 2.6f);
        WaterTank({stand.x, 2.6f, stand.y});
    }

    Sketch& sketch_;
    CityMesh &shell_, &detail_;
    Random& random_;
    const Lot& lot_;
    // Centred on x = 0 with y = 0 at the front, so its height is the depth of the lot and not a
    // height above ground.
    Rect area_;
    Color color_, accent_;
    bool sloped_;
    int open_;  ///< the sides that face a street
};

}  // namespace

void RaiseBuildings(Scenery& scenery) {
    // The callback refers to the lot inside the layout and not to a copy, so the layout must
    // outlive every use of the callback.
    for (const Lot& lot : scenery.layout.lots)
        scenery.Add(scenery.layout.PoseOf(lot.footprint), [&lot](Sketch& sketch) { Architect(sketch, lot).Build(); });
}

}  // namespace content::city
