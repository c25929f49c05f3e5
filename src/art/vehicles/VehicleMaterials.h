#pragma once

#include "engine/render/Material.h"

namespace art {

/// What every vehicle of the player is modelled with. Each car copies those that it changes.
struct VehicleMaterials {
    engine::MaterialPtr body, lamps, glass, wheel, cabin, speakers;

    static const VehicleMaterials& Shared();
};

inline constexpr engine::Color kFactoryGlass{0.04f, 0.08f, 0.1f, 0.5f};
inline constexpr engine::Color kFactoryBrakes = engine::Color::Hex(0x55585c);

}  // namespace art
