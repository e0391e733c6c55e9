#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/picture.h"

namespace bw {

class Material;

/// What the last frame cost.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int rasterised = 0;                     ///< Pictures and words that were not in the cache.
    int madeAhead = 0;                      ///< Of those, the pictures that the worker threads had made,
    int picturesMadeNow = 0;                ///< and the pictures that had to be made on the spot,
    std::vector<std::string> madeNowNames;  ///< by name.
    int standIns = 0;                       ///< Pictures shown at another step of theirs while it is made.
    size_t cachedBytes = 0;                 ///< Of the textures that hold those.
};

/// Draws the current world: every camera, then the overlays. It changes nothing in the world and may serve
/// one world after another. A GL context must be current for all of its life; nothing else in the engine
/// needs one, so a run without a renderer never touches GL and rasterises nothing.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the window's back buffer, which has that many pixels. Obeys `Screen::RenderScale`.
    void Draw(int width, int height);
    /// Off screen, and reads it back. Give it the screen's proportions; the size is free.
    Picture Capture(int width, int height);

    /// The compiler's complaint about the material's shader; empty when it is fine.
    std::string ShaderError(const Material& material);
    /// Frees the cached pictures, for when memory is short.
    void DropCaches();
    /// Waits until the pictures asked for ahead are made.
    void FinishPicturesAhead();

    const RenderStats& Stats() const;

private:
    class Frame;

    std::unique_ptr<Frame> frame_;
};

}  // namespace bw
