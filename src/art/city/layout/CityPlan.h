#pragma once

#include "engine/data/DataFile.h"

#include <optional>
#include <string>
#include <vector>

#include "art/city/layout/Land.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace art::city {

enum class RoadKind { Asphalt, Cobbles, Dirt };
enum class Paving { Slabs, Waves, Diamonds, Earth };
enum class GroundKind { Paved, Mosaic, Grass, Gravel, Desert, Sand };
enum class TreeKind { Shade, YellowIpe, PinkIpe, Flame, Palm, Coconut, Cactus, Scrub };
enum class BuildingKind { None, Tower, Flats, Shop, Colonial, House, Stack, Warehouse, Yard, Cottage };
enum class SiteKind {
    Church,
    Bandstand,
    FuelStation,
    Market,
    Cross,
    WaterTower,
    Lighthouse,
    Pitch,
    Chimney,
    Pier,
    Workshop,
    CarWash,
    Plot,
    Nook
};

struct BuildingRule {
    BuildingKind kind = BuildingKind::None;
    engine::InRange<float, 0.01f, 200.f> weight = 1.f;  ///< of an infill rule, buildings to the hectare
    engine::Vec2 width, depth, floors;                  ///< least and most
};

struct District {
    std::string name;
    RoadKind road = RoadKind::Asphalt;
    Paving paving = Paving::Slabs;
    GroundKind ground = GroundKind::Grass;
    engine::Color pavingColor, groundColor;
    std::vector<engine::Color> walls;
    std::vector<BuildingRule> buildings;
    std::optional<BuildingRule> infill;
    std::vector<TreeKind> streetTrees;
    engine::InRange<float, 2.f, 500.f> treeSpacing = 30.f;  ///< metres
    engine::InRange<float, 0.f, 200.f> yardTrees = 0.f;     ///< to the hectare
    bool furnished = false;                                 ///< benches, bins and bus shelters
    bool bunting = false;
    bool gardenBeds = false;
};

struct StreetPlan {
    std::string name;
    std::vector<engine::Vec2> points;
    bool avenue = false;
    bool loop = false;
};

struct SitePlan {
    SiteKind kind = SiteKind::Plot;
    std::string name;
    std::string icon;  ///< its symbol on the map, if it has one
    engine::Vec2 at, size;
    bool free = false;    ///< centred on `at` instead of fronting the nearest street
    float heading = 0.f;  ///< of a free site: from its front to its back
    bool main = false;    ///< the fuel station that cars are towed to
};

struct SignPlan {
    std::string group, text;
    engine::Color background, lettering;
};

/// What the designer wrote in assets/city. Points are (x, z).
struct CityPlan {
    struct Zone {
        int district = 0;
        engine::Rect area;
    };

    int seed = 0;
    float limit = 0.f;  ///< the world ends this far from the origin along x and z
    engine::Vec2 spawn;
    float spawnHeading = 0.f;
    Land land;
    std::vector<StreetPlan> streets;
    std::vector<engine::Vec2> roundabouts;
    std::vector<District> districts;
    std::vector<Zone> zones;
    std::vector<SitePlan> sites;
    std::vector<SignPlan> signs;  ///< each street has one, in a group of its name

    /// Throws a DataError for a bad file.
    static CityPlan Load();

    /// Beyond every zone, the last one holds.
    const District& DistrictAt(engine::Vec2 point) const;
};

}  // namespace art::city
