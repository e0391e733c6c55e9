#pragma once

#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/platform_error.h"
#include "platform/sdl_subsystem.h"

struct SDL_Window;

namespace bw::platform {

/// A surface with an OpenGL ES 2 context, which is current for as long as the window lives.
/// A process has one at a time, and whatever owns GL objects must go before it does.
class Window final : public Display {
public:
    enum class Kind {
        OnScreen,  ///< Resizable, and sharp on high-density displays.
        Offscreen  ///< Of fixed size, for pictures; needs no display. Draw, then read the pixels back.
    };

    /// Throws a PlatformError when there is no display or no GL. An empty size suits the desktop.
    Window(Kind kind, PixelSize size, const std::string& title = {});

    PixelSize Size() const override;
    /// Pixels for each unit of the window system's coordinates.
    float PixelDensity() const;
    /// False while minimised or hidden.
    bool IsVisible() const;

    /// Shows what has been drawn.
    void Present();
    /// From an SVG or PNG file; one that cannot be read leaves the icon as it is.
    void SetIcon(const std::string& file);

private:
    std::unique_ptr<SdlSubsystem> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace bw::platform
