#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "driver/playtest.h"

namespace bw {

/// One line of a script, as the word that begins it reads it. A wrong argument is a UsageError.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool AtEnd() const { return next_ == words_.size(); }
    std::string Text();
    /// A finite number.
    float Number();
    int Integer();
    /// A number of seconds: finite, and not below 0.
    float Seconds();
    /// A whole number, not below 0.
    int Count();
    /// The index of the next word among the choices, ignoring case, '-' and '_'.
    int Choice(const std::vector<std::string_view>& choices);
    /// Takes the next word only if it is this one.
    bool Accept(std::string_view word);
    /// The number after `keyword`, wherever on the line that stands ("over 0.5"); both are taken.
    float Option(std::string_view keyword, float fallback);
    /// As `Option`, for a number of seconds.
    float SecondsOption(std::string_view keyword, float fallback);
    /// Takes all that is left.
    std::vector<std::string> Rest();

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// Adds a word to the script language. Define one as a static: `const ScriptWord kWait("wait", Wait);`.
struct ScriptWord {
    using Action = void (*)(Playtest&, Arguments&);
    ScriptWord(const char* word, Action action);
};

struct ScriptLine {
    std::string place;  ///< "file:line", for messages.
    std::string text;
    std::vector<std::string> words;

    /// Refuses an unknown first word. Blank lines and comments have no words.
    static ScriptLine Parse(std::string_view text, std::string place);
    /// What it throws names the line.
    void Run(Playtest& playtest) const;
};

using Script = std::vector<ScriptLine>;

Script ParseScript(std::string_view text, const std::string& file);
void RunScript(Playtest& playtest, const Script& script);
/// Runs a command that is already split into words.
void RunWords(Playtest& playtest, std::vector<std::string> words);

}  // namespace bw
