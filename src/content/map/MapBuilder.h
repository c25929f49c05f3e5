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

/// What the minimap's camera draws into, in every scene: `side` pixels square, or of any size at 0. A new size makes a
/// new texture, which the camera then draws into.
std::shared_ptr<engine::RenderTexture> MinimapTexture(int side = 0);

}  // namespace content
