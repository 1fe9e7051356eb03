/*
 * Opens an SDL window with an OpenGL ES 2 context and owns both, together with the renderer that
 * draws through them. `open` has to succeed before the other calls: it starts the video subsystem,
 * then creates the window, the context and the renderer, as each needs the one before. A failure
 * comes back as text and leaves what was already made in the members, for the destructor to
 * release.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>

#include "engine/platform/Hush.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold is reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr int kSmallestWidth = 240;
constexpr int kSmallestHeight = 160;

constexpr std::pair<SDL_GLattr, int> kContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// Serves both SDL size queries, which share this signature. Each side is raised to at least 1, so
// a reported 0 by 0 becomes 1 by 1 and can be divided by.
Size sizeFrom(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    query(window, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

// With no display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !(asked && *asked) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

// Runs in the reverse order of creation, so that the renderer goes while its context still exists.
// The checks allow for an `open` that stopped halfway.
Window::~Window() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Failure Window::startVideo(Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Override priority beats a driver named in the environment, to which a plain hint would
    // yield. It also counts as having asked, so `fellBackOnNothing` lets this driver pass.
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return fmt::format("no display to open a window on: {}", SDL_GetError());
    if (fellBackOnNothing()) return "no display to open a window on: check DISPLAY or WAYLAND_DISPLAY";
    SDL_StopTextInput();  // or an input method would take the letter keys
    return {};
}

Failure Window::open(const std::string& title, Size size, Mode mode) {
    const Hush hush;
    if (auto failure = startVideo(mode)) return failure;

    int width = static_cast<int>(size.width);
    int height = static_cast<int>(size.height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // If the desktop mode cannot be read, the window keeps the requested size and is not
    // fullscreen.
    if (SDL_DisplayMode desktop; mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // SDL reads these while it creates the window and the context, so they must be set before
    // both.
    for (const auto& [attribute, value] : kContextAttributes) SDL_GL_SetAttribute(attribute, value);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers both failures, since the context stays null when there is no window.
    if (!context_) return fmt::format("cannot open an OpenGL ES 2 window: {}", SDL_GetError());

    if (mode == Mode::Resizable) SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    renderer_ = std::make_unique<Renderer>();
    return {};
}

void Window::show() {
    SDL_ShowWindow(window_);
}

void Window::raise() {
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

Size Window::size() const {
    return sizeFrom(SDL_GetWindowSize, window_);
}

Size Window::pixelSize() const {
    return sizeFrom(SDL_GL_GetDrawableSize, window_);
}

}  // namespace engine
