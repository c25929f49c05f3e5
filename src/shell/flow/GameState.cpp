/*
 * Keeps a single state for the whole process, so menu and gameplay exclude each other: setting one
 * replaces the other. It also builds the version text that the loading screen shows.
 */
#include "shell/flow/GameState.h"

#include <fmt/format.h>

#include "engine/platform/Device.h"
#include "engine/platform/Paths.h"

using namespace engine;

namespace KorvelStudios::GameState {

namespace {

GameStateType state = GameStateType::None;

void SetState(GameStateType which, bool value) {
    if (value) {
        // With gameplay set, SetMenuState(false) changes nothing, so a late clear for the old
        // scene cannot wipe out what the new one has set.
        state = which;
    } else if (state == which) {
        state = GameStateType::None;
    }
}

std::string_view PlatformWord() {
    switch (Device::Current().platform) {
        case Platform::Android: return "android";
        case Platform::IPhone: return "ios";
        case Platform::Windows: return "win";
        case Platform::Editor: return "editor";
        default: return "unknow";
    }
}

}  // namespace

bool MenuState() {
    return state == GameStateType::menu;
}

bool GameplayState() {
    return state == GameStateType::gameplay;
}

void SetMenuState(bool value) {
    SetState(GameStateType::menu, value);
}

void SetGameplayState(bool value) {
    SetState(GameStateType::gameplay, value);
}

const std::string& GameBuildVersionString() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::string text = fmt::format("build {} {}", PlatformWord(), ApplicationVersion());
    return text;
}

}  // namespace KorvelStudios::GameState
