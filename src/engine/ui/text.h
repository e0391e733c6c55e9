#pragma once

#include "engine/render/text_drawable.h"

namespace bw {

/// Text in its object's rectangle. It shrinks to fit; see TextDrawable for the fields.
class Text : public TextDrawable {
public:
    bool showCaret = false;  ///< Set by an input field.

    Rect Box() const override;
    void Draw(Painter& painter) const override;
};

}  // namespace bw
