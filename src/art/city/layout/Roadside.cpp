/*
 * Puts stops, wired poles, trees, lamps and seats along the ways, one way after another. Ways come
 * in pairs, an even index followed by its reverse, and the stop, the poles and the median are
 * placed with the first of each pair. taken_ holds the distances in use on the current way: the
 * stop and the poles enter theirs unasked, so they must come before whatever has to win its place
 * through Claim. One Furnisher serves all the ways, because a wire can run on from the last pole
 * of the way before.
 */
#include "art/city/layout/Roadside.h"

namespace art::city {

using namespace engine;

namespace {

constexpr float kPoleSpacing = 33.f;   ///< at most
constexpr float kPoleSetback = 0.75f;  ///< behind the kerb
constexpr float kTreeSetback = 1.f;
constexpr float kLongestWire = 45.f;
constexpr float kMedianSpacing = 16.f;
constexpr float kElbowRoom = 3.5f;
constexpr float kOpeningView = 16.f;  ///< kept clear around where the player starts

/// Evenly spread distances along a way, at most `spacing` apart, from `margin` after its start to as far before its
/// end.
std::vector<float> Spread(const Way& way, float spacing, float margin) {
    const float span = way.centre.Length() - 2.f * margin;
    // A way of 100 m with a spacing of 33 and a margin of 1.5 has a span of 97 m and so three
    // gaps: 1.5, 33.8, 66.2 and 98.5 m. The minimum of one gap prevents a division by zero below.
    const int gaps = std::max(1, CeilToInt(span / spacing));
    std::vector<float> distances;
    for (int i = 0; i <= gaps; ++i) distances.push_back(margin + span * float(i) / float(gaps));
    return distances;
}

class Furnisher {
public:
    Furnisher(CityLayout& layout, Random random) : layout_(layout), random_(random) {}

    void Furnish(const Way& way, bool firstOfPair) {
        // Distances along one way mean nothing on the next, and the opposite pavement has room of
        // its own.
        taken_.clear();
        if (firstOfPair) {
            AddStop(way);
            AddPoles(way);
            if (way.avenue) PlantMedian(way);
        }
        const District& district = layout_.DistrictOf(way);
        if (layout_.IsPromenade(way)) return FurnishBeach(way);
        if (!district.streetTrees.empty()) PlantPavement(way, district);
        if (district.furnished) AddSeats(way);
    }

private:
    // A way's pavement is on its right, so the road is to the left of its direction.
    static Vec2 ToRoad(const Way& way, float at) { return -RightOf(way.centre.DirectionAt(at)); }

    /// Takes a place on the pavement, unless something stands there or it would block the way into a site.
    std::optional<Vec2> Claim(const Way& way, float at, float setback) {
        const Vec2 position = way.At(at, way.HalfWidth() + setback);
        const auto crowds = [&](float other) { return std::abs(other - at) < kElbowRoom; };
        // A site's front lies at the back of the pavement, so growing it by the pavement's width
        // covers the stretch before its door.
        const auto blocks = [&](const Site& site) { return site.footprint.Grown(kPavementWidth).Holds(position); };
        if (Distance(position, layout_.plan.spawn) < kOpeningView || std::ranges::any_of(taken_, crowds) ||
            std::ranges::any_of(layout_.sites, blocks))
            return std::nullopt;
        taken_.push_back(at);
        return position;
    }

    void AddStop(const Way& way) {
        // A little off the middle, where a pole often stands.
        const float at = way.centre.Length() / 2.f + kElbowRoom;
        // Taken before the stop is added, so it is the stop's index: 1, 6 and 11 collect food, 3,
        // 8 and 13 objects.
        const int number = int(layout_.stops.size());
        // On the kerb, where no pole or tree hides him from a driver.
        const Vec2 standing = way.At(at, way.HalfWidth() + 0.3f);
        layout_.stops.push_back({
            .pose = {layout_.land().Drape(way.centre.At(at)), Euler(0, HeadingOf(way.centre.DirectionAt(at)), 0)},
            .streetWidth = 2.f * way.HalfWidth(),
            .passenger = {layout_.OnGround(standing), Euler(0, HeadingOf(ToRoad(way, at)), 0)},
            .collectsFood = number % 5 == 1,
            .collectsObjects = number % 5 == 3,
        });
        taken_.push_back(at);
    }

