/*
 * Passes addresses of three known schemes to SDL, or to an interceptor when one is set, and builds
 * file addresses that pass the same check.
 */
#include "engine/platform/OpenUrl.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::function<void(const std::string&)> interceptor;

}  // namespace

bool OpenUrl(std::string_view url) {
    // The comparison is exact, so a scheme in capitals is refused.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("file://")) {
        Log::Warning("Refused to open \"{}\"", url);
        return false;
    }
    const std::string address(url);
    // The interceptor returns nothing, so an address given to it counts as opened.
    if (interceptor) {
        interceptor(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

void InterceptOpenUrl(std::function<void(const std::string&)> open) {
    // An empty function brings the browser back.
    interceptor = std::move(open);
}

std::string FileUrl(const std::filesystem::path& path) {
    constexpr std::string_view kPlain = "/-._~";
    const std::string absolute = std::filesystem::absolute(path).string();
    std::string url = "file://";
    for (const unsigned char c : absolute) {
        url += std::isalnum(c) || kPlain.find(c) != kPlain.npos ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return url;
}

}  // namespace engine
