/*
 * Loads the town's plan from three data files and checks it, so that later code can rely on its
 * ranges and names. Districts come first, because zones refer to them by position, and signs next,
 * because some sites need a group of their own. The ReadData overloads turn one node into one
 * struct, and a value that breaks a rule is reported against its own node. DistrictAt then answers
 * lookups from the finished zones.
 */
#include "art/city/layout/CityPlan.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/data/DataFile.h"

namespace art::city {

using namespace engine;

constexpr float kLargestBuilding = 200.f;  // metres
constexpr float kMostFloors = 60.f;
constexpr float kLargestSite = 300.f;   // metres
constexpr float kLargestTown = 5000.f;  // metres from the origin

/// The sign groups that the town's builders letter their shops, stations and posts from. A site of one of
/// kNamedSiteKinds carries a group of its own name.
constexpr std::string_view kSignGroups[] = {"goods", "clothes", "counters", "tables", "industry", "beach",
                                            "store", "fuel",    "plot",     "town",   "bus"};
// Load checks that a site of these kinds has a sign group under its own name.
constexpr SiteKind kNamedSiteKinds[] = {SiteKind::FuelStation, SiteKind::Market, SiteKind::Pier};

// Found by argument-dependent lookup, so these cannot live in an unnamed namespace.

static void ReadData(const DataNode& node, TreeKind& kind) {
    // The position of the word becomes the enum value, so this list must keep the order of
    // TreeKind. The same holds for the other Choice lists in these readers.
    kind = TreeKind(node.Choice({"shade", "yellow ipe", "pink ipe", "flame", "palm", "coconut", "cactus", "scrub"}));
}

static Vec2 ReadRange(const DataNode& node, float most) {
    // Both ends are included. With a most of 60, [3, 12] passes, while [0, 4], [5, 3] and [10, 61]
    // are refused.
    const Vec2 range = node.As<Vec2>();
    node.Require(range.x >= 1.f && range.x <= range.y && range.y <= most,
                 fmt::format("[least, most], from 1 to {}", most));
    return range;
}

static void ReadData(const DataNode& node, BuildingRule& rule) {
    rule.kind = BuildingKind(node["kind"].Choice(
        {"none", "tower", "flats", "shop", "colonial", "house", "stack", "warehouse", "yard", "cottage"}));
    node.Read("weight", rule.weight);
    rule.width = ReadRange(node["width"], kLargestBuilding);
    rule.depth = ReadRange(node["depth"], kLargestBuilding);
    rule.floors = ReadRange(node["floors"], kMostFloors);
}

static void ReadData(const DataNode& node, District& district) {
    district.road = RoadKind(node["road"].Choice({"asphalt", "cobbles", "dirt"}));
    district.paving = Paving(node["paving"].Choice({"slabs", "waves", "diamonds", "earth"}));
    district.ground = GroundKind(node["ground"].Choice({"paved", "mosaic", "grass", "gravel", "desert", "sand"}));
    node.Read("pavingColor", district.pavingColor);
    node.Read("groundColor", district.groundColor);
    node.Read("walls", district.walls);
    // An empty list would leave nothing to pick a wall colour from.
    node["walls"].Require(!district.walls.empty(), "at least one colour");
    node.ReadOptional("buildings", district.buildings);
    if (node.Has("infill")) district.infill = node["infill"].As<BuildingRule>();
    node.ReadOptional("streetTrees", district.streetTrees);
    // The spacing is required only where there are street trees to space out. Other districts keep
    // the default.
    if (!district.streetTrees.empty()) node.Read("treeSpacing", district.treeSpacing);
    node.ReadOptional("yardTrees", district.yardTrees);
    node.ReadOptional("furnished", district.furnished);
    node.ReadOptional("bunting", district.bunting);
    node.ReadOptional("gardenBeds", district.gardenBeds);
}

static void ReadData(const DataNode& node, StreetPlan& street) {
    node.Read("name", street.name);
    node.Read("points", street.points);
    // Only neighbouring points are compared, because two equal ones in a row would make a segment
    // without length. A street may still come back to an earlier point, as in A, B, A.
    node["points"].Require(
        street.points.size() >= 2 && std::ranges::adjacent_find(street.points) == street.points.end(),
        "two or more different points");
    node.ReadOptional("avenue", street.avenue);
    node.ReadOptional("loop", street.loop);
}

static void ReadData(const DataNode& node, SitePlan& site) {
    site.kind = SiteKind(
        node["kind"].Choice({"church", "bandstand", "fuel station", "market", "cross", "water tower", "lighthouse",
                             "pitch", "chimney", "pier", "workshop", "car wash", "plot", "nook"}));
    node.Read("name", site.name);
    node.ReadOptional("icon", site.icon);
    node.Read("at", site.at);
    node.Read("size", site.size);
    node.ReadOptional("free", site.free);
    node.ReadOptional("heading", site.heading);
    node.ReadOptional("main", site.main);
}

static void ReadData(const DataNode& node, Land::Hill& hill) {
    hill = {node["at"].As<Vec2>(), node["radius"].Positive(), node["height"].Positive()};
}

static void ReadData(const DataNode& node, Land& land) {
    TARVANE_READ_FIELDS(node, land, shore, seaLevel, hills, deeps, islands);
    const DataNode ridge = node["ridge"];
    land.ridge = {ridge["foot"].Positive(), ridge["crest"].Positive(), ridge["height"].Positive()};
}

// The limit is a square around the origin, edges included: with a limit of 800, (800, -800) is
// inside.
static void RequireInside(const DataNode& node, Vec2 point, float limit) {
    node.Require(std::abs(point.x) <= limit && std::abs(point.y) <= limit,
                 fmt::format("a point within the town's limit of {} metres", limit));
}

/// A name of city/districts.json, which is where a missing one has to be added.
static int DistrictOf(const DataNode& node, const std::vector<std::string_view>& names) {
    // A node that is not text is refused below even if its raw form happened to match a name.
    const auto found = std::ranges::find(names, node.Raw().AsText());
    if (!node.Raw().IsText() || found == names.end())
        node.Fail(fmt::format("a district of city/districts.json (\"{}\")", fmt::join(names, "\", \"")));
    // Returns the position in the list, which Load keeps in step with plan.districts.
    return int(found - names.begin());
}

CityPlan CityPlan::Load() {
    CityPlan plan;
    const auto districts = DataFile::Load("city/districts.json").Members();
    // Filled together with plan.districts, so one index serves both. DistrictOf relies on that.
    std::vector<std::string_view> districtNames;
    for (const auto& [name, node] : districts) {
        plan.districts.push_back(node.As<District>());
        districtNames.push_back(name);
        // The name is the key in the file, not a field of the node, so it is set after the
        // district has been read.
        plan.districts.back().name = name;
    }
    const DataNode signFile = DataFile::Load("city/signs.json");
    signFile.RequireKeys(kSignGroups, "a sign group");
    for (const auto& [group, signs] : signFile.Members()) {
        signs.Require(!signs.Items().empty(), "at least one sign");
        // A sign is a list of three: its text and two colours. The group is repeated on every
        // sign, as the plan keeps them in one flat list.
        for (const DataNode& sign : signs.Items())
            plan.signs.push_back({group, sign.At(0).Text(), sign.At(1).As<Color>(), sign.At(2).As<Color>()});
    }

    const DataNode file = DataFile::Load("city/plan.json");
    file.Read("seed", plan.seed);
    // Read before the streets and sites, whose points are checked against it.
    plan.limit = file["limit"].Float(100.f, kLargestTown);
    file["spawn"].Read("at", plan.spawn);
    file["spawn"].Read("heading", plan.spawnHeading);
    file.Read("land", plan.land);
    file.Read("streets", plan.streets);
    // Walks by index so that a point outside the limit is reported at its own place in the file.
    for (std::size_t i = 0; i < plan.streets.size(); ++i)
        for (std::size_t j = 0; j < plan.streets[i].points.size(); ++j)
            RequireInside(file["streets"].At(int(i))["points"].At(int(j)), plan.streets[i].points[j], plan.limit);
    const DataNode plate = file["streetSigns"];
    // Each street gets a sign group of its own name, holding one plate with that name as the text.
    // All plates share the two colours of streetSigns.
    for (const StreetPlan& street : plan.streets)
        plan.signs.push_back(
            {street.name, street.name, plate["background"].As<Color>(), plate["lettering"].As<Color>()});
    file.Read("roundabouts", plan.roundabouts);
    file.Read("sites", plan.sites);
    for (std::size_t i = 0; i < plan.sites.size(); ++i) {
        const DataNode site = file["sites"].At(int(i));
        RequireInside(site["at"], plan.sites[i].at, plan.limit);
        // The larger side decides: 300 by 20 passes, 20 by 301 does not.
        site["size"].Require(std::max(plan.sites[i].size.x, plan.sites[i].size.y) <= kLargestSite,
                             fmt::format("a size of at most {} metres", kLargestSite));
        // Other kinds need no group of their own. A market, for example, must have one named
        // exactly like the site.
        if (std::ranges::find(kNamedSiteKinds, plan.sites[i].kind) != std::end(kNamedSiteKinds))
            signFile.RequireKeys({plan.sites[i].name},
                                 fmt::format("a sign group for the site \"{}\" of city/plan.json", plan.sites[i].name));
    }
    for (const DataNode& zone : file["zones"].Items())
        plan.zones.push_back({DistrictOf(zone["district"], districtNames),
                              Rect::Between(zone["from"].As<Vec2>(), zone["to"].As<Vec2>())});
    // DistrictAt steps back one from the end of this list, so it must hold at least one zone.
    file["zones"].Require(!plan.zones.empty(), "at least one zone");
    return plan;
}

const District& CityPlan::DistrictAt(Vec2 point) const {
    // The search leaves out the last zone, which serves as the fallback. With three zones, the
    // first two are tested in order and the third is returned if neither holds the point, even
    // when it does not contain it either. Where zones overlap, the earlier one wins, so their
    // order in the file matters.
    const auto zone =
        std::find_if(zones.begin(), zones.end() - 1, [&](const Zone& z) { return z.area.Contains(point); });
    return districts[size_t(zone->district)];
}

}  // namespace art::city
