#pragma once

#include <cstdint>

#include <string>
#include <string_view>

/// Settings and small flags by key, kept in the data folder. Changes reach the disk at the end of their frame.
/// A key that is missing, or holds the other type, reads as the fallback.
namespace engine::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
/// For whole numbers beyond an int, such as a span of seconds.
std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.f);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetInt64(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Writes pending changes now. A failure is logged, and they are tried again with the next change or Save.
bool Save();
/// Forgets what is in memory, so that the next use reads the file as a new launch would.
void Reload();

}  // namespace engine::Preferences
