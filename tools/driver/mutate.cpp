/*
 * Damages text and bytes at random for feeding to parsers. MutateText picks a number, a word or a
 * line and replaces, removes, doubles or garbles it; MutateBytes works below that level and
 * ignores structure. The choices come from the caller's RandomStream, so the same stream state and
 * input give the same damage.
 */
#include "driver/mutate.h"

#include <algorithm>
#include <cctype>

namespace bw {
namespace {

// An entry that stands twice is picked twice as often as the others.
const List<std::string> kNumbers{"0",     "0",    "-1",         "1",           "-0.5",       "0.0001",
                                 "1e-30", "7",    "64",         "1000",        "100000",     "1e9",
                                 "-1e9",  "3e38", "2147483647", "-2147483648", "99999999999"};
const List<std::string> kWords{"nan",
                               "inf",
                               "true",
                               "none",
                               "self",
                               "..",
                               "../../etc",
                               "~",
                               "\"\"",
                               "[]",
                               "{}",
                               "[[0, 0], [0, 0]]",
                               "$x",
                               "${x}",
                               "&a [*a]",
                               "<size=9999>",
                               "{0}",
                               "\xff\xfe",
                               "1/1/9999 0:00:00 AM",
                               "0,0,0",
                               std::string(5000, 'x')};

// Holds offsets into the text, so it is valid only until the next edit changes that text.
struct Span {
    size_t start;
    size_t length;
};

size_t AnyPlace(const std::string& text, RandomStream& random) {
    return random.Range(0, static_cast<int>(text.size()));
}

/// The next run of characters of one kind, from a random place on.
template <class Belongs>
Span AnyRun(const std::string& text, RandomStream& random, Belongs belongs) {
    // Finds the next fitting character, then steps back to where its run begins. In "gold: 125" a
    // start at the 2, index 7, gives start 6 and length 3. If nothing fits from there on, the span
    // is empty and lies at the end, so a replacement is appended.
    auto first = std::find_if(text.begin() + static_cast<long>(AnyPlace(text, random)), text.end(), belongs);
    while (first != text.begin() && belongs(first[-1])) --first;
    return {static_cast<size_t>(first - text.begin()),
            static_cast<size_t>(std::find_if_not(first, text.end(), belongs) - first)};
}

// The minus sign does not belong: replacing the 5 of -5 with -1 gives --1. The parameter is
// unsigned because isdigit is undefined for negative char values.
bool InNumber(unsigned char letter) {
    return std::isdigit(letter) || letter == '.';
}
bool InWord(unsigned char letter) {
    return std::isalnum(letter) || letter == '.' || letter == '_' || letter == '/';
}
bool InLine(char letter) {
    return letter != '\n';
}

}  // namespace

const std::string& NastyToken(RandomStream& random) {
    return random.Pick(random.Range(0, 2) == 0 ? kNumbers : kWords);
}

std::string MutateText(std::string text, RandomStream& random) {
    const auto replace = [&](Span span, const std::string& with) {
        text.replace(span.start, span.length, with);
    };
    const auto copy = [&](Span span) { return text.substr(span.start, span.length); };
    // One to three edits, each on the text as the one before left it. Half of the rolls change a
    // number; the other kinds of edit get a tenth each.
    for (int edits = random.Range(1, 4); edits > 0; --edits) {
        const int roll = random.Range(0, 10);
        const Span span = roll < 5   ? AnyRun(text, random, InNumber)
                          : roll < 7 ? AnyRun(text, random, InWord)
                                     : AnyRun(text, random, InLine);
        if (roll < 5) replace(span, random.Pick(kNumbers));
        if (roll == 5) replace(span, NastyToken(random));
        if (roll == 6) replace(span, copy(AnyRun(text, random, InWord)));
        // The newline is not part of the span, so an empty line remains.
        if (roll == 7) replace(span, "");
        if (roll == 8) replace(span, copy(span) + "\n" + copy(span));
        if (roll == 9) replace(span, MutateBytes(copy(span), random));
    }
    return text;
}

std::string MutateBytes(std::string bytes, RandomStream& random) {
    for (int edits = random.Range(1, 6); edits > 0 && !bytes.empty(); --edits) {
        const size_t place = AnyPlace(bytes, random);
        // One time in four a stretch of 1 to 599 bytes, else a single byte, clipped to the end.
        const size_t end =
            std::min(bytes.size(), place + (random.Range(0, 4) == 0 ? random.Range(1, 600) : 1));
        if (random.Range(0, 12) == 0) {
            // Drops everything from place on. At place 0 nothing is left, which ends the loop.
            bytes.resize(place);
        } else {
            for (size_t i = place; i < end; ++i) bytes[i] = static_cast<char>(random.Next());
        }
    }
    return bytes;
}

}  // namespace bw
