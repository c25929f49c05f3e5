/*
 * Builds the skin of half a vehicle, the +x side, from its design at one of several levels of
 * detail. The constructor does the work in a fixed order: it skins the hulls, keeps an uncut copy,
 * then adds windows, features and arches, hollows the inside and at last splits off the panels
 * that move. Each step copies or cuts what the shell holds by then, so the order decides what a
 * cut takes with it. Up close, openings are real holes; from afar they are patches raised a little
 * above the skin. The probes at fixed places read the uncut copy, so holes do not disturb them.
 */
#include "art/vehicles/body/Coachwork.h"

#include <fmt/format.h>

namespace art {

using namespace engine;
using namespace measures;

namespace {

/// The columns at which the cabin's corners turn from its ends to its sides.
constexpr float kFrontPillar = 0.7f, kRearPillar = 2.3f;

// Outlines that reach the centre line run on to here. Their closing side then lies off the
// modelled half, and no border or inner wall is drawn down the middle.
constexpr float kBeyondCentre = -0.5f;

// The second list holds indices into the rows of kBodySection, 0 to 10, so a change to that table
// must be followed here.
HullGrid LowerGrid(Detail detail) {
    switch (detail) {
        case Detail::Player: return {HullGrid::EvenColumns(7, 5), {}, {0.64f, 0.5f, 0.26f, 0.f}};
        case Detail::Near:
            return {{0, 0.35f, 0.58f, 0.78f, 1, 1.5f, 2, 2.22f, 2.42f, 2.65f, 3}, {0, 2, 6, 9, 10}, {0.f}};
        case Detail::Middle: return {{0, 0.55f, 0.9f, 2.1f, 2.45f, 3}, {1, 7, 10}, {0.f}};
        case Detail::Far: break;
    }
    return {{0, 0.68f, 2.32f, 3}, {1, 9}, {0.f}};
}

// Serves cabins and cargo boxes. The columns crowd round the two pillars, where the plan turns.
// Row indices refer to kCabinSection, and the coarse levels stop at row 4, below most of the
// rounding into the roof.
HullGrid UpperGrid(Detail detail) {
    switch (detail) {
        case Detail::Player:
            return {{0, 0.3f, 0.5f, 0.62f, 0.72f, 0.84f, 1, 1.25f, 1.5f, 1.75f, 2, 2.16f, 2.28f, 2.38f, 2.5f, 2.7f, 3},
                    {},
                    {0.4f, 0.f}};
        case Detail::Near: return {{0, 0.55f, 0.75f, 1, 1.5f, 2, 2.25f, 2.45f, 3}, {0, 3, 5, 6}, {0.f}};
        case Detail::Middle: return {{0, kFrontPillar, 1.5f, kRearPillar, 3}, {0, 4}, {0.f}};
        case Detail::Far: break;
    }
    return {{0, kFrontPillar, kRearPillar, 3}, {0, 4}, {0.f}};
}

/// On large facets the true normals point past the outline, where paint would mirror the ground.
void FlattenShading(Surface& surface) {
    for (Facet& facet : surface) {
        const Vec3 origin = facet.corners[0].position;
        // The first three corners stand for the whole facet, and their winding decides which way
        // the normal points.
        const Vec3 flat = Normalized(Cross(facet.corners[1].position - origin, facet.corners[2].position - origin));
        for (SurfacePoint& corner : facet.corners) corner.normal = Normalized(Lerp(corner.normal, flat, 0.55f));
    }
}

/// The measures across and up a view.
std::pair<Measure, Measure> AxesOf(Feature::View view) {
    switch (view) {
        case Feature::View::Front: return {kFromFront, kY};
        case Feature::View::Rear: return {kFromRear, kY};
        case Feature::View::Side: return {kZ, kY};
        case Feature::View::Top: break;
    }
    return {kX, kZ};
}

Region RegionOf(const Feature& feature, int cornerSteps) {
    const auto [across, up] = AxesOf(feature.view);
    return Region{feature.zones}.Within(across, up, Rounded(feature.outline, feature.round, cornerSteps));
}

/// A piece of skin as the face of a feature: in its finish, and with its place on the lens if it is one.
Surface FaceOf(const Feature& feature, Surface piece) {
    const auto [across, up] = AxesOf(feature.view);
    // Measured on the outline before rounding. Dividing by its extents makes the place on the lens
    // independent of the feature's size.
    Bounds extent;
    for (const Vec2 corner : feature.outline) extent.Add({corner, 0.f});
    for (Facet& facet : piece)
        for (SurfacePoint& point : facet.corners)
            point.onLens = (Vec2(across.Of(point), up.Of(point)) - Vec2(extent.Center())) / Vec2(extent.Extents());
    // A detail without a finish comes out in body paint.
    return Refinished(std::move(piece), feature.finish.value_or(finishes::kPaint));
}

}  // namespace

Coachwork::Coachwork(const BodyDesign& design, Detail detail)
    : design(design), lower(design.body), cabin(design.cabin, &lower), detail_(detail) {
    // Wall and top get separate zones, by which later regions choose what they touch.
    shell = lower.Skin(LowerGrid(detail), kBodyWall, kBodyTop);
    Append(shell, cabin.Skin(UpperGrid(detail), kCabinWall, kRoof));
    if (design.cargo) Append(shell, Hull(*design.cargo, &lower).Skin(UpperGrid(detail), kCargoWall, kCargoTop));
    if (detail > Detail::Near) FlattenShading(shell);
    // Copied before the first cut, for Hit() to probe. The arch lips, for one, look up the skin
    // close to openings that are already cut.
    uncut_ = shell;

    // Windows come first, so that features on the cabin meet the finished openings. Arches follow
    // the features and cut away whatever of them crosses the wheel.
    Glaze();
    for (const Feature& feature : design.features) Open() ? AddFeature(feature) : AddDistantFeature(feature);
    for (const float axle : {design.wheels.frontAxle, design.wheels.rearAxle}) AddArch(axle);
    if (design.trunk.kind == TrunkDesign::Kind::Tailgate && !design.cargo) HollowBed();
    if (!Open()) return;
    HollowCabin();
    if (design.cargo) LineUnderBox();
    SplitPanels();
}

float Coachwork::LayerGap() const {
    constexpr float kGaps[] = {0.0012f, 0.004f, 0.012f, 0.03f};
    return kGaps[int(detail_)];
}

// Throws when the line misses the body, so a part placed off the skin stops the build with a
// message instead of floating in the air.
SurfacePoint Coachwork::Hit(const Ray& ray) const {
    if (const auto hit = Probe(uncut_, ray)) return *hit;
    throw std::runtime_error(
        fmt::format("a vehicle's design puts a part where it has no body, on the line through ({}, {}, {})",
                    ray.origin.x, ray.origin.y, ray.origin.z));
}

// The origin is on the centre plane. The direction is the way one looks at the skin from outside:
// leftwards, onto the +x side.
SurfacePoint Coachwork::SideAt(float z, float y) const {
    return Hit({{0, y, z}, kLeft});
}

// 1 looks at the front, -1 at the rear.
SurfacePoint Coachwork::EndAt(float direction, float x, float y) const {
    return Hit({{x, y, 0}, kBack * direction});
}

SurfacePoint Coachwork::TopAt(float x, float z) const {
    return Hit({{x, 0, z}, kDown});
}

void Coachwork::AddFeature(const Feature& feature) {
    const Region region = RegionOf(feature, 2);
    // Taken before any cut, since the face, the border and the inner walls are all made from this
    // piece.
    const Surface piece = CopyOf(shell, region);
    if (!feature.finish && !feature.border) return Append(shell, ShutLine(piece, region, 1.4f * LayerGap()));

    // Lamps stand higher than other features: 4.8 mm against 3 mm with a gap of 1.2 mm.
    float lift = LayerGap() * (feature.finish && feature.finish->lamp != Lamp::None ? 4.f : 2.5f);
    if (feature.depth > 0.f) {
        // A recess has its face at the bottom, so the lift turns negative. The skin above must go,
        // or it would hide the face.
        lift = -feature.depth;
        CutOut(shell, region);
        Append(shell,
               Reveal(piece, region, feature.borderWidth, feature.depth, feature.border.value_or(finishes::kPlastic)));
    } else if (feature.border) {
        // Details climb by half a gap each, and the border tops the last by another half. A lamp
        // with three details has them up to 5.5 gaps and its border at 6.
        const float aboveDetails = lift + LayerGap() * float(feature.details.size() + 1) * 0.5f;
        Append(shell, Border(piece, region, feature.borderWidth, aboveDetails, *feature.border));
    }
    if (feature.finish) Append(shell, Raised(FaceOf(feature, piece), lift));
    AddDetails(feature, piece, lift);
}

void Coachwork::AddDistantFeature(const Feature& feature) {
    constexpr float kOutline = 0.012f;  // metres
    const bool near = detail_ == Detail::Near, lamp = feature.distant && feature.distant->lamp != Lamp::None;
    const bool door = !feature.finish && !feature.border;
    // Lamps stay at any distance, other features with a distant finish up to the middle level, and
    // plain shut lines at the near one.
    if (!(lamp || (feature.distant && detail_ != Detail::Far) || (door && near))) return;

    const Region region = RegionOf(feature, near && !door ? 1 : 0);
    const Surface piece = CopyOf(shell, region);
    // A shut line is too fine to see from here, so a broader dark outline replaces it.
    if (door)
        return Append(shell,
                      Border(piece, region, kOutline, LayerGap() * 0.7f, {kWhite.Shaded(0.55f), 0.f, 0.f, true}));
    // The test above has made sure that there is a distant finish, as shut lines have already
    // returned.
    Append(shell, Raised(Refinished(piece, *feature.distant), LayerGap() * (lamp ? 2.f : 1.f)));
    if (!near || !lamp) return;
    Append(shell, Border(piece, region, kOutline, LayerGap() * 3.f, finishes::kPianoBlack));
    for (const Feature& detail : feature.details) {
        // Of a lamp's details, the blinker and the reversing light are kept. Any other value than
        // None also proves that the detail has a finish.
        const Lamp signal = detail.finish ? detail.finish->lamp : Lamp::None;
        if (signal == Lamp::BlinkRight || signal == Lamp::Reverse)
            Append(shell, Raised(Refinished(CopyOf(piece, RegionOf(detail, 0)), *detail.finish), LayerGap() * 2.5f));
    }
}

void Coachwork::AddDetails(const Feature& feature, const Surface& ground, float lift) {
    for (const Feature& detail : feature.details) {
        lift += LayerGap() * 0.5f;
        // Cut from the parent's piece rather than from the shell, which clips the detail to its
        // parent. In a recess the lift starts below zero, so the details build up from the floor.
        Append(shell, Raised(FaceOf(detail, CopyOf(ground, RegionOf(detail, 1))), lift));
    }
}

void Coachwork::Glaze() {
    const Glazing& glazing = design.glazing;
    // The design gives levels as shares of the wall, while outlines are in metres up it.
    const float height = cabin.WallHeight();
    const float sill = glazing.sill * height, sideHeader = glazing.sideHeader * height;
    const auto endWindow = [&](float halfWidth, float from, float to) {
        return Outline{{kBeyondCentre, from}, {halfWidth, from}, {halfWidth, to}, {kBeyondCentre, to}};
    };

    // The pillar's place in metres round the wall from the front. The windscreen stops half a
    // pillar's width before it and the side glass starts half a width after: 4.5 cm each way by
    // default.
    const float pillar = cabin.FromFront(kFrontPillar);
    windscreen = AddWindow(kFromFront, endWindow(pillar - glazing.pillar * 0.5f, sill * 0.6f, glazing.header * height),
                           finishes::kPianoBlack);
    if (glazing.rear.y > glazing.rear.x) {
        const float halfWidth = cabin.FromRear(kRearPillar) - 0.06f;
        rearWindow = AddWindow(kFromRear, endWindow(halfWidth, glazing.rear.x * height, glazing.rear.y * height),
                               finishes::kPianoBlack);
    }

    const float start = pillar + glazing.pillar * 0.5f;
    // Turns a z of the design into a column at that level, then into metres round the wall. The
    // kick is in metres and is divided by the height to become a level.
    const float lowEnd = cabin.FromFront(cabin.ColumnAt(glazing.sideEnd.x, glazing.sill + glazing.kick / height));
    const float highEnd = cabin.FromFront(cabin.ColumnAt(glazing.sideEnd.y, glazing.sideHeader));
    Outline side{{start, sill}, {lowEnd, sill + glazing.kick}, {highEnd, sideHeader}, {start, sideHeader}};
    // Keeps the sill level until three kicks before the end: a kick of 5 cm rises over the last
    // 15. Without this corner the whole sill would slope.
    if (glazing.kick > 0.f) side.insert(side.begin() + 1, {lowEnd - 3.f * glazing.kick, sill});
    sideWindows = AddWindow(kFromFront, side, glazing.surround);

    if (detail_ > Detail::Near) return;
    constexpr float kPostHalfWidth = 0.04f, kPostLean = 0.08f;
    for (const float z : glazing.posts) {
        // A line of constant z + y * slope runs backwards as it rises, by 8 cm over the height of
        // the wall.
        const Measure leaning{{0.f, kPostLean / height, 1.f}, kZero};
        // The design gives z at the foot of the wall, so the slope's share at that height is
        // added. With a wall of 0.5 m the slope is 0.16: a foot at y = 0.9 and z = 0.1 gives
        // 0.244, which is met at z = 0.02 half a metre higher.
        const float middle = z + leaning.ofPosition.y * lower.TopAt(design.cabin.halfWidth, z);
        const Region post = Region{}.Above(leaning, middle - kPostHalfWidth).Below(leaning, middle + kPostHalfWidth);
        // Open windows are holes, so a post can lie in the plane of the glass. Otherwise it has to
        // clear the dark glass, which is 2 gaps up.
        Append(shell, Raised(Refinished(CopyOf(sideWindows, post), Open() ? finishes::kPianoBlack : finishes::kPlastic),
                             Open() ? 0.f : 3.f * LayerGap()));
    }
}

Surface Coachwork::AddWindow(const Measure& across, const Outline& outline, const Finish& surround) {
    // By level of detail. With 0 steps Rounded() returns the outline as it is.
    constexpr int kCornerSteps[] = {3, 1, 0, 0};
    constexpr float kCornerRadius = 0.06f, kSurroundWidth = 0.018f, kFrameDepth = 0.028f;
    const Region region =
        Region{kCabinWall}.Within(across, kUpWall, Rounded(outline, kCornerRadius, kCornerSteps[int(detail_)]));
    // Copied before the hole is cut. The caller keeps the pane as the glass, and the frame is
    // built from it as well.
    const Surface pane = CopyOf(shell, region);
    if (!Open()) {
        Append(shell, Raised(Refinished(pane, finishes::kDarkGlass), 2.f * LayerGap()));
        return pane;
    }
    CutOut(shell, region);
    Append(shell, Border(pane, region, kSurroundWidth, 0.f, surround));
    Append(shell, Reveal(pane, region, 0.f, kFrameDepth, finishes::kDashboard));
    return pane;
}

Region Coachwork::ArchAt(float axle, unsigned zones) const {
    // A lip hides the edge of the opening, so a rough one that is a little too large will do.
    const float reach = design.wheels.radius + design.wheels.archGap + (Open() ? 0.02f : 0.f);
    const int steps = detail_ == Detail::Middle ? 3 : 7;
    // Starts with the two corners on the ground, then goes over the wheel from the front to the
    // rear. The half circle is centred at the height of the hub.
    Outline outline{{axle - reach, 0.f}, {axle + reach, 0.f}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * float(i) / float(steps);
        outline.emplace_back(axle + reach * std::cos(angle), design.wheels.radius + reach * std::sin(angle));
    }
    return Region{zones}.Within(kZ, kY, outline);
}

void Coachwork::AddArch(float axle) {
    if (detail_ == Detail::Far) return;
    const Region region = ArchAt(axle, kBodyWall);
    if (!Open()) return Append(shell, Raised(Refinished(CopyOf(shell, region), finishes::kVoid), 2.f * LayerGap()));
    // The cut is up to 2 cm wider than the lip's edge, but the lip overlaps the skin for 8.5 cm
    // and covers the difference.
    CutOut(shell, region);
    AddArchLip(axle, design.wheels.radius + design.wheels.archGap);
}

void Coachwork::AddArchLip(float axle, float radius) {
    constexpr int kSteps = 14;
    constexpr float kFlat = 0.03f, kBlend = 0.085f;  // metres out from the opening
    const WheelLayout& wheels = design.wheels;
    const auto sillAt = [&](float z) { return design.body.floor.Evaluate(z) + 0.014f; };

    using Rib = std::array<SurfacePoint, 6>;
    const auto rib = [&](int step) {
        // The first and the last rib stand on the sill, straight below the ends of the half circle.
        const float angle = kPi * float(Clamp(step, 0, kSteps)) / kSteps;
        // Starts behind the wheel and goes over the top to its front.
        const Vec3 outwards{0.f, std::sin(angle), -std::cos(angle)};
        const auto onSkin = [&](float distance) {
            const Vec3 at = Vec3(0.f, wheels.radius, axle) + outwards * distance;
            const bool foot = step < 0 || step > kSteps;
            // Keeps the probe between the sill and the top of the body, as Hit() throws where it
            // finds no skin.
            const float ceiling = design.body.top.Evaluate(at.z) - 0.01f;
            return SideAt(at.z, foot ? sillAt(at.z) : Clamp(at.y, sillAt(at.z), ceiling));
        };
        // Raised by one gap, so that the lip's outer border lies over the body and not in it.
        const SurfacePoint skin = onSkin(radius + kBlend).Raised(LayerGap());
        SurfacePoint crest = onSkin(radius + kFlat), edge = onSkin(radius);
        crest.position.x += wheels.flare;
        // The normals lean away from the opening at the crest and towards it at the edge, which
        // makes the flat strips look rounded.
        crest.normal = Normalized(crest.normal + outwards * 0.45f);
        edge.position.x += wheels.flare;
        edge.normal = Normalized(edge.normal - outwards * 0.1f);
        // In the same place as the edge but with another normal, so the shading breaks sharply
        // where the well begins.
        const SurfacePoint mouth{edge.position, -outwards},
            back{{WellX(), edge.position.y, edge.position.z}, -outwards};
        return Rib{skin, crest, edge, mouth, back, {{WellX(), sillAt(axle), axle}, kRight}};
    };

    // The steps -1 and kSteps + 1 are the feet on the sill. Each pass joins a rib to the one
    // before.
    Rib last = rib(-1);
    for (int step = 0; step <= kSteps + 1; ++step) {
        const Rib next = rib(step);
        // The painted strips belong to the body's wall, so that a bumper split off later takes its
        // share of the lip along. The dark well behind is kInside and stays.
        for (const int i : {0, 1})
            shell.push_back({{last[i], next[i], next[i + 1], last[i + 1]}, wheels.archFinish, kBodyWall, true});
        shell.push_back({{last[3], next[3], next[4], last[4]}, finishes::kVoid, kInside, true});
        // These triangles share a point at the sill below the axle and close the back of the well.
        shell.push_back({{last[4], next[4], next[5]}, finishes::kVoid, kInside, true});
        last = next;
    }
}

void Coachwork::HollowCabin() {
    // The flatter a screen lies, the further in it comes out of the deck.
    const HullShape::Row& shoulder = design.cabin.rows[1];
    // The margin grows with how far the cabin's second row is drawn in: 0.3 at the front gives
    // 0.01 + 0.084 = 0.094.
    const float frontMargin = 0.01f + shoulder.front * 0.28f, rearMargin = 0.01f + shoulder.rear * 0.34f;
    Outline footprint{{kBeyondCentre, cabin.At(0.f, 0).z - frontMargin}};
    for (const float column : {0.f, 0.4f, 0.62f, 0.8f, 1.f, 1.5f, 2.f, 2.2f, 2.38f, 2.6f, 3.f}) {
        // Follows the foot of the cabin, a little inside its walls. The front is moved back and
        // the rear forward by their margins, while the sides stay.
        const Vec3 foot = cabin.At(column, 0);
        footprint.emplace_back(foot.x * 0.99f, foot.z + (column < 1.f   ? -frontMargin
                                                         : column > 2.f ? rearMargin
                                                                        : 0.f));
    }
    footprint.emplace_back(kBeyondCentre, footprint.back().y);
    // The limit on height picks the deck and spares the sides of the body below the same
    // footprint.
    Surface deck =
        Refinished(CutOut(shell, Region{kBody}.Within(kX, kZ, footprint).Above(kUpWall, lower.WallHeight() * 0.96f)),
                   finishes::kDashboard);
    // Takes the deck out of the body's zones, or the lid and the bonnet, split off later, could
    // carry pieces of it away.
    for (Facet& facet : deck) facet.zone = kInside;

    const CabinDesign& interior = design.interior;
    const Region well =
        Region{kInside}.Below(kX, CabinHalfWidth()).Below(kZ, interior.DashboardZ()).Above(kZ, interior.RearZ());
    // The opening is cut from the deck, and its rim is drawn down to the floor to form the walls.
    Surface walls = WallDownTo(CutOut(deck, well), well, interior.FloorY(), finishes::kDashboard);
    // Where the cabin's wall would stand in the rear wheel's housing, it gives way.
    CutOut(walls, ArchAt(design.wheels.rearAxle, kInside).Above(kX, WellX()));
    Append(shell, walls);
    // A van has no shelf over its load.
    const bool van = design.trunk.kind == TrunkDesign::Kind::Hatch && !interior.rearSeat;
    if (van) CutOut(deck, Region{kInside}.Below(kZ, interior.RearZ()));
    Append(shell, deck);
}

void Coachwork::LineUnderBox() {
    // Runs after HollowCabin(), whose deck is kInside by now and so is not taken a second time.
    const Region deck = Region{kBody}.Below(kZ, design.cabin.rear + 0.2f).Above(kUpWall, lower.WallHeight() * 0.96f);
    Append(shell, Raised(Refinished(CutOut(shell, deck), finishes::kPlastic), 0.f));
}

void Coachwork::HollowBed() {
    const TrunkDesign& trunk = design.trunk;
    // Just behind the cut that frees the tailgate, which so takes its inner wall with it.
    const float rear = trunk.front - 0.02f;
    // A centimetre narrower than the tailgate's cut, so that the bed's inner walls fall within it.
    const Region bed = Region{kBodyTop}.Below(kX, trunk.halfWidth - 0.01f).Below(kZ, trunk.bulkhead).Above(kZ, rear);
    if (!Open()) return Append(shell, Raised(Refinished(CopyOf(shell, bed), finishes::kBedLiner), 2.f * LayerGap()));
    const Surface opening = CutOut(shell, bed);
    Append(shell, WallDownTo(opening, bed, trunk.floor, finishes::kBedLiner));
}

Surface Coachwork::SplitPanel(const Region& region) {
    Surface panel = CutOut(shell, region);
    // The line is drawn on the panel itself and moves with it when it opens. It is made from a
    // copy, as the panel is being added to.
    Append(panel, ShutLine(CopyOf(panel, {}), region, 1.4f * LayerGap()));
    return panel;
}

void Coachwork::SplitPanels() {
    const TrunkDesign& trunk = design.trunk;
    // First, so that where the lid and the rear bumper overlap the skin goes to the lid.
    lid = SplitPanel(Region{kBody}.Below(kX, trunk.halfWidth).Above(kY, trunk.sill).Below(kZ, trunk.front));
    // A hatch takes the rear of the cabin as well, stopping 2 cm short of the pillar and just
    // below the roof.
    if (trunk.kind == TrunkDesign::Kind::Hatch)
        Append(lid, SplitPanel(Region{kCabinWall}
                                   .Below(kFromRear, cabin.FromRear(kRearPillar) - 0.02f)
                                   .Below(kUpWall, cabin.WallHeight() * 0.975f)));

    frontBumper = SplitPanel(Region{kBodyWall}.Above(kZ, design.wheels.frontAxle).Below(kY, design.frontBumper));
    rearBumper = SplitPanel(Region{kBodyWall}.Below(kZ, design.wheels.rearAxle).Below(kY, design.rearBumper));

    // The last row but one at the middle of the nose. The bonnet takes what lies above it, less 12
    // mm, and leaves the front below.
    const Vec3 lip = lower.At(0.f, int(design.body.rows.size()) - 2);
    const float cowl = design.cabin.front + 0.05f, halfWidth = design.body.halfWidth;
    // Narrows towards the nose: with a half width of 0.9 it goes from 0.70 at the cowl to 0.45 at
    // the front.
    const Outline outline{{kBeyondCentre, cowl},
                          {halfWidth * 0.78f, cowl},
                          {halfWidth * 0.5f, design.body.front},
                          {kBeyondCentre, design.body.front}};
    bonnet = SplitPanel(Region{kBody}.Within(kX, kZ, outline).Above(kY, lip.y - 0.012f));
}

// A point on the centre line. A boot turns about its front edge, a hatch about the top of the
// cabin's rear wall, and a tailgate about its lower edge, 4 cm in from the rear.
Vec3 Coachwork::LidHinge() const {
    const TrunkDesign& trunk = design.trunk;
    switch (trunk.kind) {
        case TrunkDesign::Kind::Boot: return {0.f, lower.TopAt(0.f, trunk.front), trunk.front};
        case TrunkDesign::Kind::Hatch: return cabin.At(3.f, int(design.cabin.rows.size()) - 2);
        case TrunkDesign::Kind::Tailgate: break;
    }
    return {0.f, trunk.sill, design.body.rear + 0.04f};
}

}  // namespace art
