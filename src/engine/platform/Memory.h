#pragma once

namespace engine::Memory {

/// Has the allocator hand memory back to the system: large blocks at once, and the rest whenever a scene has loaded.
/// Generating a scene frees far more than it keeps, which would otherwise stay with the process. Call it at start-up.
void KeepLean();

}  // namespace engine::Memory
