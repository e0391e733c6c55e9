#include "engine/render/text/runs.h"

#include <utility>

#include "engine/render/text/markup.h"
#include "engine/render/text/typeface.h"
#include "engine/render/text/utf8.h"

namespace bw {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；！？）」』】〕〉》”’ー〜～…々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【〔〈《“‘(";
constexpr char32_t kVirama = 0x94d;
constexpr char32_t kZeroWidthBlank = 0x200b;
constexpr float kInlineSpriteGap = 0.1f;

bool Within(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

/// Japanese has no blanks; a line may end after almost any of its characters.
bool IsJapanese(char32_t c) {
    return Within(c, 0x3000, 0x30ff) || Within(c, 0x3400, 0x9fff) || Within(c, 0xff00, 0xffef);
}

/// An accent, a vowel sign or a joiner, which is shaped together with the letter before it.
bool IsMark(char32_t c) {
    return Within(c, 0x300, 0x36f) || Within(c, 0x900, 0x903) || (Within(c, 0x93a, 0x94f) && c != 0x93d) ||
           Within(c, 0x200c, 0x200d) || Within(c, 0x3099, 0x309a);
}

bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

bool IsIgnored(char32_t c) {
    return (c < ' ' && c != '\n' && c != '\t') || c == 0xfeff || c == 0xfe0f;
}

/// How Japanese text is made, for finding where its words begin.
enum class Kana { None, Hiragana, Katakana, Kanji, Sign };

Kana KanaOf(char32_t c) {
    if (Within(c, 0x3041, 0x309f)) return Kana::Hiragana;
    if (Within(c, 0x30a0, 0x30ff) || Within(c, 0x31f0, 0x31ff) || Within(c, 0xff66, 0xff9f))
        return Kana::Katakana;
    if (Within(c, 0x3400, 0x9fff) || c == 0x3005 || c == 0x3006) return Kana::Kanji;
    return IsJapanese(c) ? Kana::Sign : Kana::None;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(before) || before == kZeroWidthBlank) return true;
    if (IsMark(after) || kNeverFirst.find(after) != kNeverFirst.npos ||
        kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    const bool afterHyphen = before == '-' && after != '-' && !Within(after, '0', '9');
    return afterHyphen || IsJapanese(before) || IsJapanese(after);
}

/// Where a break that `CanBreakBetween` allows also falls between two words; `earlier` comes before `before`.
/// Japanese has no blanks, so a word is guessed from the kind of its characters: kanji followed by kana are
/// one word with its ending (見つける), and a particle stays with what it follows (サンタが); a new word
/// begins where kanji or katakana follow hiragana, where kanji and katakana meet, after を and after a
/// punctuation mark. Kanji joined by one kana that is no particle make one word (持ち上げる), and so do お
/// and ご with the kanji that they honour (お医者).
bool StartsPhrase(char32_t earlier, char32_t before, char32_t after) {
    constexpr std::u32string_view kParticles = U"がでにをはもとのへや";
    const Kana left = KanaOf(before), right = KanaOf(after);
    if (left == Kana::None || right == Kana::None) {
        // A number keeps its counter (3回, 5つ).
        return !(Within(before, '0', '9') && right != Kana::None && right != Kana::Sign);
    }
    if (left == Kana::Sign || right == Kana::Sign) return true;
    if (left == Kana::Hiragana) {
        if (before == U'を') return true;
        if (right != Kana::Kanji) return right == Kana::Katakana;
        const bool joinsKanji = KanaOf(earlier) == Kana::Kanji && kParticles.find(before) == kParticles.npos;
        return !joinsKanji && before != U'お' && before != U'ご';
    }
    return (left == Kana::Kanji) != (right == Kana::Kanji) && right != Kana::Hiragana;
}

class Splitter {
public:
    Splitter(const TextStyle& style, std::string& missing)
        : style_(style), missing_(missing), markup_(style.fontSize) {}

    std::vector<Run> Split(std::string_view text) {
        while (!text.empty()) {
            if (const auto tag = style_.richText ? markup_.TakeTag(text) : std::nullopt) {
                if (tag->sprite) AddSprite(*tag->sprite, tag->source);
            } else if (const Character character = TakeCharacter(text); !IsIgnored(character.code)) {
                if (character.code != kZeroWidthBlank) AddCharacter(character);
                earlier_ = std::exchange(previous_, character.code);
            }
        }
        for (Run& run : runs_) run.Measure();
        return std::move(runs_);
    }

private:
    Run NewRun(char32_t first) const {
        const bool canStartLine = CanBreakBetween(previous_, first);
        return {.color = markup_.CurrentColor(),
                .scale = markup_.Scale(),
                .canStartLine = canStartLine,
                .startsPhrase = canStartLine && StartsPhrase(earlier_, previous_, first)};
    }

    void AddSprite(int index, std::string_view source) {
        if (!style_.sprites.HasIndex(index) || !style_.sprites[index]) return ReportMissing(source);
        constexpr char32_t kPicture = 0xfffc;
        runs_.emplace_back(NewRun(kPicture)).sprite = style_.sprites[index];
        earlier_ = std::exchange(previous_, kPicture);
    }

    void AddCharacter(Character character) {
        const char32_t code = character.code;
        Run run = NewRun(code);
        if (code == '\n') {
            run.kind = Run::Kind::NewLine;
            return runs_.push_back(run);
        }
        if (IsBlank(code)) run.kind = Run::Kind::Blank;
        if (code == '\t') character = {' ', " "};

        Run* last = runs_.empty() || runs_.back().kind != Run::Kind::Word ? nullptr : &runs_.back();
        const bool followsLetter = IsMark(code) && last && last->face;
        const bool isJoiner = Within(code, 0x200c, 0x200d);
        run.face = followsLetter && (isJoiner || last->face->Has(code))
                       ? last->face
                       : Typeface::For(character.code, style_.font);
        if (!run.face) {
            ReportMissing(character.bytes);
            run.face = &Typeface::Of(style_.font);
        }
        const bool continues = last && run.kind == Run::Kind::Word && !run.canStartLine &&
                               last->face == run.face && last->scale == run.scale && last->color == run.color;
        (continues ? *last : runs_.emplace_back(run)).text += character.bytes;
    }

    void ReportMissing(std::string_view what) {
        if (missing_.find(what) == std::string::npos) missing_ += what;
    }

    const TextStyle& style_;
    std::string& missing_;
    Markup markup_;
    std::vector<Run> runs_;
    char32_t earlier_ = ' ', previous_ = ' ';
};

}  // namespace

void Run::Measure() {
    if (sprite)
        width =
            scale * (kInlineSpriteHeight * sprite.PixelSize().x / sprite.PixelSize().y + kInlineSpriteGap);
    if (face) width = scale * face->Width(text);
}

std::vector<Run> SplitIntoRuns(std::string_view text, const TextStyle& style, std::string& missing) {
    return Splitter(style, missing).Split(text);
}

std::vector<Run> SplitIntoLetters(const Run& word) {
    Run empty = word;
    empty.text.clear();
    empty.canStartLine = empty.startsPhrase = true;
    std::vector<Run> letters{empty};
    char32_t previous = kVirama;
    for (std::string_view rest = word.text; !rest.empty();) {
        const Character character = TakeCharacter(rest);
        if (!IsMark(character.code) && previous != kVirama) letters.push_back(empty);
        letters.back().text += character.bytes;
        previous = character.code;
    }
    for (Run& letter : letters) letter.Measure();
    return letters;
}

}  // namespace bw
