#pragma once

#include "art/vehicles/body/Coachwork.h"

namespace content {

/// Where the driver's things are, in the vehicle's space. The poses face forwards and lean with the dashboard.
struct DriverPlace {
    engine::Vec3 eye;
    engine::Pose steeringWheel, instruments, screen;

    static DriverPlace Of(const art::Coachwork& body);
};

/// The floor, the dashboard, the console and the door trim.
engine::MeshPtr CabinTrimMesh(const art::Coachwork& body);
engine::MeshPtr SeatsMesh(const art::Coachwork& body);
/// In the xy plane, seen from -z.
engine::MeshPtr SteeringWheelMesh();
/// A loudspeaker box for the "two_tone" shader, standing on its origin with its cones towards -z.
engine::MeshPtr SpeakerBoxMesh(int woofers, int horns);

}  // namespace content
