#pragma once

#include <memory>

namespace engine {
class RenderTexture;
}

namespace content {

/// The map's textures and its screen.
void RegisterMap();

/// Adds the map cameras, the player's icons, the marker and the GPS to the scene being built. The scene supplies a flat
/// picture of itself on Layers::kStreetMap, between heights 0 and 95, and a navigation mesh.
void AddGameMap();

/// What the minimap's camera draws into, in every scene.
std::shared_ptr<engine::RenderTexture> MinimapTexture();

}  // namespace content
