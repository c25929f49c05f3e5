#pragma once

#include <string>

#include "engine/data/Json.h"

namespace test {

/// An empty scene that is played in, for what would otherwise need the whole city.
inline constexpr const char* kEmptyLot = "EmptyLot";

/// A named player's "player" and "garage", with the starter car left out.
engine::Json Profile(std::string name = "Ana", int money = 1000, int xp = 100);
void SeedProfile(const engine::Json& profile = Profile());

/// Registers and wires the whole game, gets the consent and the patch notes out of the way, and plays the scene until
/// its menu or HUD has opened.
void StartGameIn(const std::string& scene);

}  // namespace test
