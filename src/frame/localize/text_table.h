#pragma once

#include <map>
#include <string>

#include "engine/content/decode.h"
#include "engine/render/text_layout.h"

namespace bw {

struct LanguageInfo {
    std::string Language;  ///< The code that text files and the saved choice use.
    std::string DisplayName;
    Font DefaultFont = Font::Latin;
};

/// What "localization.yaml" says.
struct LocalizationConfig {
    LocalizationConfig(Content& content, const std::string& path);
    static const LocalizationConfig& Of(Content& content);

    /// Null for an unknown code.
    const LanguageInfo* Find(std::string_view language) const;

    List<LanguageInfo> LanguageSettings;  ///< The first is the fallback.
    // Components that replace the default managers, by class name.
    std::string CustomFontManager, CustomVocabularyManager, CustomSpriteManager;
};

struct RuntimeVocabularyEntry {
    std::string ID;
    std::string Content;   ///< The text, or the name of a picture.
    std::string FontName;  ///< Empty for the language's own.
};

/// One language's entries by ID.
using Vocabulary = std::map<std::string, RuntimeVocabularyEntry, std::less<>>;

/// All the files under "text/", sorted into one vocabulary per language. Read once per Content.
struct TextTable {
    TextTable(Content& content, const std::string& folder);
    static const TextTable& Of(Content& content);

    /// Null when the language lacks that key.
    const RuntimeVocabularyEntry* Find(std::string_view language, std::string_view id) const;

    std::map<std::string, Vocabulary, std::less<>> vocabularies;
    std::map<std::string, std::string, std::less<>> places;  ///< Every key with its "file:line".
};

/// The key without the slashes at its ends.
std::string_view TrimKey(std::string_view id);
/// An entry's content as it is shown: each bar becomes a line break.
std::string WithLineBreaks(std::string content);

/// A field that names a text; a key that no file has is refused at load.
struct TextKey {
    std::string id;
};

void Decode(const Node& node, const Decoder& decoder, TextKey& value);

}  // namespace bw
