#include "frame/menus/language_panel.h"

#include <array>

#include "engine/device/prefs.h"
#include "engine/ui/text.h"
#include "frame/localize/localization.h"
#include "frame/service_hub.h"

namespace bw {
namespace {

struct Choice {
    const char* code;
    const char* name;  ///< The same whatever the current language.
};

constexpr std::array<Choice, 9> kChoices{{
    {"en", "English"},
    {"vi", "Vietnamese"},
    {"es", "Espano"},
    {"gm", "German"},
    {"in", "Hindi"},
    {"ita", "Italian"},
    {"jp", "Japanese"},
    {"kr", "Korean"},
    {"ru", "Russian"},
}};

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
    if (holder->ChildCount() != std::ssize(kChoices))
        throw Fault("the holder needs one button for each language");
}

// The saved code as it stands, also one that the game has no texts for (a first launch on a system language
// that it lacks): that switch finds no vocabulary, and the first lookup falls back to the first language.
std::string LanguagePanel::SavedCode() {
    return Prefs::GetString("Language", "en");
}

void LanguagePanel::PostInit() {
    Instance = this;
    // Making the instance settles the first launch's language, so it comes before reading the choice.
    Localization& localization = Localization::Instance();
    localization.SwitchLanguage(SavedCode());
    for (size_t i = 0; i < kChoices.size(); ++i) NameAt(i).text = kChoices[i].name;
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
    const std::string chosen = SavedCode();
    for (size_t i = 0; i < kChoices.size(); ++i) {
        NameAt(i).color = kChoices[i].code == chosen ? pickC : defC;
    }
}

Text& LanguagePanel::NameAt(size_t position) const {
    return *holder->Child(static_cast<int>(position))->GetComponentInChildren<Text>(Hidden::Include);
}

}  // namespace bw
