/*
 * Scans the text of an SVG tag by tag, without building a document, and compares element names,
 * properties and colour notations with short lists. Findings turns each hit into a line of text
 * and drops repeats. Rules inside a `<style>` element are not examined, but the element itself is
 * reported.
 */
#include "engine/render/svg_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace bw {
namespace {

// A name in this list is never reported, so add one only if the rasteriser handles it or, as with
// `title`, there is nothing to draw.
constexpr std::string_view kElements[] = {"svg",      "g",       "path", "rect",           "circle",
                                          "ellipse",  "line",    "defs", "linearGradient", "radialGradient",
                                          "polyline", "polygon", "stop", "title",          "desc"};
constexpr std::string_view kIgnoredProperties[] = {"clip-path",        "mask",         "filter",
                                                   "mix-blend-mode",   "paint-order",  "vector-effect",
                                                   "transform-origin", "marker-start", "marker-end"};

bool IsNameLetter(char c) {
    // The cast matters because `isalnum` is undefined for negative values, which bytes outside
    // ASCII may have as `char`.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

class Findings {
public:
    explicit Findings(std::string_view svg) : svg_(svg) {}

    void Add(size_t at, const std::string& what) {
        // The text is the key, so a second `<text>` adds nothing and the line number stays that of
        // the first.
        if (!seen_.insert(what).second) return;
        const auto line = 1 + std::count(svg_.begin(), svg_.begin() + at, '\n');
        lines.push_back(fmt::format("{}: {} would be ignored", line, what));
    }

    std::vector<std::string> lines;

private:
    std::string_view svg_;
    std::set<std::string> seen_;
};

/// Whether the tag sets the property, as an attribute or within a `style`.
bool Sets(std::string_view tag, std::string_view property) {
    for (size_t at = tag.find(property); at != std::string_view::npos; at = tag.find(property, at + 1)) {
        const size_t next = tag.find_first_not_of(' ', at + property.size());
        const bool assigned = next != std::string_view::npos && (tag[next] == '=' || tag[next] == ':');
        // The letter before rules out longer names: `filter` does not count in `backdrop-filter:`.
        // The tag starts with '<', so `at` is at least 1 here.
        if (assigned && !IsNameLetter(tag[at - 1])) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> UnsupportedSvgFeatures(std::string_view svg) {
    Findings findings(svg);
    for (size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        if (svg.substr(at).starts_with("<!--")) {
            // An unclosed comment moves `at` to the last character, after which the loop's next
            // search finds nothing and ends.
            at = std::min(svg.find("-->", at), svg.size() - 1);
            continue;
        }
        const std::string_view tag = svg.substr(at, svg.find('>', at) - at);
        const std::string_view name(tag.begin() + 1,
                                    std::find_if_not(tag.begin() + 1, tag.end(), IsNameLetter));
        // Closing tags, "<?xml" and "<!DOCTYPE" end up here, since no name letter follows their
        // '<'.
        if (name.empty()) continue;
        if (std::ranges::find(kElements, name) == std::end(kElements)) {
            findings.Add(at, fmt::format("<{}>", name));
        }
        for (std::string_view property : kIgnoredProperties) {
            if (Sets(tag, property)) findings.Add(at, std::string(property));
        }
        for (std::string_view colour : {"currentColor", "rgba(", "hsl("}) {
            if (tag.find(colour) != std::string_view::npos) findings.Add(at, fmt::format("\"{}\"", colour));
        }
    }
    return findings.lines;
}

}  // namespace bw
