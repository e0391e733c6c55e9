/*
 * Runs the settings popup and owns the saved on-off values behind it. Each switch lives in the
 * preferences under its own key and is read from there every time, so the panel, the static
 * queries and the icons share one state. A handler flips its switch, passes the effect on where
 * there is one, and refreshes the icons. PostInit settles the graphics default and applies it
 * before the panel is first opened. SetUp stops the game clock and pin drawing, and Deactive turns
 * both on again.
 */
#include "frame/menus/setting_panel.h"

#include <algorithm>
#include <cctype>

#include "engine/content/content.h"
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"
#include "frame/localize/text_table.h"
#include "frame/menus/home.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

/// A saved on-off value.
struct Switch {
    const char* key;
    bool byDefault;

    // The default turns into 1 or 0 and counts only until the key is first written. A stored value
    // other than 1 reads as off.
    bool IsOn() const { return Prefs::GetInt(key, byDefault) == 1; }
    /// Returns the new state.
    bool Flip() const {
        Prefs::SetInt(key, !IsOn());
        return IsOn();
    }
    void ShowOn(Object& whenOn, Object& whenOff) const {
        whenOn.SetActive(IsOn());
        whenOff.SetActive(!IsOn());
    }
};

constexpr Switch kSound{"SoundOn", true};
constexpr Switch kMusic{"MusicOn", true};
constexpr Switch kVibration{"Vibration", true};
constexpr Switch kRandom{"RandomLevel", true};
constexpr Switch kLowGraphics{"LowSettings", false};
constexpr float kLowRenderScale = 0.5f;

void ApplyResolution() {
    Screen::SetRenderScale(kLowGraphics.IsOn() ? kLowRenderScale : 1);
}

}  // namespace

BW_COMPONENT(SettingPanel);

// Looks at every run of digits and dots in the text and compares it with the old versions. For
// "Android OS 5.1.1 / API-22" the first run becomes "5.1.1.", which starts with "5.1.".
bool IsOldSystem(std::string_view description) {
    constexpr std::string_view kVersionCharacters = "0123456789.";
    for (size_t at = 0; (at = description.find_first_of(kVersionCharacters, at)) != std::string_view::npos;) {
        // A run that reaches the end of the text gives npos, which is cut to the size here, so the
        // next search starts at the end and finds nothing.
        const size_t end =
            std::min(description.find_first_not_of(kVersionCharacters, at), description.size());
        // The added dot closes the last number: "4.4" becomes "4.4." and matches, while "4.40"
        // becomes "4.40." and does not. Comparing from the start of the run keeps "15.0" from
        // passing as "5.0".
        const std::string version = std::string(description.substr(at, end - at)) + '.';
        for (const char* old : {"4.0.", "4.1.", "4.2.", "4.3.", "4.4.", "5.0.", "5.1.", "5.2."}) {
            if (version.starts_with(old)) return true;
        }
        at = end;
    }
    return false;
}

void SettingPanel::Describe(Schema<SettingPanel>& s) {
    s.Inherit<Panel>();
    s.Required("unmuteObj", &SettingPanel::unmuteObj);
    s.Required("muteObj", &SettingPanel::muteObj);
    s.Required("unmuteMusicObj", &SettingPanel::unmuteMusicObj);
    s.Required("muteMusicObj", &SettingPanel::muteMusicObj);
    s.Required("vibrationObj", &SettingPanel::vibrationObj);
    s.Required("unVibrationObj", &SettingPanel::unVibrationObj);
    s.Required("randomObj", &SettingPanel::randomObj);
    s.Required("noRandomObj", &SettingPanel::noRandomObj);
    s.Required("lowObj", &SettingPanel::lowObj);
    s.Required("highObj", &SettingPanel::highObj);
    s.Required("version", &SettingPanel::version);
    s.Required("langText", &SettingPanel::langText);
    s.Required("flagImg", &SettingPanel::flagImg);
    s.Required("homeBtn", &SettingPanel::homeBtn);
    s.Method("SetUp", &SettingPanel::SetUp);
    s.Method("Sound", &SettingPanel::Sound);
    s.Method("Music", &SettingPanel::Music);
    s.Method("Vibration", &SettingPanel::Vibration);
    s.Method("Randomlevel", &SettingPanel::Randomlevel);
    s.Method("LowSettings", &SettingPanel::LowSettings);
    s.Method("ToHome", &SettingPanel::ToHome);
}

