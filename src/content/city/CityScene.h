#pragma once

#include <functional>

namespace content {

/// The open world. Reads and checks the town's plan.
void RegisterCity();

/// The town alone: ground, buildings, colliders, navigation mesh and street map.
void AddTown();

/// Where tests step into the town's build, to make it fail or hold its painting back while the scene goes. Nothing in
/// the game sets them.
struct TownBuildHooks {
    /// On the painting's thread, before it paints and once it has.
    static inline std::function<void()> beforePainting, afterPainting;
    /// On the main thread, once the town is laid and before it waits for the painting.
    static inline std::function<void()> beforeWaiting;
};

}  // namespace content
