/*
 * Finds the asset folder from the program's own location and the data folder from the environment.
 * Each is worked out on first use and then kept; setting the data folder replaces the kept one.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as it would depend on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "tarvane";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/tarvane";
}

fs::path& DataFolder() {
    static fs::path folder = DefaultDataFolder();
    return folder;
}

}  // namespace

std::string_view ApplicationVersion() {
    return TARVANE_VERSION;
}

const fs::path& Paths::Assets() {
    // Linux links /proc/self/exe to the running program, so the folder is found whatever the
    // working directory is.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

const fs::path& Paths::Data() {
    return DataFolder();
}

void Paths::SetData(fs::path folder) {
    // Made absolute now, so that a later change of working directory does not move it.
    DataFolder() = fs::absolute(folder);
}

}  // namespace engine
