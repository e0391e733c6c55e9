/*
 * Provides the stock lookups for fonts, vocabularies and pictures. Font names are matched against
 * the Font enum, default fonts come from the localization settings, and vocabularies from the text
 * table. The vocabulary manager's Init may write the saved language, so it has to run before that
 * is read.
 */
#include "frame/localize/default_managers.h"

#include "engine/content/content.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"

namespace bw {
namespace {

/// From the system's language code to the one that is saved.
constexpr std::pair<const char*, const char*> kSystemLanguages[] = {
    {"en", "en"},  {"vi", "vi"}, {"zh", "cn"}, {"es", "es"}, {"de", "gm"},
    {"it", "ita"}, {"ja", "jp"}, {"ko", "kr"}, {"ru", "ru"},
};

}  // namespace

std::optional<Font> DefaultFontManager::GetFont(std::string_view fontName) const {
    return ParseEnum<Font>(fontName);
}

std::optional<Font> DefaultFontManager::GetLanguageDefaultFont(std::string_view language) const {
    const LocalizationConfig& config = LocalizationConfig::Of(GameContent());
    for (const LanguageInfo& each : config.LanguageSettings) Log("FONT:{}", EnumName(each.DefaultFont));
    const LanguageInfo* info = config.Find(language);
    return info ? std::optional(info->DefaultFont) : std::nullopt;
}

void DefaultVocabularyManager::Init() {
    // The flag is set even when the system's language is not in the table; "Language" is then left
    // as it was, and later launches do not try again.
    if (Prefs::GetInt("FirstLang") != 0) return;
    Prefs::SetInt("FirstLang", 1);
    for (const auto& [system, saved] : kSystemLanguages) {
        if (Device::Language() == system) Prefs::SetString("Language", saved);
    }
}

const Vocabulary* DefaultVocabularyManager::GetByLanguage(std::string_view language) {
    const auto& vocabularies = TextTable::Of(GameContent()).vocabularies;
    const auto found = vocabularies.find(language);
    // Points into the table itself, not at a copy.
    return found == vocabularies.end() ? nullptr : &found->second;
}

// A picture that is not there gives none; only the load in the background reports it.
Sprite DefaultSpriteManager::GetSprite(const std::string& path) {
    try {
        return Sprite::Load(path);
    } catch (const ContentError&) {
        return {};
    }
}

void DefaultSpriteManager::GetSpriteAsync(const std::string& path, std::function<void(Sprite)> callback) {
    StartSequence(DoLoad(path, std::move(callback)));
}

// Both parameters are taken by value because the sequence goes on after the caller's references
// may be gone.
Sequence DefaultSpriteManager::DoLoad(std::string path, std::function<void(Sprite)> callback) {
    co_await NextFrame();
    if (const Sprite sprite = GetSprite(path)) {
        callback(sprite);
    } else {
        // The callback is not called on failure, so a caller must not wait for it.
        LogError("Load sprite [{}] failed!", path);
    }
}

}  // namespace bw
