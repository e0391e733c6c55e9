/*
 * Reads an SVG's root element for the picture's size, borders, pivot and view box, and rasterises
 * nothing. SpriteFile's constructor does this through RootElement, whose Fail turns a bad value
 * into a ContentError. It also keeps the place where the attributes end, so that SizedSvg can
 * insert a new size there. A Sprite only points to such a file.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/parse.h"

namespace bw {
namespace {

constexpr std::string_view kFolder = "art/";
constexpr std::string_view kSuffix = ".svg";
constexpr std::string_view kBlanks = " \t\r\n";

/// Reads the attributes of a document's `<svg>` element.
class RootElement {
public:
    RootElement(std::string_view svg, const std::string& path) : path_(path) {
        const size_t start = svg.find("<svg");
        // Without "<svg", `start` is npos and this search finds nothing either, so the test below
        // covers both cases.
        end = svg.find('>', start);
        if (end == std::string_view::npos) Fail("this is no SVG document");
        // In a self-closing tag the attributes end before the slash, and SizedSvg must insert
        // there.
        if (svg[end - 1] == '/') --end;
        tag_ = svg.substr(start, end - start);
        line_ += static_cast<int>(std::count(svg.begin(), svg.begin() + start, '\n'));
    }

    /// Empty when the attribute is absent.
    std::string_view Text(std::string_view name) const {
        // A match counts only with a blank before it and '=' after it, so `width` is not found in
        // `stroke-width`. The tag starts with "<svg", so there is a character before each match.
        for (size_t at = tag_.find(name); at != std::string_view::npos; at = tag_.find(name, at + 1)) {
            const std::string_view rest = Trimmed(tag_.substr(at + name.size()));
            if (kBlanks.find(tag_[at - 1]) == std::string_view::npos || !rest.starts_with('=')) continue;
            const std::string_view quoted = Trimmed(rest.substr(1));
            if (!quoted.empty()) return quoted.substr(1, quoted.find(quoted[0], 1) - 1);
        }
        return {};
    }

    std::vector<float> Numbers(std::string_view name) const {
        std::vector<float> numbers;
        for (std::string_view rest = Text(name); !rest.empty();) {
            std::string_view word = rest.substr(0, rest.find_first_of(" ,\t\r\n"));
            // The last word has no separator after it, hence the minimum. Two separators in a row
            // give an empty word, which is skipped.
            rest.remove_prefix(std::min(word.size() + 1, rest.size()));
            if (word.empty()) continue;
            if (word.ends_with("px")) word.remove_suffix(2);
            const std::optional<float> number = ParseFloat(word);
            if (!number) Fail(fmt::format("{} must be given in pixels", name));
            numbers.push_back(*number);
        }
        return numbers;
    }

    [[noreturn]] void Fail(std::string_view message) const {
        throw ContentError(fmt::format("{}:{}: {}", path_, line_, message));
    }

    size_t end = 0;

private:
    const std::string& path_;
    std::string_view tag_;
    int line_ = 1;
};

Vec2 ReadSize(const RootElement& root) {
    const auto width = root.Numbers("width"), height = root.Numbers("height"), box = root.Numbers("viewBox");
    if (!box.empty() && box.size() != 4) root.Fail("viewBox takes four numbers");
    Vec2 size;
    // Width and height count only together. Otherwise the view box decides: "0 0 64 32" makes 64
    // by 32.
    if (width.size() == 1 && height.size() == 1) {
        size = {width[0], height[0]};
    } else if (!box.empty()) {
        size = {box[2], box[3]};
    }
    if (size.x <= 0 || size.y <= 0) root.Fail("the picture needs a width and a height, or a viewBox");
    return size;
}

Borders ReadBorders(const RootElement& root, Vec2 size) {
    std::vector<float> n = root.Numbers("data-slice");
    if (n.empty()) return {};
    if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
    if (n.size() != 4) root.Fail("data-slice takes one number, or left, top, right and bottom");
    // Opposite borders may meet but not overlap: in a picture 100 wide, 60 and 40 pass, 60 and 41
    // fail.
    if (*std::min_element(n.begin(), n.end()) < 0 || n[0] + n[2] > size.x || n[1] + n[3] > size.y) {
        root.Fail("data-slice must lie within the picture");
    }
    return {n[0], n[1], n[2], n[3]};
}

}  // namespace

SpriteFile::SpriteFile(Content& content, const std::string& path) : svg_(content.Read(path)) {
    static uint32_t lastId = 0;
    id = ++lastId;
    name = path.substr(kFolder.size(), path.size() - kFolder.size() - kSuffix.size());

    const RootElement root(svg_, path);
    rootEnd_ = root.end;
    pixelSize = ReadSize(root);
    borders = ReadBorders(root, pixelSize);
    viewBox_ = root.Text("viewBox");
    // Keeps the drawing's coordinates when SizedSvg sets another width and height, so that the
    // content scales with them.
    if (viewBox_.empty()) viewBox_ = fmt::format("0 0 {} {}", pixelSize.x, pixelSize.y);

    if (const std::vector<float> point = root.Numbers("data-pivot"); !point.empty()) {
        if (point.size() != 2) root.Fail("data-pivot takes x and y");
        // The file counts y down from the top, the pivot up from the bottom: "50 200" in 100 by
        // 200 gives (0.5, 0).
        pivot = {point[0] / pixelSize.x, 1 - point[1] / pixelSize.y};
    }
    // Must come last, as the steps above need the file's own size. A prop of 64 by 128 becomes 50
    // by 100.
    if (name.starts_with("props/")) pixelSize *= kPixelsPerUnit / pixelSize.y;
}

std::string SpriteFile::SizedSvg(int width, int height) const {
    // Of two attributes with one name the rasteriser takes the later.
    return std::string(svg_).insert(
        rootEnd_, fmt::format(R"( width="{}" height="{}" viewBox="{}" preserveAspectRatio="none")", width,
                              height, viewBox_));
}

Sprite Sprite::Load(std::string_view name) {
    return Load(GameContent(), name);
}

Sprite Sprite::Load(Content& content, std::string_view name) {
    Sprite sprite;
    sprite.file_ = &content.Asset<SpriteFile>(fmt::format("{}{}{}", kFolder, name, kSuffix));
    return sprite;
}

void Decode(const Node& node, const Decoder& decoder, Sprite& value) {
    value = {};
    const std::string& name = node.AsText();
    if (name == "none") return;
    // Checked before loading so that an unknown name is reported at the node that holds it.
    if (!decoder.content.Exists(fmt::format("{}{}{}", kFolder, name, kSuffix))) {
        node.Fail(fmt::format("unknown picture \"{}\"", name));
    }
    value = Sprite::Load(decoder.content, name);
}

}  // namespace bw
