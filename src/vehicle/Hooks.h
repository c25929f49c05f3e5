#pragma once

#include "engine/core/Hook.h"
#include "engine/core/Signal.h"

/// What the vehicle simulation asks of the layers above it. Connected in app/Wiring.cpp.
namespace Vantor::VehicleHooks {}  // namespace Vantor::VehicleHooks
