#pragma once

namespace content {

/// Scenes that show the developers' tools, opened with --scene.
void RegisterDeveloperScenes();

}  // namespace content
