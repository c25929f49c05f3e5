#pragma once

#include "engine/core/SceneObject.h"

namespace Vantor {
class AIPath;
}

/// The places of the proving ground. Each is built below `root`, inside an assembly.
namespace content::proving_ground {

/// The track with its kerbs, gantry and stand, and the path that AI drivers take round it.
Vantor::AIPath& AddCircuit(engine::SceneObject& root);
/// The apron and the straight, with everything that a car is tried against.
void AddTestArea(engine::SceneObject& root);
/// Garages, a control tower and floodlights around the apron.
void AddPaddock(engine::SceneObject& root);
/// Grass, trees, and the hills that close it all in.
void AddLandscape(engine::SceneObject& root);

}  // namespace content::proving_ground
