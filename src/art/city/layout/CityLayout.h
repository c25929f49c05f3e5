#pragma once

#include "art/city/layout/Footprint.h"
#include "art/city/layout/StreetNetwork.h"

namespace art::city {

struct Lot {
    Footprint footprint;
    BuildingKind kind = BuildingKind::None;
    int floors = 1;
    const District* district = nullptr;
    bool onStreet = true;
    bool openLeft = false, openRight = false;  ///< that side faces a street too, or an open site
};

struct Site {
    const SitePlan* plan = nullptr;
    Footprint footprint;
};

struct Tree {
    engine::Vec2 position;
    TreeKind kind = TreeKind::Shade;
    bool inPavement = false;
};

/// A power pole at the kerb, which also carries the street lamp.
struct Pole {
    engine::Vec2 position;
    engine::Vec2 toRoad;
    int wiredTo = -1;  ///< the pole before it on the same street
};

struct Furniture {
    enum class Kind { Bench, Bin, Shelter, AvenueLamp, GardenLamp, Kiosk, Parasol };

    Kind kind = Kind::Bench;
    engine::Vec2 position;
    engine::Vec2 facing{0, 1};
};

/// Where a job can send the player: the middle of a street.
struct Stop {
    engine::Pose pose;       ///< on the centre line, along the street
    float streetWidth = 0;   ///< from kerb to kerb
    engine::Pose passenger;  ///< on the pavement, facing the road
    bool collectsFood = false, collectsObjects = false;
};

/// Where everything in town stands. It follows from the plan alone, and holds no meshes.
class CityLayout {
public:
    explicit CityLayout(CityPlan source);
    CityLayout(const CityLayout&) = delete;

    /// The layout of the plan in the assets, made once.
    static const CityLayout& Shared();

    const CityPlan plan;
    const StreetNetwork streets;
    std::vector<Site> sites;
    std::vector<Lot> lots;
    std::vector<Footprint> gardenBeds;
    std::vector<Tree> trees;
    std::vector<Pole> poles;
    std::vector<Furniture> furniture;
    std::vector<Stop> stops;

    const Land& land() const { return plan.land; }
    /// Inside the town a block has one district; around it they change along the way, so it takes a point.
    const District& DistrictOf(const Block& block, engine::Vec2 near) const {
        return plan.DistrictAt(block.outside ? near : block.middle);
    }
    const District& DistrictOf(const Way& way) const {
        return DistrictOf(streets.blocks[std::size_t(way.block)], way.frontage.At(way.frontage.Length() / 2.f));
    }
    /// Whether the way has the beach on its right.
    bool IsPromenade(const Way& way) const;
    /// On the pavement or the ground behind it.
    engine::Vec3 OnGround(engine::Vec2 point) const { return land().Drape(point, kKerbHeight); }
    /// The frame that something on this footprint is built in: at the middle of its front, with z pointing inwards,
    /// and as high as the higher end of the front.
    engine::Pose PoseOf(const Footprint& footprint) const;
    engine::Pose Spawn() const;
    /// Of the world, clockwise.
    Outline Limit() const;
};

}  // namespace art::city
