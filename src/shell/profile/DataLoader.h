#pragma once

#include <string_view>

#include "engine/data/Json.h"

/// The profile's file. One that does not hold a sound player and garage is set aside for its previous version.
namespace KorvelStudios::DataLoader {

inline constexpr const char* kFileName = "profile.as";

bool HasKey(std::string_view key);
/// Missing when the entry is, or cannot be parsed.
engine::Json Read(std::string_view key);
/// Stores each member of `entries` under its key, all in one replacement of the file.
[[nodiscard]] bool Write(const engine::Json& entries);

}  // namespace KorvelStudios::DataLoader
