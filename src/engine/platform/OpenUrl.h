#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Opens an http, https or file address in the player's browser, never through a shell. Anything else is refused.
/// A failure is logged.
bool OpenUrl(std::string_view url);
/// Hands the addresses to `open` instead of a browser.
void InterceptOpenUrl(std::function<void(const std::string& url)> open);

/// The file:// address of a path.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace engine
