#include "frame/menus/language_panel.h"

#include "engine/content/content.h"
#include "engine/device/prefs.h"
#include "engine/ui/text.h"
#include "frame/localize/localization.h"
#include "frame/service_hub.h"

namespace bw {
namespace {

const List<LanguageInfo>& Languages() {
    return LocalizationConfig::Of(GameContent()).LanguageSettings;
}

}  // namespace

BW_COMPONENT(LanguagePanel);

void LanguagePanel::Describe(Schema<LanguagePanel>& s) {
    s.Inherit<Panel>();
    s.Required("holder", &LanguagePanel::holder);
    s.Optional("defC", &LanguagePanel::defC);
    s.Optional("pickC", &LanguagePanel::pickC);
    s.Method("SetUp", &LanguagePanel::SetUp);
    s.Method("Select", &LanguagePanel::Select);
}

void LanguagePanel::OnLoad() {
    if (holder->ChildCount() != Languages().Count()) throw Fault("the holder needs one button for each language");
}

void LanguagePanel::PostInit() {
    Instance = this;
    // Making the instance settles the first launch's language, so it comes before reading the choice.
    Localization& localization = Localization::Instance();
    localization.SwitchLanguage(Localization::StoredLanguage());
    for (int i = 0; i < Languages().Count(); ++i) NameAt(i).text = Languages()[i].DisplayName;
}

void LanguagePanel::SetUp(bool first) {
    UpdateSelected();
    if (!first) Services().LogEvent("Panel_LanguageOpen");
    Show();
}

void LanguagePanel::Select(const std::string& key) {
    Prefs::SetString("Language", key);
    Localization::Instance().SwitchLanguage(key);
    UpdateSelected();
    Services().LogEvent("Panel_LanguageSwitch_" + key);
}

void LanguagePanel::UpdateSelected() {
    const std::string chosen = Localization::StoredLanguage();
    for (int i = 0; i < Languages().Count(); ++i) {
        NameAt(i).color = Languages()[i].Language == chosen ? pickC : defC;
    }
}

Text& LanguagePanel::NameAt(int position) const {
    return *holder->Child(position)->GetComponentInChildren<Text>(Hidden::Include);
}

}  // namespace bw
