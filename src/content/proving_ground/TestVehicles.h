#pragma once

#include "engine/core/Template.h"

/// The two vehicles that only the proving ground has.
namespace content::proving_ground {

/// A street bike with its rider.
engine::Template MotorbikeTemplate();
/// A one-axle box trailer.
engine::Template TrailerTemplate();

}  // namespace content::proving_ground
