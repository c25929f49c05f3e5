#pragma once

#include <memory>
#include <span>

#include "art/city/layout/CityPlan.h"

namespace engine {
class Texture;
}

namespace art::city {

/// The layers of the one texture that the whole town is drawn with. Each repeats.
enum class Surface {
    Plain,
    // Underfoot
    Asphalt,
    Cobbles,
    Soil,
    Slabs,
    Waves,
    Diamonds,
    // Materials
    Plaster,
    Brick,
    RoofTiles,
    Corrugated,
    Planks,
    Stripes,
    Foliage,
    Bark,
    // One bay of one storey
    CurtainWall,
    OfficeBay,
    BalconyBay,
    WindowBay,
    ColonialWindow,
    ColonialDoor,
    ShutteredWindow,
    BrickWindow,
    HouseDoor,
    Gate,
    WarehouseBay,
    RollerDoor,
    ShopWindow,
    ShopCounter,
    Boutique,
    Cafe,
    Lobby,
    Mural,
    // Whole objects
    Clock,
    Pump,
    // Cut out by their alpha
    Leaves,
    Frond,
    Tuft,
    FarTree,
    FarPalm,
    Railing,
    Bunting,
    /// The plan's signs, in order, fill this layer and those after it.
    Signs,
};

constexpr bool IsCutOut(Surface surface) {
    return surface >= Surface::Leaves && surface < Surface::Signs;
}

inline constexpr int kSignsPerLayer = 6;

/// Alpha says how much of the vertex colour a pixel takes, so that a wall can be any colour and keep its white window
/// frames. Glass, and nothing else, is bluer than it is green: the shader lights it at night. Each layer is painted at
/// 256 pixels a side and then shrunk to `detail` of that, a quarter at the least.
std::shared_ptr<engine::Texture> PaintSurfaces(std::span<const SignPlan> signs, float detail = 1.f);

}  // namespace art::city
