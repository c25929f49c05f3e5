#pragma once

namespace content {

/// Registers the developer scene "SteeringBench": a driver on a stool at a stand-alone wheel that the arrow keys turn.
void RegisterSteeringBench();

}  // namespace content
