#include "engine/render/text/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/text/outline.h"

namespace bw {
namespace {

struct FontFile {
    const char* path;
    const char* script;  ///< For the shaper.
    float leading;
    float weight;  ///< Ems added to each side of a stroke, to match the other faces.
};

/// In the order of `Font`.
constexpr FontFile kFiles[] = {
    {"fonts/Nunito_800ExtraBold.ttf", "Latn", 0, 0},
    {"fonts/MPLUSRounded1c_800ExtraBold.ttf", "Jpan", 0.05f, 0},
    {"fonts/Baloo2_800ExtraBold.ttf", "Deva", 0.12f, 0},
    {"fonts/NanumSquareRoundB.ttf", "Hang", 0.05f, 0.021f},
};

/// Words are measured once, at a size where rounding to pixels no longer matters.
constexpr int kMeasuringEm = 512;
constexpr size_t kMaxRememberedWidths = 4096;

/// A word between blanks has no ink outside its advance, so the library's box for it starts at the pen.
std::string Spaced(const std::string& word) {
    return " " + word + " ";
}

int PixelWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

void Close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

/// The inked part of a rendered line, whose pen started at (`penX`, `baseline`) from the top left.
Bitmap InkOf(const SDL_Surface& surface, int penX, int baseline) {
    const auto alpha = [&](int x, int y) {
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return Bitmap(1, 1);

    Bitmap ink(right - left + 1, bottom - top + 1);
    ink.offset = Vec2(left - penX, baseline - bottom - 1);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) ink.At(x, y).fill(alpha(left + x, bottom - y));
    }
    return ink;
}

}  // namespace

const Typeface& Typeface::Of(Font font) {
    return GameContent().Asset<Typeface>(kFiles[static_cast<size_t>(font)].path);
}

const Typeface* Typeface::For(char32_t character, Font preferred) {
    for (Font font : {preferred, Font::Latin, Font::Japanese, Font::Devanagari, Font::Korean}) {
        if (const Typeface& face = Of(font); face.Has(character)) return &face;
    }
    return nullptr;
}

Typeface::Typeface(Content& content, const std::string& path)
    : file_(content.Locate(path)), measuring_(nullptr, Close), drawing_(nullptr, Close) {
    static uint32_t lastId = 0;
    id = ++lastId;
    if (file_.empty()) throw ContentError(path + ": the font is not installed");
    const FontFile& traits = *std::ranges::find(kFiles, path, &FontFile::path);
    script_ = traits.script;
    leading = traits.leading;
    weight_ = traits.weight;
    measuring_ = Open(kMeasuringEm);
}

Typeface::Handle Typeface::Open(int em) const {
    TTF_Init();
    Handle font(TTF_OpenFont(file_.c_str(), em), Close);
    if (!font) {
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw ContentError(file_ + ": " + reason);
    }
    // Hinting would make widths depend on the size, and the layout is the same at all sizes.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(font.get(), script_);
    return font;
}

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring_.get(), character);
}

float Typeface::Width(const std::string& word) const {
    if (widths_.size() > kMaxRememberedWidths) widths_.clear();
    const auto [entry, isNew] = widths_.try_emplace(word);
    if (isNew) {
        const int pixels =
            PixelWidth(measuring_.get(), Spaced(word)) - PixelWidth(measuring_.get(), Spaced(""));
        entry->second = static_cast<float>(pixels) / kMeasuringEm;
    }
    return entry->second;
}

Bitmap Typeface::Rasterise(const std::string& word, int em, float outline) const {
    if (!drawing_) {
        drawing_ = Open(em);
    } else if (em != drawingEm_) {
        TTF_SetFontSize(drawing_.get(), em);
    }
    drawingEm_ = em;
    TTF_Font* font = drawing_.get();
    const Surface line(TTF_RenderUTF8_Blended(font, Spaced(word).c_str(), {255, 255, 255, 255}));
    if (!line) return Bitmap(1, 1);
    return Fattened(InkOf(*line, PixelWidth(font, " "), TTF_FontAscent(font)), (weight_ + outline) * em);
}

}  // namespace bw
