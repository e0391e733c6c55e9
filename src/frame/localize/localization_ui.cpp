/*
 * Binds a component to a text key and keeps what it shows in the current language. Creation, Set
 * and every language switch end in Apply, which looks the entry up and hands it to the derived
 * class to show.
 */
#include "frame/localize/localization_ui.h"

#include "engine/render/text_drawable.h"
#include "engine/ui/image.h"

namespace bw {

BW_COMPONENT(LocalizationText);
BW_COMPONENT(LocalizationImage);

void BaseLocalizationUI::Describe(Schema<BaseLocalizationUI>& s) {
    s.Optional("id", &BaseLocalizationUI::id);
}

void BaseLocalizationUI::OnCreate() {
    Apply();
    Localization::AddOnSwitchLanguageDelegate(this, [this] { Apply(); });
}

void BaseLocalizationUI::Set(std::string_view key) {
    id.id = TrimKey(key);
    Apply();
}

void BaseLocalizationUI::Apply() {
    // Without a key the object keeps what it shows until Set supplies one.
    if (!id.id.empty()) UpdateUIComponent(Localization::GetEntry(nullptr, id.id));
}

void LocalizationText::Describe(Schema<LocalizationText>& s) {
    s.Inherit<BaseLocalizationUI>();
    s.Optional("params", &LocalizationText::params);
}

void LocalizationText::OnLoad() {
    // Checked at load because UpdateUIComponent dereferences the drawable without a test.
    if (!GetComponent<TextDrawable>()) throw Fault("LocalizationText needs a Text or a WorldText beside it");
}

void LocalizationText::Set(std::string_view key, List<std::string> arguments) {
    // Stored before the key is set, because setting it formats the text at once.
    params = std::move(arguments);
    Set(key);
}

void LocalizationText::UpdateUIComponent(const RuntimeVocabularyEntry& entry) {
    TextDrawable& text = *GetComponent<TextDrawable>();
    text.font = Localization::GetFont(entry.FontName);
    text.text = FormatText(entry.Content, params);
}

void LocalizationImage::UpdateUIComponent(const RuntimeVocabularyEntry& entry) {
    // The entry's content serves as the picture's path, so each language can name its own.
    GetComponent<Image>()->sprite = Localization::Instance().SpriteManager().GetSprite(entry.Content);
}

}  // namespace bw
