/*
 * Opens an SDL window with an OpenGL ES 2 context, on screen or offscreen, and reports its size,
 * density and visibility. The constructor goes in a fixed order: hints, the video subsystem, GL
 * attributes, the window, then the context. Each step relies on the one before, and a failure on
 * the way throws a PlatformError. The members are destroyed in reverse, so the context goes before
 * the window and the window before the video subsystem.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>

namespace bw::platform {
namespace {

constexpr PixelSize kSmallestWindow{180, 240};
constexpr PixelSize kFallbackWindow{540, 960};
constexpr float kShareOfDesktopHeight = 0.9f;

std::unique_ptr<SdlSubsystem> StartVideo(Window::Kind kind) {
    const bool offscreen = kind == Window::Kind::Offscreen;
    if (offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads this window's events, so Ctrl-C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // The hint of an earlier offscreen window would otherwise still apply; the reset goes back
        // to the environment's choice, if there is one.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    auto video = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!video->IsRunning())
        throw PlatformError(fmt::format("There is no display to play on ({}).", SDL_GetError()));

    // Finding no display, SDL falls back on a driver that shows nothing: the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set here means the offscreen kind or the environment asked for this driver,
    // so only an unrequested one is refused.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw PlatformError("There is no display to play on.");
    }
    return video;
}

// Keeps the fallback's shape at nine tenths of the usable height: 1000 gives 900, and 900 * 540 /
// 960 gives a width of 506. The multiplication must come first, since 540 / 960 is 0 in integers.
PixelSize SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackWindow;
    const int height = static_cast<int>(desktop.h * kShareOfDesktopHeight);
    return {height * kFallbackWindow.width / kFallbackWindow.height, height};
}

}  // namespace

Window::Window(Kind kind, PixelSize size, const std::string& title)
    : video_(StartVideo(kind)), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (size.width <= 0 || size.height <= 0) size = SizeForDesktop();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::OnScreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // A window that failed leaves the context null as well, so this one check covers both.
    if (!context_) {
        throw PlatformError(fmt::format("The graphics driver offers no OpenGL ES 2 ({}).", SDL_GetError()));
    }

    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
        SDL_GL_SetSwapInterval(1);
    }
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    // At least 1 each way, so that a caller can divide by either side.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// A drawable width of 1080 pixels over 540 window units gives 2.
float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(Size().width) / static_cast<float>(std::max(width, 1));
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::SetIcon(const std::string& file) {
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        // SDL copies the surface, so it can be freed straight afterwards.
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace bw::platform
