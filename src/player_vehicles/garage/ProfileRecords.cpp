/*
 * Gives typed reads of profile nodes that fall back to an empty value, and the write path that
 * creates the nodes. Reads never alter the profile; a wrong type is reported through Complain, a
 * missing key is not.
 */
#include "player_vehicles/garage/ProfileRecords.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"

using namespace engine;

namespace KorvelStudios::ProfileRecords {

namespace {

/// Once for each place, so that a refresh several times a second does not fill the log.
void Complain(std::string_view where, std::string_view key, std::string_view expected) {
    // Lives as long as the program, so a place is reported once per run even if its value goes
    // wrong again in another way.
    static std::set<std::string> told;
    std::string place = fmt::format("{}.{}", where, key);
    if (!told.insert(place).second) return;
    Log::Warning("The profile's {} is not {}; it reads as absent", place, expected);
}

}  // namespace

Json Record(const Json& parent, std::string_view key, std::string_view where) {
    const Json record = parent[key];
    if (record.IsObject()) return record;
    if (record.Exists()) Complain(where, key, "an object");
    return Json();
}

Json Writable(Json parent, std::string_view key) {
    return parent[key].AsObject();
}

int Count(const Json& record, std::string_view key, std::string_view where) {
    const Json value = record[key];
    if (!value.Exists()) return 0;
    // The fallback of -1 fails the range test below. So 3.0 gives 3, while 2.5, -4 and the text
    // "3" give 0 and a warning. The upper limit keeps the conversion to int in range.
    const double count = value.AsDouble(-1);
    if (value.IsNumber() && count >= 0 && count == std::floor(count) && count <= 1e9) return int(count);
    Complain(where, key, "a whole number of 0 or more");
    return 0;
}

bool Flag(const Json& record, std::string_view key, std::string_view where) {
    const Json value = record[key];
    if (value.IsBool()) return value.AsBool();
    if (value.Exists()) Complain(where, key, "true or false");
    return false;
}

std::string TimeText(const DateTime& time) {
    return time.ToText("O");
}

std::optional<DateTime> ReadTime(const Json& text) {
    if (!text.IsText()) return std::nullopt;
    return DateTime::Parse(text.AsText());
}

}  // namespace KorvelStudios::ProfileRecords
