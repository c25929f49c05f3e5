#include "art/city/layout/CityPlan.h"

#include "engine/data/DataFile.h"

namespace art::city {

using namespace engine;

// Found by argument-dependent lookup, so these cannot live in an unnamed namespace.

static void ReadData(const DataNode& node, TreeKind& kind) {
    kind = TreeKind(node.Choice({"shade", "yellow ipe", "pink ipe", "flame", "palm", "coconut", "cactus", "scrub"}));
}

static Vec2 ReadRange(const DataNode& node) {
    const Vec2 range = node.As<Vec2>();
    node.Require(range.x >= 1.f && range.x <= range.y, "[least, most], from 1 up");
    return range;
}

static void ReadData(const DataNode& node, BuildingRule& rule) {
    rule.kind = BuildingKind(node["kind"].Choice(
        {"none", "tower", "flats", "shop", "colonial", "house", "stack", "warehouse", "yard", "cottage"}));
    rule.weight = node["weight"].Positive();
    rule.width = ReadRange(node["width"]);
    rule.depth = ReadRange(node["depth"]);
    rule.floors = ReadRange(node["floors"]);
}

static void ReadData(const DataNode& node, District& district) {
    district.road = RoadKind(node["road"].Choice({"asphalt", "cobbles", "dirt"}));
    district.paving = Paving(node["paving"].Choice({"slabs", "waves", "diamonds", "earth"}));
    district.ground = GroundKind(node["ground"].Choice({"paved", "mosaic", "grass", "gravel", "desert", "sand"}));
    node.Read("pavingColor", district.pavingColor);
    node.Read("groundColor", district.groundColor);
    node.Read("walls", district.walls);
    node["walls"].Require(!district.walls.empty(), "at least one colour");
    node.ReadOptional("buildings", district.buildings);
    if (node.Has("infill")) district.infill = node["infill"].As<BuildingRule>();
    node.ReadOptional("streetTrees", district.streetTrees);
    if (!district.streetTrees.empty()) district.treeSpacing = node["treeSpacing"].Positive();
    node.ReadOptional("yardTrees", district.yardTrees);
    node.ReadOptional("furnished", district.furnished);
    node.ReadOptional("bunting", district.bunting);
    node.ReadOptional("gardenBeds", district.gardenBeds);
}

static void ReadData(const DataNode& node, StreetPlan& street) {
    node.Read("name", street.name);
    node.Read("points", street.points);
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
    node.Read("shore", land.shore);
    node.Read("seaLevel", land.seaLevel);
    node.Read("hills", land.hills);
    node.Read("deeps", land.deeps);
    node.Read("islands", land.islands);
    const DataNode ridge = node["ridge"];
    land.ridge = {ridge["foot"].Positive(), ridge["crest"].Positive(), ridge["height"].Positive()};
}

CityPlan CityPlan::Load() {
    CityPlan plan;
    const auto districts = DataFile::Load("city/districts.json").Members();
    std::vector<std::string_view> districtNames;
    for (const auto& [name, node] : districts) {
        plan.districts.push_back(node.As<District>());
        districtNames.push_back(name);
        plan.districts.back().name = name;
    }
    for (const auto& [group, signs] : DataFile::Load("city/signs.json").Members())
        for (const DataNode& sign : signs.Items())
            plan.signs.push_back({group, sign.At(0).Text(), sign.At(1).As<Color>(), sign.At(2).As<Color>()});

    const DataNode file = DataFile::Load("city/plan.json");
    file.Read("seed", plan.seed);
    plan.limit = file["limit"].Positive();
    file["spawn"].Read("at", plan.spawn);
    file["spawn"].Read("heading", plan.spawnHeading);
    file.Read("land", plan.land);
    file.Read("streets", plan.streets);
    const DataNode plate = file["streetSigns"];
    for (const StreetPlan& street : plan.streets)
        plan.signs.push_back(
            {street.name, street.name, plate["background"].As<Color>(), plate["lettering"].As<Color>()});
    file.Read("roundabouts", plan.roundabouts);
    file.Read("sites", plan.sites);
    for (const DataNode& zone : file["zones"].Items())
        plan.zones.push_back(
            {zone["district"].Choice(districtNames), Rect::Between(zone["from"].As<Vec2>(), zone["to"].As<Vec2>())});
    file["zones"].Require(!plan.zones.empty(), "at least one zone");
    return plan;
}

const District& CityPlan::DistrictAt(Vec2 point) const {
    const auto zone =
        std::find_if(zones.begin(), zones.end() - 1, [&](const Zone& z) { return z.area.Contains(point); });
    return districts[size_t(zone->district)];
}

}  // namespace art::city
