#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/text/runs.h"
#include "engine/render/text/typeface.h"

namespace bw {
namespace {

/// In ems, and the same for every typeface, so that a label sits alike in all languages.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = kLineHeight / 2 + kCapitalMiddle;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// A box made to the text's measured size must hold it in spite of rounding.
constexpr float kSlack = 1.0005f;
constexpr int kShrinkSteps = 8;

/// Lengths are in ems.
struct Line {
    std::span<const Run> runs;
    float width = 0;  ///< Without the blanks at its end.
    float baseline = 0;
};

struct Paragraphs {
    std::vector<Line> lines;
    Vec2 size;
};

/// One past the last of the runs that must stay on a line with run `first`.
size_t EndOfWord(const std::vector<Run>& runs, size_t first) {
    size_t end = first + 1;
    while (end < runs.size() && runs[end].kind == Run::Kind::Word && !runs[end].canStartLine) ++end;
    return end;
}

float WidthOf(const std::vector<Run>& runs, size_t first, size_t end) {
    float width = 0;
    for (size_t i = first; i < end; ++i) width += runs[i].width;
    return width;
}

/// One past the last of the runs that had better stay on a line with run `first`.
size_t EndOfPhrase(const std::vector<Run>& runs, size_t first) {
    size_t end = first + 1;
    while (end < runs.size() && runs[end].kind == Run::Kind::Word && !runs[end].startsPhrase) ++end;
    return end;
}

std::vector<Line> BreakIntoLines(const std::vector<Run>& runs, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0;
    float pen = 0, inked = 0;
    const auto endLine = [&](size_t end) {
        lines.push_back({std::span(runs).subspan(start, end - start), inked});
        start = end;
        pen = inked = 0;
    };
    // Puts what starts at run `first` on the current line, or on a new one when it does not fit.
    const auto place = [&](size_t first, float width) {
        if (inked > 0 && pen + width > maxWidth) endLine(first);
        inked = pen += width;
    };
    for (size_t i = 0; i < runs.size();) {
        if (runs[i].kind == Run::Kind::NewLine) {
            endLine(++i);
        } else if (runs[i].kind == Run::Kind::Blank) {
            pen += runs[i++].width;
        } else {
            const size_t phraseEnd = EndOfPhrase(runs, i);
            const float width = WidthOf(runs, i, phraseEnd);
            if (width <= maxWidth || EndOfWord(runs, i) == phraseEnd) {
                place(i, width);
                i = phraseEnd;
            } else {
                // Longer than a line: break it wherever its script allows.
                for (size_t end; i < phraseEnd; i = end) {
                    end = EndOfWord(runs, i);
                    place(i, WidthOf(runs, i, end));
                }
            }
        }
    }
    endLine(runs.size());
    return lines;
}

Paragraphs Flow(const std::vector<Run>& runs, const TextStyle& style, float maxWidth) {
    Paragraphs flow{BreakIntoLines(runs, style.wrap ? maxWidth : kUnlimited)};
    float top = 0, leadingAbove = 0;
    for (Line& line : flow.lines) {
        float scale = line.runs.empty() ? 1 : 0, leading = 0;
        for (const Run& run : line.runs) {
            scale = std::max(scale, run.scale);
            if (run.face) leading = std::max(leading, run.face->leading);
        }
        if (top > 0) top += std::max(leading, leadingAbove) * scale;
        leadingAbove = leading;
        line.baseline = top + kBaseline * scale;
        flow.size = {std::max(flow.size.x, line.width), top + kLineHeight * scale};
        top += kLineHeight * scale * style.lineSpacing;
    }
    return flow;
}

/// Lets lines break within the words that are wider than the box.
std::vector<Run> WithLongWordsCut(const std::vector<Run>& runs, float maxWidth) {
    std::vector<Run> cut;
    for (size_t i = 0; i < runs.size();) {
        const size_t end = runs[i].kind == Run::Kind::Word ? EndOfWord(runs, i) : i + 1;
        const bool tooWide = WidthOf(runs, i, end) > maxWidth;
        for (; i < end; ++i) {
            const std::vector<Run> parts = tooWide ? SplitIntoLetters(runs[i]) : std::vector{runs[i]};
            cut.insert(cut.end(), parts.begin(), parts.end());
        }
    }
    return cut;
}

void Place(const Paragraphs& flow, const TextStyle& style, Vec2 box, TextLayout& layout) {
    const float em = layout.fontSize;
    layout.size = flow.size * em;
    layout.lineCount = static_cast<int>(flow.lines.size());
    // Both alignments count from the start through the middle to the end.
    const float top = (box.y - layout.size.y) * static_cast<float>(style.verticalAlign) / 2;
    for (const Line& line : flow.lines) {
        Vec2 pen((box.x - line.width * em) * static_cast<float>(style.align) / 2, -top - line.baseline * em);
        for (const Run& run : line.runs) {
            if (run.kind == Run::Kind::Word) {
                layout.pieces.push_back(
                    {run.text, run.face, run.sprite, pen, run.width * em, run.scale * em, run.color});
            }
            pen.x += run.width * em;
        }
        layout.end = pen;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout{.fontSize = style.fontSize};
    if (!(style.fontSize > 0)) return layout;
    std::vector<Run> runs = SplitIntoRuns(text, style, layout.missing);

    const Vec2 room = Vec2(box.x > 0 ? box.x : kUnlimited, box.y > 0 ? box.y : kUnlimited) * kSlack;
    const auto fitsAt = [&](float em) {
        const Vec2 size = Flow(runs, style, room.x / em).size * em;
        return runs.empty() || (size.x <= room.x && size.y <= room.y);
    };
    layout.fits = fitsAt(style.fontSize);
    if (!layout.fits && style.minFontSize > 0 && style.minFontSize < style.fontSize) {
        layout.fontSize = style.minFontSize;
        layout.fits = fitsAt(layout.fontSize);
        float tooLarge = style.fontSize;
        for (int step = 0; layout.fits && step < kShrinkSteps; ++step) {
            const float middle = (layout.fontSize + tooLarge) / 2;
            (fitsAt(middle) ? layout.fontSize : tooLarge) = middle;
        }
    }

    const float maxWidth = room.x / layout.fontSize;
    if (!layout.fits && style.wrap) runs = WithLongWordsCut(runs, maxWidth);
    Place(Flow(runs, style, maxWidth), style, box, layout);
    return layout;
}

std::string MissingGlyphs(std::string_view text) {
    return LayOutText(text, {.richText = false}, {}).missing;
}

}  // namespace bw