bool SettingPanel::IsLowSettings() {
    return kLowGraphics.IsOn();
}

bool SettingPanel::IsRandom() {
    return kRandom.IsOn();
}

void SettingPanel::PostInit() {
    Instance = this;
    // The system is judged once and the marker is then saved, so a later launch does not overrule
    // what the player has chosen since.
    if (Prefs::GetInt("FirstSettings") == 0) {
        if (IsOldSystem(Device::SystemDescription())) Prefs::SetInt(kLowGraphics.key, 1);
        Prefs::SetInt("FirstSettings", 1);
    }
    // Must follow the check above, which may just have switched low graphics on.
    ApplyResolution();
    ShowSwitches();
    OnLanguageChanged();
    Localization::AddOnSwitchLanguageDelegate(this, [this] { OnLanguageChanged(); });
}

void SettingPanel::ShowSwitches() {
    kSound.ShowOn(*unmuteObj, *muteObj);
    kMusic.ShowOn(*unmuteMusicObj, *muteMusicObj);
    kVibration.ShowOn(*vibrationObj, *unVibrationObj);
    kRandom.ShowOn(*randomObj, *noRandomObj);
    kLowGraphics.ShowOn(*lowObj, *highObj);
}

void SettingPanel::OnLanguageChanged() {
    ShowText(*version, fmt::format("{} {}", Localize(Loc::ID::Settings::VersionText), Device::AppVersion()));
    // The saved code as it stands. One that the game has no texts for, as a first launch on a system language
    // that it lacks may save, has no flag either and leaves the flag as it was.
    std::string code = Prefs::GetString("Language", "en");
    // The lookup and the flag's path use the code as saved, so the capitals for the label are made
    // only afterwards: "en" loads "flags/en" and shows as "EN".
    if (LocalizationConfig::Of(GameContent()).Find(code)) flagImg->sprite = Sprite::Load("flags/" + code);
    for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
    langText->text = code;
}

void SettingPanel::SetUp() {
    if (GameController::Instance->isLevelDone) return;
    Time::SetScale(0);
    // Looked up on each opening, as the same panel serves the home screen and a level.
    homeBtn->SetActive(GameController::Instance->IsInLevel());
    Show();
    GameController::Instance->canDrawPin = false;
    CoinManager::Instance->Hide(CoinManager::kAll);
}

void SettingPanel::Deactive() {
    Panel::Deactive();
    // Goes to normal speed rather than back to an earlier scale. Being in Deactive, it runs when
    // the panel has gone and not when closing begins.
    Time::SetScale(1);
    GameController::Instance->canDrawPin = true;
}

void SettingPanel::Sound() {
    // Switching off also cuts effects that are already playing; switching on needs no call.
    if (!kSound.Flip()) SoundManager::Instance->StopSFX();
    ShowSwitches();
}

void SettingPanel::Music() {
    Log("Music");
    if (kMusic.Flip()) {
        SoundManager::Instance->ContinueMusic();
    } else {
        SoundManager::Instance->PauseMusic();
    }
    ShowSwitches();
}

void SettingPanel::Vibration() {
    Log("Vibration");
    kVibration.Flip();
    ShowSwitches();
}

void SettingPanel::Randomlevel() {
    kRandom.Flip();
    SoundManager::Instance->PlaySFX(SFX::clickSFX);
    ShowSwitches();
    Home::Instance->RefreshRandomState();
}

void SettingPanel::LowSettings() {
    SoundManager::Instance->PlaySFX(SFX::clickSFX);
    // Flipped before the event is raised, because listeners read the new state through
    // IsLowSettings.
    kLowGraphics.Flip();
    (*onChangedListener)();
    ApplyResolution();
    ShowSwitches();
}

void SettingPanel::ToHome() {
    // A second tap finds the panel closing and does not close the level again.
    if (CloseOnce()) GameController::Instance->Close();
}

}  // namespace bw
