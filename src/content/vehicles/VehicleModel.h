#pragma once

#include <map>

#include "content/vehicles/Cabin.h"
#include "content/vehicles/VehicleDesign.h"
#include "engine/render/Texture.h"

namespace content {

/// Metres by which the wide body kit stands out at the front and the rear, and moves the wheels out.
inline constexpr float kWideBodyFront = 0.04f, kWideBodyRear = 0.05f;

/// The meshes of a player's vehicle, shared by every car of that design.
struct VehicleModel {
    /// A mesh around `pivot`, a point of the vehicle. Submesh 0 is the body's, and submesh 1, if any, its lamps'.
    struct Panel {
        engine::MeshPtr mesh;
        engine::Vec3 pivot;
    };

    Panel body, bonnet, frontBumper, rearBumper, lid;
    Panel windscreen, sideWindows, rearWindow;  ///< the last has no mesh on a vehicle without one
    engine::MeshPtr shadow, plate, trim, seats;
    std::map<std::string, Panel> options;  ///< the workshop's parts, by their keys
    Panel ladder;
    engine::TexturePtr livery;

    engine::Pose frontPlate, rearPlate;
    DriverPlace driver;
    engine::Vec3 exhaust;

    /// Made on first use.
    static std::shared_ptr<const VehicleModel> Of(const VehicleDesign& design);
};

/// The whole vehicle in one closed mesh. Not for Detail::Player.
engine::MeshPtr PlainVehicleMesh(const art::BodyDesign& design, art::Detail detail, bool withWheels = true);

}  // namespace content
