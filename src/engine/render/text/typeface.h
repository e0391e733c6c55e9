#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/gpu/bitmap.h"
#include "engine/render/text_layout.h"

struct _TTF_Font;

namespace bw {

/// One font file: shapes, measures and rasterises words.
class Typeface {
public:
    /// The current world's, opened on first use. Throws a ContentError when its file is missing.
    static const Typeface& Of(Font font);
    /// The preferred one if it has the character, or else the first that does; null when none has.
    static const Typeface* For(char32_t character, Font preferred);

    Typeface(Content& content, const std::string& path);

    bool Has(char32_t character) const;
    /// In ems.
    float Width(const std::string& word) const;
    /// White, cropped to its ink, with the em that many pixels and every stroke widened by `outline` ems a
    /// side.
    Bitmap Rasterise(const std::string& word, int em, float outline) const;

    uint32_t id = 0;    ///< Unique in the process.
    float leading = 0;  ///< The ems that its marks need between two lines, beyond the usual.

private:
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    Handle Open(int em) const;

    std::string file_;
    const char* script_ = nullptr;
    float weight_ = 0;
    Handle measuring_;
    mutable Handle drawing_;
    mutable int drawingEm_ = 0;
    mutable std::unordered_map<std::string, float> widths_;
};

}  // namespace bw
