#pragma once

#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "platform/window.h"

namespace bw {

/// Draws the current world without a display. A process can have one GL context, so there is one of these.
class Darkroom {
public:
    /// Made on first use: a run that takes no picture never touches GL.
    static Darkroom& Shared();

    Picture Capture(platform::PixelSize size) { return renderer.Capture(size.width, size.height); }

private:
    Darkroom();

    platform::Window window_;

public:
    Renderer renderer;  ///< After the window, whose context it needs.
};

/// Throws a UsageError when the file cannot be written.
void SavePicture(const Picture& picture, const std::string& path);

/// Lays pictures of one size out in rows.
Picture ContactSheet(const std::vector<Picture>& pictures, int columns);

}  // namespace bw
