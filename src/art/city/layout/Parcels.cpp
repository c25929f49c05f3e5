/*
 * Fills one block with sites, lots, trees and garden furniture by trying rectangles and keeping
 * those that fit. Divide sets the order, and what is placed first wins: later tries for lots, beds
 * and trees go through Fits, which checks them against the footprints in taken_ and the block's
 * outline. Results are appended to the CityLayout, while taken_ lasts only as long as this block
 * is being divided. A block outside the town gets sites and street lots too, but then scattered
 * trees in place of gardens and infill. Random draws form one sequence, so an added or moved draw
 * changes what follows.
 */
#include "art/city/layout/Parcels.h"

namespace art::city {

using namespace engine;

namespace {

constexpr float kHectare = 10000.f;
/// Neighbours on a curve touch at the front and overlap a little further back.
constexpr float kSlack = 0.35f;
constexpr float kSearchStep = 0.5f;
constexpr float kWildsReach = 730.f;  ///< from the origin: how far up the ridge trees grow

class BlockDivider {
public:
    // The bounds start inverted, so the first point of the outline sets both.
    BlockDivider(CityLayout& layout, const Block& block, Random random)
        : layout_(layout), block_(block), random_(random) {
        for (const Vec2 point : block.outline) {
            low_ = glm::min(low_, point);
            high_ = glm::max(high_, point);
        }
    }

    void Divide() {
        // Sites are put down without asking Fits, so they must come before everything that has to
        // keep clear of them.
        for (const SitePlan& site : layout_.plan.sites)
            if (block_.Holds(site.at)) PlaceSite(site);
        // Avenues first, so that the corner buildings face them.
        for (const bool avenues : {true, false})
            for (size_t side = 0; side < block_.ways.size(); ++side)
                if (SideOf(side).avenue == avenues && !layout_.IsPromenade(SideOf(side))) LineStreet(side);
        if (block_.outside) return PlantWilds();

        const District& district = layout_.DistrictOf(block_, block_.middle);
        if (district.gardenBeds) LayOutGardens();
        if (district.infill) Infill(district);
        const int trees = RoundToInt(Hectares() * district.yardTrees);
        // The cap on tries ends the loop in a block too full for its quota: 10 wanted trees get at
        // most 40 tries.
        for (int planted = 0, tries = 0; planted < trees && tries < 4 * trees; ++tries)
            planted += TryTree(RandomPoint(low_, high_), district);
    }

private:
    const Way& SideOf(size_t side) const {
        return layout_.streets.ways[size_t(block_.ways[side % block_.ways.size()])];
    }
    float Hectares() const { return std::abs(SignedArea(block_.outline)) / kHectare; }
    float Within(Vec2 range) { return random_.Range(range.x, range.y); }
    Vec2 RandomPoint(Vec2 low, Vec2 high) { return {random_.Range(low.x, high.x), random_.Range(low.y, high.y)}; }

    // The candidate is shrunk by kSlack on all sides but the others are not, so two neighbours may
    // overlap by up to 0.35 m. Shrinking also pulls a street lot's front corners off the outline,
    // on which its front lies.
    bool Fits(const Footprint& footprint) const {
        const Footprint core = footprint.Grown(-kSlack);
        return std::ranges::none_of(taken_, [&](const Footprint& other) { return core.Overlaps(other); }) &&
               std::ranges::all_of(core.Corners(), [&](Vec2 corner) { return block_.Holds(corner); });
    }

    // Uses the chord between two distances along the frontage, so on a curve the lot is a little
    // narrower than `width`. Ways run with their block on the right, which is why RightOf points
    // into it.
    static Footprint Along(const Path2& frontage, float from, float width, float depth) {
        const Vec2 a = frontage.At(from), b = frontage.At(from + width);
        return {(a + b) / 2.f, RightOf(Normalized(b - a)), Distance(a, b), depth};
    }

    void PlaceSite(const SitePlan& site) {
        Footprint footprint = Footprint::Around(site.at, DirectionOf(site.heading), site.size);
        if (!site.free) {
            const auto frontageOf = [&](int way) -> const Path2& { return layout_.streets.ways[size_t(way)].frontage; };
            const Path2& frontage = frontageOf(
                std::ranges::min(block_.ways, {}, [&](int way) { return frontageOf(way).DistanceTo(site.at); }));
            // The site is centred on the nearest point of the frontage: a point at 50 m and a
            // width of 20 m give the stretch from 40 to 60 m.
            footprint = Along(frontage, frontage.Nearest(site.at) - site.size.x / 2.f, site.size.x, site.size.y);
        }
        // The entry points into plan.sites, so that vector must not be reallocated while the
        // layout is in use.
        layout_.sites.push_back({&site, footprint});
        taken_.push_back(footprint.Grown(site.free ? 3.f : 0.f));
    }

