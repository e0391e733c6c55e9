#pragma once

#include <memory>

#include "engine/render/picture.h"

namespace bw {

/// Pixels for a material or for `Painter::DrawTexture`. Copies share them. This is only a description: the
/// renderer makes the real thing when it first draws with it, and frees that when the last copy has gone.
class Texture {
public:
    struct Data {
        Picture picture;        ///< None for a render texture.
        Vec2 size;              ///< In pixels, unless `screenShare` is set.
        float screenShare = 0;  ///< Of the screen's width and height.
        int revision = 0;
        bool smooth = true;
    };

    Texture() = default;
    /// One that is filled by the program. Unless `smooth`, its pixels are sharp squares.
    explicit Texture(Picture picture, bool smooth = true);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture&) const = default;

    /// The pixels, for changing; they are sent again before the next draw. A Fault when there are none.
    Picture& Edit();

    const std::shared_ptr<Data>& Shared() const { return data_; }

protected:
    std::shared_ptr<Data> data_;
};

}  // namespace bw
