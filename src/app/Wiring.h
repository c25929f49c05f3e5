#pragma once

namespace app {

/// Connects every hook of the lower layers to the behaviour above them. Call it once, before the first scene.
void ConnectHooks();

}  // namespace app
