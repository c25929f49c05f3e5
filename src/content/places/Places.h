#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

namespace KorvelStudios {
class CheckpointJob;
}

namespace content {

/// The prompt to enter a location, and the fuel screens.
void RegisterPlaces();

/// The registries of checkpoints and locations. A scene with any of these needs them.
void AddPlaceManagers();

/// A checkpoint in the middle of a street that runs along the pose's z, with a trigger `width` metres across. Its
/// passenger waits at `passengerPoint`, in the world. Set its job types on the result.
KorvelStudios::CheckpointJob& BuildCheckpoint(engine::SceneObject& parent, engine::Pose pose, float width,
                                              engine::Pose passengerPoint);

/// The trigger, floor marker and map icon of a fuel station. `bay` is on the forecourt beside a pump, facing the way a
/// towed car is to stand.
void BuildFuelStop(engine::SceneObject& parent, engine::Pose bay, bool main);

/// The ring on the forecourt of the workshop that offers to drive in. `door` faces out of the building.
void BuildWorkshopEntrance(engine::SceneObject& parent, engine::Pose door);
/// A ring of light on the ground with a wall that fades upwards, and with a `beamHeight` a beam to find it by from
/// streets away. A new child of `place`; one mesh is shared by every ring of the same `name`.
engine::SceneObject& AddGlowRing(engine::SceneObject& place, const std::string& name, engine::Vec3 localPosition,
                                 float radius, float wallHeight, float beamHeight, engine::Color color);

}  // namespace content
