/*
 * Parses and runs the line-based language that plays a Playtest. ScriptWord objects enter their
 * actions in Vocabulary, ParseScript splits lines into words and refuses unknown commands early,
 * and RunWords hands the remaining words to the action through an Arguments cursor. Errors gain
 * the line's place and text on their way out but keep their type, so a caller can still tell a
 * UsageError from a CheckFailure.
 */
#include "driver/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "engine/core/parse.h"

namespace bw {
namespace {

std::map<std::string, ScriptWord::Action, std::less<>>& Vocabulary() {
    // Built on first use, so static ScriptWords in other source files can register whatever the
    // order in which those files are initialised.
    static std::map<std::string, ScriptWord::Action, std::less<>> words;
    return words;
}

ScriptWord::Action ActionOf(const std::string& word) {
    const auto found = Vocabulary().find(word);
    if (found == Vocabulary().end()) throw UsageError(fmt::format("unknown command '{}'", word));
    return found->second;
}

// A quotation mark opens a word without being part of it: `""` is one empty word, and `a"b c"d` is
// the single word `ab cd`. Outside quotes a '#' ends the line even inside a word.
std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char letter : text) {
        if (!quoted && letter == '#') break;
        // isspace is undefined for negative values, which a plain char can have for non-ASCII
        // bytes.
        if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (letter == '"') {
            quoted = !quoted;
        } else {
            words.back() += letter;
        }
    }
    if (quoted) throw UsageError("a quotation mark is not closed");
    return words;
}

std::string Plain(std::string_view word) {
    std::string plain;
    for (const unsigned char letter : word) {
        if (letter != '-' && letter != '_') plain += static_cast<char>(std::tolower(letter));
    }
    return plain;
}

}  // namespace

std::string Arguments::Text() {
    if (AtEnd()) throw UsageError("an argument is missing");
    return words_[next_++];
}

float Arguments::Number() {
    const std::string word = Text();
    if (const std::optional<float> number = ParseFloat(word); number && std::isfinite(*number))
        return *number;
    throw UsageError(fmt::format("'{}' is not a number", word));
}

namespace {

float RequireSeconds(float seconds) {
    if (seconds < 0) throw UsageError(fmt::format("'{}' is not a number of seconds", seconds));
    return seconds;
}

}  // namespace

float Arguments::Seconds() {
    return RequireSeconds(Number());
}

int Arguments::Count() {
    const int count = Integer();
    if (count < 0) throw UsageError(fmt::format("'{}' is not a count", count));
    return count;
}

float Arguments::SecondsOption(std::string_view keyword, float fallback) {
    return RequireSeconds(Option(keyword, fallback));
}

int Arguments::Integer() {
    const std::string word = Text();
    if (const std::optional<int> number = ParseInt(word)) return *number;
    throw UsageError(fmt::format("'{}' is not a whole number", word));
}

int Arguments::Choice(const std::vector<std::string_view>& choices) {
    const std::string word = Text();
    // Plain is applied to the choices too, so "Side_Pin" finds "side-pin": both become "sidepin".
    const auto found = std::ranges::find(choices, Plain(word), Plain);
    if (found == choices.end())
        throw UsageError(fmt::format("'{}' is not one of {}", word, fmt::join(choices, ", ")));
    return static_cast<int>(found - choices.begin());
}

bool Arguments::Accept(std::string_view word) {
    if (AtEnd() || words_[next_] != word) return false;
    ++next_;
    return true;
}

// Only words not yet taken are searched, so this must be called before Rest() or before reading
// past the keyword. With "a over 0.5 b" left, asking for "over" gives 0.5 and leaves "a b".
float Arguments::Option(std::string_view keyword, float fallback) {
    const auto found = std::find(words_.begin() + static_cast<long>(next_), words_.end(), keyword);
    if (found == words_.end()) return fallback;
    // If the keyword is the last word, this throws for a missing argument, so the erase below
    // never reaches past the end.
    const float value = Arguments({found + 1, words_.end()}).Number();
    words_.erase(found, found + 2);
    return value;
}

std::vector<std::string> Arguments::Rest() {
    // The exchange reads the old position and moves the cursor to the end in one step, so AtEnd()
    // holds afterwards.
    return {words_.begin() + static_cast<long>(std::exchange(next_, words_.size())), words_.end()};
}

ScriptWord::ScriptWord(const char* word, Action action) {
    Vocabulary()[word] = action;
}

void RunWords(Playtest& playtest, std::vector<std::string> words) {
    Arguments arguments(std::move(words));
    ActionOf(arguments.Text())(playtest, arguments);
    // Leftover words are noticed only after the action has run, since the action alone decides how
    // many it takes.
    if (!arguments.AtEnd()) throw UsageError(fmt::format("unexpected '{}'", arguments.Text()));
}

ScriptLine ScriptLine::Parse(std::string_view text, std::string place) {
    ScriptLine line{std::move(place), std::string(Trimmed(text)), {}};
    try {
        line.words = SplitWords(text);
        // Looked up only for the exception it throws on an unknown word; RunWords looks the action
        // up again.
        if (!line.words.empty()) ActionOf(line.words[0]);
    } catch (const UsageError& error) {
        throw UsageError(fmt::format("{}: {}: {}", line.place, line.text, error.what()));
    }
    return line;
}

void ScriptLine::Run(Playtest& playtest) const {
    try {
        if (!words.empty()) RunWords(playtest, words);
    } catch (const UsageError& error) {
        throw UsageError(fmt::format("{}: {}: {}", place, text, error.what()));
    } catch (const CheckFailure& error) {
        throw CheckFailure(fmt::format("{}: {}: {}", place, text, error.what()));
    }
}

Script ParseScript(std::string_view text, const std::string& file) {
    Script script;
    for (const std::string_view line : Split(text, '\n')) {
        // Blank lines and comments are stored too, which keeps the numbering right: with two lines
        // stored, the next is "file:3".
        script.push_back(ScriptLine::Parse(line, fmt::format("{}:{}", file, script.size() + 1)));
    }
    return script;
}

void RunScript(Playtest& playtest, const Script& script) {
    for (const ScriptLine& line : script) line.Run(playtest);
}

}  // namespace bw
