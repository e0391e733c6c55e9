/*
 * Turns the language settings and the text files into lookup tables, one per language. Building
 * the text table asks for the settings through Content, since it checks each entry's language
 * against them. Decoding a text key then asks for the table, so a wrong key fails while its file
 * is being read. Outer slashes are trimmed both from stored keys and from the fields that name
 * them, but Find takes its id as given.
 */
#include "frame/localize/text_table.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/content.h"

namespace bw {
namespace {

// A missing key and an explicit null both give an empty string.
std::string TextOr(const Node& map, std::string_view key) {
    const Node* value = map.Find(key);
    return value && !value->IsNull() ? value->AsText() : std::string();
}

/// One language's side of a key: the text itself, or `{text: ..., font: ...}`.
RuntimeVocabularyEntry ReadEntry(const std::string& id, const Node& node) {
    if (!node.IsMap()) return {id, node.AsText(), {}};
    node.AllowOnly({"text", "font"});
    return {id, node.At("text").AsText(), TextOr(node, "font")};
}

}  // namespace

LocalizationConfig::LocalizationConfig(Content& content, const std::string& path) {
    const Node& root = content.Document(path);
    root.AllowOnly({"languages", "fontManager", "vocabularyManager", "spriteManager"});
    for (const Node& language : root.At("languages").AsMap()) {
        language.AllowOnly({"name", "font"});
        LanguageInfo& info =
            LanguageSettings.emplace_back(LanguageInfo{language.key, language.At("name").AsText()});
        Decode(language.At("font"), Decoder{content}, info.DefaultFont);
    }
    if (LanguageSettings.empty()) root.Fail("Language settings are empty!");
    CustomFontManager = TextOr(root, "fontManager");
    CustomVocabularyManager = TextOr(root, "vocabularyManager");
    CustomSpriteManager = TextOr(root, "spriteManager");
}

const LocalizationConfig& LocalizationConfig::Of(Content& content) {
    return content.Asset<LocalizationConfig>("localization.yaml");
}

const LanguageInfo* LocalizationConfig::Find(std::string_view language) const {
    for (const LanguageInfo& info : LanguageSettings) {
        if (info.Language == language) return &info;
    }
    return nullptr;
}

TextTable::TextTable(Content& content, const std::string& folder) {
    const LocalizationConfig& config = LocalizationConfig::Of(content);
    for (const std::string& file : content.Files(folder, ".yaml")) {
        for (const Node& key : content.Document(file).AsMap()) {
            const std::string id(TrimKey(key.key));
            // One map covers all the files, so a key repeated in another file fails, and the
            // message names both places. Trimming comes first: "/a/b" and "a/b/" count as the same
            // key.
            const auto [place, isNew] = places.emplace(id, key.Place());
            if (!isNew) key.Fail(fmt::format("the text {} is already at {}", id, place->second));
            for (const Node& language : key.AsMap()) {
                if (!config.Find(language.key)) language.Fail("unknown language \"" + language.key + "\"");
                // The vocabulary comes into being with its first entry, so a language without
                // texts has none and Find returns null for it.
                vocabularies[language.key][id] = ReadEntry(id, language);
            }
        }
    }
}

const TextTable& TextTable::Of(Content& content) {
    return content.Asset<TextTable>("text");
}

const RuntimeVocabularyEntry* TextTable::Find(std::string_view language, std::string_view id) const {
    const auto vocabulary = vocabularies.find(language);
    if (vocabulary == vocabularies.end()) return nullptr;
    const auto entry = vocabulary->second.find(id);
    return entry == vocabulary->second.end() ? nullptr : &entry->second;
}

// Returns a view into the caller's characters, which must outlive it. "//a/b/" gives "a/b"; a
// string of slashes alone gives an empty view.
std::string_view TrimKey(std::string_view id) {
    while (id.starts_with('/')) id.remove_prefix(1);
    while (id.ends_with('/')) id.remove_suffix(1);
    return id;
}

std::string WithLineBreaks(std::string content) {
    std::replace(content.begin(), content.end(), '|', '\n');
    return content;
}

void Decode(const Node& node, const Decoder& decoder, TextKey& value) {
    value.id = TrimKey(node.AsText());
    // Goes by the places of all keys, so a key passes even when some languages lack it.
    if (!TextTable::Of(decoder.content).places.contains(value.id))
        node.Fail("no file under text/ has the key " + value.id);
}

}  // namespace bw
