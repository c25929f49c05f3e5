/*
 * Copies and reads text through SDL when its video subsystem is up, and through a string held in
 * the process when it is not.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace engine::Clipboard {

namespace {

std::string ownText;

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Text() {
    if (!HasWindowSystem()) return ownText;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetText(std::string_view text) {
    // SDL takes a null-terminated string, which a string_view does not promise, so this copy is
    // what gets passed on.
    ownText = text;
    if (HasWindowSystem() && SDL_SetClipboardText(ownText.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

}  // namespace engine::Clipboard
