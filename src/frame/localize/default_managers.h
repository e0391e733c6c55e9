#pragma once

#include "engine/gameplay.h"
#include "frame/localize/managers.h"

namespace bw {

/// Knows the game's typefaces by their names in `Font`.
class DefaultFontManager : public Component, public ILocalizationFontManager {
public:
    std::optional<Font> GetFont(std::string_view fontName) const override;
    std::optional<Font> GetLanguageDefaultFont(std::string_view language) const override;
};

/// Serves the TextTable, and on the first launch saves the system's language as the player's.
class DefaultVocabularyManager : public Component, public ILocalizationVocabularyManager {
public:
    void Init() override;
    const Vocabulary* GetByLanguage(std::string_view language) override;
};

/// Serves the pictures under "art/". The content keeps them, so there is nothing to unload.
class DefaultSpriteManager : public Component, public ILocalizationSpriteManager {
public:
    Sprite GetSprite(const std::string& path) override;
    void GetSpriteAsync(const std::string& path, std::function<void(Sprite)> callback) override;

private:
    Sequence DoLoad(std::string path, std::function<void(Sprite)> callback);
};

}  // namespace bw
