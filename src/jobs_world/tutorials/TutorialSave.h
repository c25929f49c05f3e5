#pragma once

#include <string>
#include <string_view>

#include "engine/data/Json.h"

namespace KorvelStudios::TutorialSave {

/// The tutorial's object under "tutorials" in the profile, to read: a damaged one reads as missing.
engine::Json Read(std::string_view key);
/// The same, to write: a damaged one, or a damaged "tutorials", is replaced; the other tutorials stay.
engine::Json Write(std::string_view key);
/// A stored counter, never below 0.
int Counter(const engine::Json& node, std::string_view name);
/// Writes the whole profile.
void Save();

}  // namespace KorvelStudios::TutorialSave