    // Picks in proportion to weight. With weights 3 and 1, a pick of 3.5 falls to 0.5 and then to
    // -0.5, which takes the second rule. The list must not be empty; LineStreet checks that.
    const BuildingRule& PickRule(const District& district) {
        float total = 0.f;
        for (const BuildingRule& rule : district.buildings) total += rule.weight;
        float pick = random_.Range(0.f, total);
        for (const BuildingRule& rule : district.buildings)
            if ((pick -= rule.weight) <= 0.f) return rule;
        // Rounding can leave a sliver of the pick after the last rule.
        return district.buildings.back();
    }

    /// The frontage of a side, from the corner before it to the corner after it.
    Path2 WholeFrontage(size_t side) const {
        // Adding the size before taking one away keeps the unsigned index from wrapping at side 0.
        const Way &before = SideOf(side + block_.ways.size() - 1), &way = SideOf(side);
        std::vector<Vec2> points = way.frontage.Points();
        // A corner of three points has the meeting point of the two frontages in the middle, and
        // both sides run up to it. With two points only the side before the corner goes on, to
        // where the next frontage starts. Longer corners are roundabout arcs, which get no lots.
        if (before.cornerFrontage.size() == 3) points.insert(points.begin(), before.cornerFrontage[1]);
        if (way.cornerFrontage.size() <= 3) points.push_back(way.cornerFrontage[1]);
        return Path2(points);
    }

    void LineStreet(size_t side) {
        const District& district = layout_.DistrictOf(SideOf(side));
        if (district.buildings.empty()) return;
        const Path2 frontage = WholeFrontage(side);
        for (float at = 0.f; at < frontage.Length();) {
            const BuildingRule& rule = PickRule(district);
            const float depth = Within(rule.depth), wanted = Within(rule.width);
            // Take the rest of the free stretch when what would be left is too narrow for another lot.
            const float room = RoomAt(frontage, at, wanted + 0.7f * rule.width.x, 0.6f * depth);
            // Say the least width is 10 m and 12 m is wanted, so RoomAt looks for 19 m. With 15 m
            // free the lot takes them all, as the 3 m left over could hold nothing; with 19 m free
            // it takes 12 and leaves 7, the narrowest lot allowed.
            const float width = room < wanted + 0.7f * rule.width.x - kSearchStep ? room : wanted;
            const bool placed =
                width >= 0.7f * rule.width.x && std::ranges::any_of(std::array{1.f, 0.8f, 0.6f}, [&](float share) {
                    return TryLot(Along(frontage, at, width, depth * share), rule, district, true);
                });
            at += placed ? width : kSearchStep;
        }
    }

    /// The widest lot, up to `most`, that can start here.
    float RoomAt(const Path2& frontage, float at, float most, float depth) const {
        // Bisects between a width that fits and one that doesn't, down to kSlack. LineStreet
        // passes 0.6 of the depth, the shallowest share it tries afterwards, so ground too shallow
        // for the full depth still counts as room.
        float fits = 0.f, fails = std::min(most, frontage.Length() - at);
        if (fails < 2.f || !Fits(Along(frontage, at, 2.f, depth))) return 0.f;
        if (Fits(Along(frontage, at, fails, depth))) return fails;
        while (fails - fits > kSlack) {
            const float width = (fits + fails) / 2.f;
            (Fits(Along(frontage, at, width, depth)) ? fits : fails) = width;
        }
        return fits;
    }

    bool TryLot(const Footprint& footprint, const BuildingRule& rule, const District& district, bool onStreet) {
        // Off the street a building needs about 1.65 m clear around it: the 2 m margin less
        // kSlack.
        if (!Fits(onStreet ? footprint : footprint.Grown(2.f))) return false;
        // Counts as placed but reserves nothing: the street gets a gap of this width, and infill
        // or yard trees may still use the ground.
        if (rule.kind == BuildingKind::None) return true;
        // Tests one point, 5 m beyond the side and halfway back. Neighbouring lots are not looked
        // at.
        const auto open = [&](float side) {
            const Vec2 beside = footprint.At(side * (footprint.width / 2.f + 5.f), footprint.depth / 2.f);
            return !block_.Holds(beside) ||
                   std::ranges::any_of(layout_.sites, [&](const Site& site) { return site.footprint.Holds(beside); });
        };
        const int floors = random_.Range(int(rule.floors.x), int(rule.floors.y) + 1);
        layout_.lots.push_back({footprint, rule.kind, floors, &district, onStreet, open(-1.f), open(1.f)});
        taken_.push_back(footprint);
        return true;
    }

