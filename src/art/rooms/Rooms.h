#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace engine {
class Texture;
}

/// The rooms in which the player's cars are shown: the garage bay and the dealer's hall. The car stands at the origin
/// facing the camera's side; the camera looks along +z, so the back wall is at +z. Each mesh carries vertex colours
/// for Material::Lit, with glow in extras.y for lamps.
namespace art::Rooms {

/// Where the lamps of a room hang, for the scene to put lights at.
struct Lamp {
    engine::Vec3 position;
    engine::Color color;
};

// The garage: a concrete bay with a roll-up door, a pegboard of tools, a bench and warm lamps.

engine::MeshPtr GarageShell();  ///< floor, walls, ceiling, the door
engine::MeshPtr GarageProps();  ///< bench, tool chest, tools, tyres, drum
engine::MeshPtr GarageLampShades();
std::vector<Lamp> GarageLamps();

// The shop: a bright hall with a polished floor, glass and a banner.

engine::MeshPtr ShopShell();                    ///< floor, walls, columns, ceiling strips
engine::MeshPtr ShopProps();                    ///< platform, counter, plants
engine::MeshPtr ShopBannerBoard();              ///< a quad with 0..1 coordinates, for the banner's picture
std::shared_ptr<engine::Texture> ShopBanner();  ///< "Tarvane Veículos"
std::vector<Lamp> ShopLamps();

/// The curved backdrop of the free vehicles' stand: dark green slats with strips of light, behind the car.
engine::MeshPtr RewardBackdrop();

/// A turntable with a glowing rim, radius in metres.
engine::MeshPtr Turntable(float radius, engine::Color top, engine::Color rim);

}  // namespace art::Rooms
