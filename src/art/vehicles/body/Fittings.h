#pragma once

#include "art/vehicles/body/Coachwork.h"

/// The solids that are fixed to a body. All draw in the vehicle's space, unless they say otherwise.
namespace art {

void DrawFittings(MeshBuilder& mesh, const std::vector<Fitting>& fittings, Detail detail);
void DrawMirrors(MeshBuilder& mesh, const Coachwork& body, Detail detail);
void DrawHandles(MeshBuilder& mesh, const Coachwork& body);
void DrawWipers(MeshBuilder& mesh, const Coachwork& body);
/// The floor pan, the engine under the bonnet, and the trunk's cavity or the bed's floor.
void DrawUnderpinnings(MeshBuilder& mesh, const Coachwork& body);
/// Wheels that do not turn.
void DrawPlainWheels(MeshBuilder& mesh, const WheelLayout& wheels, float flank, Detail detail);

/// A plate's pose has its face towards its own -z. `direction` is 1 for the front one and -1 for the rear.
engine::Pose PlatePose(const Coachwork& body, float direction);
/// Around its own origin.
void DrawPlate(MeshBuilder& mesh);

// What the workshop sells

/// A blade under a bumper that stands out by `reach` metres; the rear one has fins.
void DrawSplitter(MeshBuilder& mesh, const Coachwork& body, float direction, float reach);
void DrawLipSpoiler(MeshBuilder& mesh, const Coachwork& body);
void DrawWing(MeshBuilder& mesh, const Coachwork& body);
/// Gloss black flares round all four arches, standing `front` and `rear` metres further out.
void DrawWideArches(MeshBuilder& mesh, const Coachwork& body, float front, float rear);
/// Where the right tailpipe ends.
engine::Vec3 ExhaustTip(const Coachwork& body);
void DrawTailpipe(MeshBuilder& mesh, engine::Vec3 tip, float radius, const Finish& finish);

}  // namespace art