    void Infill(const District& district) {
        const BuildingRule& rule = *district.infill;
        const int wanted = RoundToInt(Hectares() * rule.weight);
        for (int built = 0, tries = 0; built < wanted && tries < 6 * wanted; ++tries) {
            // Takes the sides of the block in turn, so that each building is turned like a lot on
            // one of its streets.
            const Vec2 inward = RightOf(SideOf(size_t(tries)).centre.DirectionAt(0.f));
            const Vec2 size{Within(rule.width), Within(rule.depth)};
            built += TryLot(Footprint::Around(RandomPoint(low_, high_), inward, size), rule, district, false);
        }
    }

    bool TryTree(Vec2 position, const District& district) {
        using enum TreeKind;
        // Repeated entries act as weights: five of these ten are Shade.
        constexpr TreeKind kLush[] = {Shade, Shade, Shade, Shade, Shade, Coconut, Coconut, YellowIpe, PinkIpe, Flame};
        constexpr TreeKind kDry[] = {Cactus, Scrub, Scrub};
        const Footprint crown = Footprint::Around(position, {0, 1}, Vec2(5.f));
        if (!Fits(crown)) return false;
        layout_.trees.push_back(
            {position, district.ground == GroundKind::Desert ? random_.Pick(kDry) : random_.Pick(kLush)});
        taken_.push_back(crown);
        return true;
    }

    /// A grid of lawns with walks between them, each with a tree, a bench and a lamp.
    void LayOutGardens() {
        constexpr int kColumns = 4, kRows = 4;
        constexpr float kWalk = 7.f;
        constexpr TreeKind kBlossoms[] = {TreeKind::YellowIpe, TreeKind::Flame, TreeKind::PinkIpe, TreeKind::Shade};
        // In a block 107 m wide a cell is (107 - 7) / 4 = 25 m and a bed 18 m, which leaves walks
        // of 7 m between beds and along the edge.
        const Vec2 cell = (high_ - low_ - kWalk) / Vec2(kColumns, kRows);
        for (int i = 0; i < kColumns * kRows; ++i) {
            const Vec2 middle = low_ + kWalk / 2.f + cell * (Vec2(i % kColumns, i / kColumns) + 0.5f);
            // A bed's front is the side nearer the block's middle. Its width therefore runs along
            // z and its depth along x, hence the swapped cell sizes below.
            const Vec2 outward(Sign(middle.x - block_.middle.x), 0.f);
            const Footprint bed = Footprint::Around(middle, outward, Vec2(cell.y, cell.x) - kWalk);
            if (!Fits(bed)) continue;
            layout_.gardenBeds.push_back(bed);
            layout_.trees.push_back({bed.At(-4.f, 0.35f * bed.depth), random_.Pick(kBlossoms)});
            layout_.trees.push_back({bed.At(4.f, 0.7f * bed.depth), random_.Pick(kBlossoms)});
            for (const float x : {-4.f, 4.f})
                layout_.furniture.push_back({Furniture::Kind::Bench, bed.At(x, -0.7f), -outward});
            layout_.furniture.push_back({Furniture::Kind::GardenLamp, bed.At(0.f, -0.7f)});
        }
    }

    void PlantWilds() {
        constexpr int kTries = 3600;
        for (int i = 0; i < kTries; ++i) {
            // The outline of the outside block runs around the town, so low_ and high_ would span
            // only the town. Points that land inside it are turned down by Fits.
            const Vec2 position = RandomPoint(Vec2(-kWildsReach), Vec2(kWildsReach));
            if (layout_.land().Seaward(position) < -10.f) TryTree(position, layout_.plan.DistrictAt(position));
        }
    }

    CityLayout& layout_;
    const Block& block_;
    Random random_;
    Vec2 low_{kInfinity}, high_{-kInfinity};
    std::vector<Footprint> taken_;
};

}  // namespace

void DivideBlock(CityLayout& layout, const Block& block, Random random) {
    BlockDivider(layout, block, random).Divide();
}

}  // namespace art::city
