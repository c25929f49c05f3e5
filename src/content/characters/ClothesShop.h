#pragma once

#include "content/vehicles/Showroom.h"

namespace content {

/// Builds the clothes shop into the main menu's hall: a dressing corner out of the menu camera's sight, with its own
/// camera, turntable, mirror and light, and the shop's canvas, hidden until the menu opens the shop.
void AddClothesShop(const Showroom& showroom);

}  // namespace content
