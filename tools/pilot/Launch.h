#pragma once

#include <filesystem>

#include "app/Game.h"

namespace pilot {

/// Starts the game so that a run repeats exactly, on any machine: a fixed seed, wall clock and device, and no browser.
/// `launches` is how often the game was started on this data folder before.
void Launch(app::LaunchOptions options, int launches = 0);

/// A new, empty folder for a run's saves.
std::filesystem::path MakeTemporaryFolder();

}  // namespace pilot
