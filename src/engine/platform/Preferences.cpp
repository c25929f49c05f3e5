/*
 * Keeps settings as JSON values in one object, which is read from a save file on first use and
 * written back whole. A setter that changes something marks the object, and a system in the
 * Cleanup phase then saves once for all changes of the frame. Another save runs at shutdown. None
 * of this state has a lock, so calls belong on one thread.
 */
#include "engine/platform/Preferences.h"

#include <optional>

#include "engine/core/Frame.h"
#include "engine/data/Json.h"
#include "engine/platform/SaveFile.h"

namespace engine::Preferences {

namespace {

/// Each entry of the file is the JSON text of its value, which keeps 1 and "1" apart.
constexpr const char* kFileName = "preferences";

// Empty until the first use and again after Reload, which makes the next use read the file.
std::optional<Json> values;
// This one stays true after a failed write, while `changedThisFrame` is cleared before the
// attempt. A failing disk is therefore not tried again every frame, but with the next change, the
// next Save or at shutdown.
bool unsaved = false;
bool changedThisFrame = false;

Json& Values() {
    if (!values) {
        values = Json::Object();
        for (const auto& [key, text] : SaveFile(kFileName).Load().entries) values->Set(key, Json::Parse(text));
    }
    return *values;
}

void NoteChange() {
    unsaved = changedThisFrame = true;
    // The systems are added with the first change, so a run that only reads adds none.
    static bool scheduled = false;
    if (std::exchange(scheduled, true)) return;
    Frame::AddSystem(Phase::Cleanup, [] {
        if (std::exchange(changedThisFrame, false)) Save();
    });
    Frame::AddSystem(Phase::Shutdown, Save);
}

void Set(std::string_view key, const Json& value) {
    // Setting a value that is already there costs no write to the disk.
    if (Values()[key] == value) return;
    Values().Set(key, value);
    NoteChange();
}

}  // namespace

bool HasKey(std::string_view key) {
    return Values().Has(key);
}

int GetInt(std::string_view key, int fallback) {
    return Values()[key].AsInt(fallback);
}

std::int64_t GetInt64(std::string_view key, std::int64_t fallback) {
    return Values()[key].AsInt64(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Values()[key].AsFloat(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Values()[key].AsText(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetInt64(std::string_view key, std::int64_t value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void DeleteKey(std::string_view key) {
    if (Values().Remove(key)) NoteChange();
}

bool Save() {
    if (!unsaved) return true;
    SaveFile::Entries entries;
    for (const auto& [key, value] : Values().Members()) entries[key] = value.ToText();
    // A failed Store leaves the changes marked as unsaved, so a later Save writes them again.
    unsaved = !SaveFile(kFileName).Store(entries);
    return !unsaved;
}

void Reload() {
    // Unsaved changes are dropped with the values. Clearing the flag makes a Cleanup save still
    // due this frame return without writing.
    values.reset();
    unsaved = false;
}

}  // namespace engine::Preferences
