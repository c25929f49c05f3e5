/*
 * Reaches each tutorial's node in the profile by key; what callers set through Write stays in
 * memory until Save.
 */
#include "jobs_world/tutorials/TutorialSave.h"

#include "shell/profile/GameData.h"
#include "shell/profile/GameDataHandle.h"

using namespace engine;

namespace KorvelStudios::TutorialSave {

namespace {
constexpr std::string_view kRoot = "tutorials";
}

Json Read(std::string_view key) {
    const Json all = GameData::player[kRoot];
    // A missing or damaged node becomes an empty Json, so callers need no check.
    return all.IsObject() && all[key].IsObject() ? all[key] : Json();
}

Json Write(std::string_view key) {
    return GameData::player[kRoot].AsObject()[key].AsObject();
}

int Counter(const Json& node, std::string_view name) {
    return std::max(0, node[name].AsInt());
}

void Save() {
    GameDataHandle::Save();
}

}  // namespace KorvelStudios::TutorialSave
