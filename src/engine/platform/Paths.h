#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The game's version, such as "0.1.0".
std::string_view ApplicationVersion();

namespace Paths {

/// The read-only "assets" folder beside the program.
const std::filesystem::path& Assets();
/// Where saves and preferences live: the XDG data folder unless it was set.
const std::filesystem::path& Data();
void SetData(std::filesystem::path folder);

}  // namespace Paths

}  // namespace engine
