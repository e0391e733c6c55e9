#pragma once

#include <functional>
#include <memory>

#include "engine/gameplay.h"
#include "frame/localize/loc_id.h"
#include "frame/localize/managers.h"

namespace bw {

class TextDrawable;

/// Knows the current language and looks texts up in it. Keys are "Group/Name"; slashes at their ends do not
/// count. Code usually needs only `Localize` below, and content only LocalizationText.
///
/// Never keep a text across a switch: join the announcement and look it up again.
class Localization : public Component {
public:
    /// Made on first use; it outlives scene changes.
    static Localization& Instance();

    void OnCreate() override;

    /// A missing key gives `defaultText`. `text`, unless null, gets the language's font.
    static RuntimeVocabularyEntry GetEntry(TextDrawable* text, std::string_view id,
                                           std::string_view defaultText = {});
    static Font CurrentDefaultFont();
    /// The language's own for an empty or unknown name.
    static Font GetFont(std::string_view fontName);

    /// Calls `callback` after every switch, until `owner` is destroyed or leaves.
    static void AddOnSwitchLanguageDelegate(Component* owner, std::function<void()> callback);
    static void RemoveOnSwitchLanguageDelegate(const Component* owner);

    /// The saved "Language" if the game has it, and otherwise the first of its languages.
    static std::string StoredLanguage();

    /// Makes the language current and announces it; saving the choice is the caller's business. After an
    /// unknown code the next lookup falls back to the first language.
    void SwitchLanguage(const std::string& language);
    const std::string& CurrentLanguage() const { return currentLanguage_; }

    ILocalizationFontManager& FontManager() const { return *fontManager_; }
    ILocalizationSpriteManager& SpriteManager() const { return *spriteManager_; }

private:
    void EnsureLanguage();

    static inline Ref<Localization> instance_;

    Ref<ILocalizationFontManager> fontManager_;
    Ref<ILocalizationVocabularyManager> vocabularyManager_;
    Ref<ILocalizationSpriteManager> spriteManager_;
    std::string currentLanguage_;
    Font currentDefaultFont_ = Font::Latin;
    const Vocabulary* vocabulary_ = nullptr;
    Event<> onSwitchLanguage_;
};

/// Puts the arguments in place of "{0}", "{1}" and so on. Other braces stay as they are.
std::string FormatText(std::string_view format, const List<std::string>& arguments);

/// The key's text in the current language, with its placeholders filled; empty for a missing key.
template <class... Args>
std::string Localize(std::string_view id, const Args&... arguments) {
    return FormatText(Localization::GetEntry(nullptr, id).Content, {fmt::format("{}", arguments)...});
}

/// Shows a text that is in the current language, in that language's font.
void ShowText(TextDrawable& where, std::string text);

/// "Level 12", or with `digits` 3 "Level 012".
std::string LevelLabel(int level, int digits = 1);
/// The name of the pack that holds a brain teaser: "Brain Quest 2".
std::string PackLabel(int level);

}  // namespace bw
