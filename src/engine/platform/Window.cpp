#include "engine/platform/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Frame.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace engine::Window {

Signal<const SDL_Event&> OnEvent;

namespace {

constexpr int kBeforeEverything = -1000, kAfterEverything = 1000;
constexpr Int2 kSmallestSize{480, 270};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool offscreen = false;
bool fullscreen = false;

void Close() {
    if (context) {
        Graphics::Stop();
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

[[noreturn]] void Fail(std::string reason) {
    Close();
    throw std::runtime_error("no usable display: " + reason);
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Left to itself SDL falls back on drivers that show nothing, and the game would seem to hang. Looking for Wayland
    // without a runtime folder only makes its library complain.
    if (!chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(chosen ? SDL_GetError() : "neither an X11 nor a Wayland session was found");
}

void CreateWithContext(const Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The 3D picture has a depth buffer of its own, and the screen only ever has pictures and the UI laid on it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Int2 size = offscreen ? Int2(16) : options.size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail(SDL_GetError());
    context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    if (offscreen) return;
    SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void FollowScreen() {
    if (offscreen) return;
    if (fullscreen != Screen::Fullscreen()) {
        fullscreen = Screen::Fullscreen();
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    Screen::SetSize(size);
}

void PassOn(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::NotifyFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::NotifyFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::NotifyPause(true);
        case SDL_WINDOWEVENT_RESTORED: return Application::NotifyPause(false);
    }
}

void PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT && !offscreen) PassOn(event.window);
        OnEvent(event);
    }
    FollowScreen();
}

}  // namespace

void Open(const Options& options) {
    if (IsOpen()) return;
    offscreen = options.offscreen;
    fullscreen = options.fullscreen && !offscreen;
    StartVideo();
    CreateWithContext(options);
    Screen::SetSize(options.size);
    Screen::SetFullscreen(options.fullscreen);
    FollowScreen();

    Graphics::Start(offscreen, [] { SDL_GL_SwapWindow(window); });
    Frame::AddSystem(Phase::Input, PollEvents, kBeforeEverything);
    Frame::AddSystem(Phase::Shutdown, Close, kAfterEverything);
}

bool IsOpen() {
    return context != nullptr;
}

}  // namespace engine::Window

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver keeps a few tables for good. Were it unloaded with the window, nothing would point at them any
/// more, and the leak checker would report them without a name by which to tell them from a leak of ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
