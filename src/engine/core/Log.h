#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

/// Safe on any thread.
void Write(Level level, std::string_view message);
/// Lines below this level are not printed. Info by default.
void SetThreshold(Level level);
/// The latest lines of every level, oldest first.
std::vector<std::string> Recent();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
