#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/DateTime.h"
#include "engine/data/Json.h"

/// Reading the player's records of vehicles earned, rented and delivered, from a profile that may have been damaged.
/// What has the wrong type reads as absent, with one log line for each place; it is replaced only when it is written.
namespace KorvelStudios::ProfileRecords {

/// `parent[key]` when it is an object, else an empty node that reads as false, 0 and empty.
engine::Json Record(const engine::Json& parent, std::string_view key, std::string_view where);
/// `parent[key]` made an object in place, for writing.
engine::Json Writable(engine::Json parent, std::string_view key);
/// A whole number of 0 or more; anything else is 0.
int Count(const engine::Json& record, std::string_view key, std::string_view where);
bool Flag(const engine::Json& record, std::string_view key, std::string_view where);

/// Time text as the clock writes it, with seven decimals and the zone.
std::string TimeText(const engine::DateTime& time);
/// Empty for missing or unreadable text.
std::optional<engine::DateTime> ReadTime(const engine::Json& text);

}  // namespace KorvelStudios::ProfileRecords
