/*
 * Holds the current language, its vocabulary and its default font, and answers text lookups from
 * them. The first call to Instance creates the component, whose OnCreate picks the font,
 * vocabulary and sprite managers. SwitchLanguage replaces language, vocabulary and font together
 * and then tells the listeners, while GetEntry first makes sure that some language has been
 * chosen. The free functions at the end build finished labels on top of these lookups.
 */
#include "frame/localize/localization.h"

#include "engine/content/content.h"
#include "engine/core/parse.h"
#include "engine/device/prefs.h"
#include "engine/render/text_drawable.h"
#include "frame/localize/default_managers.h"

namespace bw {
namespace {

const LocalizationConfig& Config() {
    return LocalizationConfig::Of(GameContent());
}

/// Adds the component of that class name to `host`, or the default one when there is no such manager.
template <class Manager, class Default>
Ref<Manager> CreateManager(Object& host, const std::string& typeName, std::string_view kind) {
    Ref<Manager> manager;
    // An empty name asks for the default without a word; a name that is unknown or of the wrong
    // kind is logged first and then gets the default too.
    if (const ComponentType* type = FindComponentType(typeName)) {
        manager = dynamic_cast<Manager*>(&host.AddComponent(*type));
        if (!manager)
            LogError("Custom {} manager [{}] does not exist or implement interface {}!", kind, typeName,
                     TypeName(typeid(Manager)));
    } else if (!typeName.empty()) {
        LogError("Can not find custom {} manager [{}]", kind, typeName);
    }
    if (!manager) manager = host.AddComponent<Default>();
    manager->Init();
    return manager;
}

}  // namespace

Localization& Localization::Instance() {
    // OnCreate sets instance_ while the component is being added, and the next line relies on
    // that.
    if (!instance_) CreateObject("Localization")->AddComponent<Localization>();
    return *instance_;
}

void Localization::OnCreate() {
    // A second Localization stays idle: it gets no managers and does not replace the first.
    if (instance_) return;
    instance_ = this;
    KeepAcrossScenes(Owner());
    const LocalizationConfig& config = Config();
    fontManager_ = CreateManager<ILocalizationFontManager, DefaultFontManager>(
        Owner(), config.CustomFontManager, "font");
    vocabularyManager_ = CreateManager<ILocalizationVocabularyManager, DefaultVocabularyManager>(
        Owner(), config.CustomVocabularyManager, "vocabulary");
    spriteManager_ = CreateManager<ILocalizationSpriteManager, DefaultSpriteManager>(
        Owner(), config.CustomSpriteManager, "sprite");
}

std::string Localization::StoredLanguage() {
    Instance();  // Creating it makes the first launch's choice.
    const LanguageInfo* stored = Config().Find(Prefs::GetString("Language"));
    return (stored ? *stored : Config().LanguageSettings.front()).Language;
}

void Localization::SwitchLanguage(const std::string& language) {
    Log("SWICH {}", language);
    currentLanguage_ = language;
    // An unknown language leaves this null while currentLanguage_ already holds its code;
    // EnsureLanguage recognizes the failure by that pair.
    vocabulary_ = vocabularyManager_->GetByLanguage(language);
    if (!vocabulary_) LogError("Can not find language [{}]", language);
    const std::optional<Font> font = fontManager_->GetLanguageDefaultFont(language);
    if (!font) LogWarning("Can not find font for language [{}], use arial", language);
    currentDefaultFont_ = font.value_or(Font::Latin);
    // Comes last, so that listeners look texts up with the new vocabulary and font. After an
    // unknown language, a listener's lookup switches to the first language from inside this call.
    onSwitchLanguage_();
}

void Localization::EnsureLanguage() {
    const std::string& fallback = Config().LanguageSettings.front().Language;
    // The comparison stops a loop: if the first language itself has no vocabulary, each lookup
    // would otherwise switch again, and the listeners it tells would look up again.
    if (!vocabulary_ && currentLanguage_ != fallback) SwitchLanguage(fallback);
}

RuntimeVocabularyEntry Localization::GetEntry(TextDrawable* text, std::string_view id,
                                              std::string_view defaultText) {
    Localization& self = Instance();
    self.EnsureLanguage();
    // The font is set even when the key turns out to be missing, so the default text gets it too.
    if (text) text->font = self.currentDefaultFont_;
    if (self.vocabulary_) {
        if (const auto found = self.vocabulary_->find(TrimKey(id)); found != self.vocabulary_->end())
            return {found->second.ID, WithLineBreaks(found->second.Content), found->second.FontName};
    }
    return {{}, std::string(defaultText), {}};
}

Font Localization::CurrentDefaultFont() {
    return Instance().currentDefaultFont_;
}

Font Localization::GetFont(std::string_view fontName) {
    if (fontName.empty()) return CurrentDefaultFont();
    const std::optional<Font> font = Instance().fontManager_->GetFont(fontName);
    if (!font)
        LogError("Can not find font named [{}], use default [{}]", fontName, EnumName(CurrentDefaultFont()));
    return font.value_or(CurrentDefaultFont());
}

void Localization::AddOnSwitchLanguageDelegate(Component* owner, std::function<void()> callback) {
    Instance().onSwitchLanguage_.Add(owner, std::move(callback));
}

void Localization::RemoveOnSwitchLanguageDelegate(const Component* owner) {
    // Tests instance_ instead of calling Instance, so that a component that leaves does not create
    // a Localization.
    if (instance_) instance_->onSwitchLanguage_.Remove(owner);
}

std::string FormatText(std::string_view format, const List<std::string>& arguments) {
    std::string text;
    while (!format.empty()) {
        // In "{1} left" the closing brace is at 2, the text between is "1" and the index is 1.
        // Plain characters and unreadable placeholders get -1.
        const size_t close = format.front() == '{' ? format.find('}') : std::string_view::npos;
        const int index =
            close == std::string_view::npos ? -1 : ParseInt(format.substr(1, close - 1)).value_or(-1);
        if (arguments.HasIndex(index)) {
            // The argument goes straight to the output and is not scanned again, so one that
            // contains "{0}" appears as written.
            text += arguments[index];
            format.remove_prefix(close + 1);
        } else {
            // Only one character is passed over, so "{5}" with two arguments is copied piece by
            // piece, and a valid placeholder after a stray brace is still found.
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

void ShowText(TextDrawable& where, std::string text) {
    where.text = std::move(text);
    where.font = Localization::CurrentDefaultFont();
}

std::string LevelLabel(int level, int digits) {
    return Localize(Loc::ID::Common::LevelText) + " " + Padded(level, digits);
}

// Levels 1 to 10 belong to pack 1; level 11 gives (11 - 1) / 10 + 1 = 2.
std::string PackLabel(int level) {
    return fmt::format("{} {}", Localize(Loc::ID::Common::BrainQuestText), PackOf(level));
}

}  // namespace bw