    void AddPoles(const Way& way) {
        for (const float at : Spread(way, kPoleSpacing, 1.5f)) {
            Pole pole{way.At(at, way.HalfWidth() + kPoleSetback), ToRoad(way, at)};
            // wiredStreet_ starts at -1, so the first pole never asks an empty list for its
            // back(). Stretches of one street follow each other, so a wire also spans a junction
            // if the poles on either side are less than 45 m apart. wiredTo is an index, so poles
            // must not be reordered later.
            if (way.street == wiredStreet_ && Distance(layout_.poles.back().position, pole.position) < kLongestWire)
                pole.wiredTo = int(layout_.poles.size()) - 1;
            layout_.poles.push_back(pole);
            wiredStreet_ = way.street;
            taken_.push_back(at);
        }
    }

    // Both ways of a pair share this centre line; planting it for each would double everything.
    void PlantMedian(const Way& way) {
        int count = 0;
        for (const float at : Spread(way, kMedianSpacing, 9.f)) {
            if (count++ % 2 == 0)
                layout_.trees.push_back({way.centre.At(at), TreeKind::Palm});
            else
                layout_.furniture.push_back({Furniture::Kind::AvenueLamp, way.centre.At(at), ToRoad(way, at)});
        }
    }

    void PlantPavement(const Way& way, const District& district) {
        // Claim comes before the pick, so a refused place uses up no random number.
        for (const float at : Spread(way, district.treeSpacing, 10.f))
            if (const auto position = Claim(way, at, kTreeSetback))
                layout_.trees.push_back(
                    {*position, random_.Pick(district.streetTrees), district.paving != Paving::Earth});
    }

    void AddSeats(const Way& way) {
        using enum Furniture::Kind;
        // Each gets a single try, and where Claim refuses it the way goes without.
        for (const Furniture::Kind kind : {way.avenue ? Shelter : Bench, Bin}) {
            const float at = random_.Range(0.15f, 0.85f) * way.centre.Length();
            if (const auto position = Claim(way, at, kind == Bin ? 0.7f : 1.3f))
                layout_.furniture.push_back({kind, *position, ToRoad(way, at)});
        }
    }

    void FurnishBeach(const Way& way) {
        using enum Furniture::Kind;
        const auto onSand = [&](float at, float metres) {
            return way.At(at, way.HalfWidth() + kPavementWidth + metres);
        };
        const auto isFree = [&](Vec2 point) {
            return std::ranges::none_of(layout_.sites,
                                        [&](const Site& site) { return site.footprint.Grown(4.f).Holds(point); });
        };
        const float middle = way.centre.Length() / 2.f;
        layout_.furniture.push_back({Kiosk, onSand(middle, 4.f), ToRoad(way, middle)});
        for (const float at : Spread(way, 12.f, 0.f)) {
            // Palms stand 1.5 to 8 m onto the sand and parasols 10 to 30 m, which keeps the two
            // apart. Both are drawn before either is checked, so a site in the way doesn't shift
            // the later draws.
            const Vec2 palm = onSand(at, random_.Range(1.5f, 8.f)),
                       parasol = onSand(at + random_.Range(-4.f, 4.f), random_.Range(10.f, 30.f));
            // The 7 m on either side of the middle stay open for the kiosk.
            if (std::abs(at - middle) > 7.f && isFree(palm)) layout_.trees.push_back({palm, TreeKind::Coconut});
            if (isFree(parasol)) layout_.furniture.push_back({Parasol, parasol, -ToRoad(way, at)});
        }
        // Counts only the places won, so lamps and benches go on alternating past a refused one.
        int count = 0;
        for (const float at : Spread(way, 17.f, 6.f))
            if (const auto position = Claim(way, at, kPavementWidth - 0.5f))
                layout_.furniture.push_back({count++ % 2 == 0 ? GardenLamp : Bench, *position, -ToRoad(way, at)});
    }

    CityLayout& layout_;
    Random random_;
    std::vector<float> taken_;  ///< distances along the current way
    int wiredStreet_ = -1;
};

}  // namespace

void FurnishRoadsides(CityLayout& layout, Random random) {
    Furnisher furnisher(layout, random);
    for (size_t i = 0; i < layout.streets.ways.size(); ++i) furnisher.Furnish(layout.streets.ways[i], i % 2 == 0);
}

}  // namespace art::city
