#pragma once

namespace content {

/// The open world. Reads and checks the town's plan.
void RegisterCity();

/// The town alone: ground, buildings, colliders, navigation mesh and street map.
void AddTown();

}  // namespace content
