/*
 * Holds the one offscreen window and renderer for the tool's pictures, writes pictures as PNG
 * files and pastes several into one sheet.
 */
#include "driver/darkroom.h"

#include <algorithm>

#include "driver/playtest.h"

namespace bw {

Darkroom::Darkroom() : window_(platform::Window::Kind::Offscreen, {1, 1}) {}

Darkroom& Darkroom::Shared() {
    static auto* darkroom = new Darkroom;  // Never freed: GL drivers unload in no set order at exit.
    return *darkroom;
}

void SavePicture(const Picture& picture, const std::string& path) {
    if (!picture.SavePng(path)) throw UsageError("cannot write " + path);
}

Picture ContactSheet(const std::vector<Picture>& pictures, int columns) {
    constexpr int kGap = 6;
    const int count = static_cast<int>(pictures.size());
    // Fewer pictures than columns make a narrower sheet, not empty cells.
    columns = std::min(columns, count);
    const int width = pictures.at(0).width + kGap;
    const int height = pictures.at(0).height + kGap;
    // The row count rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows.
    Picture sheet(columns * width + kGap, (count + columns - 1) / columns * height + kGap,
                  Color::Hex(0x20202a));
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], kGap + i % columns * width, kGap + i / columns * height);
    return sheet;
}

}  // namespace bw
