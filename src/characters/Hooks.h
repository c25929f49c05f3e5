#pragma once

#include "engine/core/Hook.h"

namespace Vantor {
class VehicleController;
}

namespace KorvelStudios {
class PlayerCharacter;
}

/// What the walkers ask of features that build on them. app/Wiring.cpp connects them.
namespace KorvelStudios::CharacterHooks {

/// The seated avatar that stands in for the walker while he drives.
inline engine::Hook<void(Vantor::VehicleController&, PlayerCharacter&)> SpawnDriver;
inline engine::Hook<void(Vantor::VehicleController&)> DestroyDriver;

}  // namespace KorvelStudios::CharacterHooks
