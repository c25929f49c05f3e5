#pragma once

#include <optional>

#include "art/vehicles/body/Hull.h"

namespace art {

/// Something drawn on the skin: a lamp, a grille, a shut line. docs/vehicles.md explains the views.
struct Feature {
    enum class View { Front, Rear, Side, Top };

    View view = View::Front;
    unsigned zones = kBodyWall;
    Outline outline;                ///< convex
    float round = 0;                ///< metres off each corner
    std::optional<Finish> finish;   ///< with neither this nor a border, the feature is a shut line
    std::optional<Finish> distant;  ///< how it looks in traffic; without one it is left out there
    float depth = 0;                ///< above 0 it is a recess
    std::optional<Finish> border;
    float borderWidth = 0.008f;
    std::vector<Feature> details;  ///< drawn on it and clipped to it, each over the one before
};

/// A solid fixed to the body, and its mirror image unless it is on the centre line.
struct Fitting {
    std::vector<engine::Vec3> path;  ///< a tube; without one, a block
    engine::Vec3 center, size;
    float radius = 0;
    Finish finish;
    engine::Vec2 repeat{1, 0};  ///< how many there are, and how far apart along z
};

/// Levels are 0..1 up the cabin's wall.
struct Glazing {
    float sill = 0.1f, header = 0.88f;
    float sideHeader = 0.8f;
    float pillar = 0.09f;           ///< metres around the windscreen's pillar
    engine::Vec2 sideEnd;           ///< z at which the side glass ends, at its sill and at its header
    float kick = 0;                 ///< metres by which the sill rises at the end
    std::vector<float> posts;       ///< z of the black posts between the side windows
    engine::Vec2 rear{0.2f, 0.8f};  ///< the rear window's levels; equal ones leave it out
    Finish surround = finishes::kPianoBlack;
};

struct TrunkDesign {
    enum class Kind { Boot, Hatch, Tailgate };

    Kind kind = Kind::Hatch;
    float halfWidth = 0, sill = 0;
    float front = 0;  ///< z at which the lid ends on the lower body
    float floor = 0;
    float bulkhead = 0;  ///< z at which the cavity, or the bed, begins
    float angle = 0;     ///< degrees
};

struct CabinDesign {
    engine::Vec3 seat;              ///< the front passenger's cushion, under the hips
    std::optional<float> rearSeat;  ///< z
    engine::Color upholstery;

    float DashboardZ() const { return seat.z + 0.72f; }
    float RearZ() const { return rearSeat.value_or(seat.z) - 0.36f; }
    float FloorY() const { return seat.y - 0.21f; }
};

struct WheelLayout {
    float frontAxle = 0, rearAxle = 0;  ///< z
    float track = 0, radius = 0, width = 0;
    float archGap = 0.05f, flare = 0.018f;
    Finish archFinish = finishes::kPaint;
};

/// The shape of a vehicle, in metres.
struct BodyDesign {
    HullShape body, cabin;
    std::optional<HullShape> cargo;
    WheelLayout wheels;
    Glazing glazing;
    TrunkDesign trunk;
    CabinDesign interior;
    std::vector<Feature> features;
    std::vector<Fitting> fittings;
    std::vector<engine::Vec2> handles;      ///< z and y
    float frontBumper = 0, rearBumper = 0;  ///< heights up to which they reach
    float frontPlate = 0, rearPlate = 0;    ///< heights
    float mirrorScale = 1;
    Finish mirrorFinish = finishes::kPaint;
};

void ReadData(const engine::DataNode& node, Fitting& fitting);
void ReadData(const engine::DataNode& node, BodyDesign& design);

/// The outline with each corner cut back by about `radius`, in `steps` straight pieces.
Outline Rounded(const Outline& outline, float radius, int steps);

}  // namespace art
