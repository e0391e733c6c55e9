#pragma once

// Where Localization gets its fonts, words and pictures. "localization.yaml" may name another component for
// any of the three.

#include <functional>
#include <optional>

#include "frame/localize/text_table.h"

namespace bw {

class ILocalizationFontManager {
public:
    virtual ~ILocalizationFontManager() = default;
    virtual void Init() {}
    virtual std::optional<Font> GetFont(std::string_view fontName) const = 0;
    virtual std::optional<Font> GetLanguageDefaultFont(std::string_view language) const = 0;
};

class ILocalizationVocabularyManager {
public:
    virtual ~ILocalizationVocabularyManager() = default;
    virtual void Init() {}
    /// Null for a language without one; otherwise valid as long as the manager.
    virtual const Vocabulary* GetByLanguage(std::string_view language) = 0;
};

class ILocalizationSpriteManager {
public:
    virtual ~ILocalizationSpriteManager() = default;
    virtual void Init() {}
    /// Empty when there is no such picture.
    virtual Sprite GetSprite(const std::string& path) = 0;
    /// Calls back on a later tick, and not at all when there is no such picture.
    virtual void GetSpriteAsync(const std::string& path, std::function<void(Sprite)> callback) = 0;
};

}  // namespace bw
