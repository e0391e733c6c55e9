#pragma once

#include "frame/popups/panel.h"

namespace bw {

class Image;
class Text;

/// The player's switches, each saved as it changes. The game clock stands still while the panel is open.
class SettingPanel : public Panel {
public:
    static inline Ref<SettingPanel> Instance;
    /// The graphics switch has changed; read `IsLowSettings`.
    static inline WorldLocal<Event<>> onChangedListener;

    // Of each pair the first shows while its switch is on, the second while it is off.
    Ref<Object> unmuteObj, muteObj;
    Ref<Object> unmuteMusicObj, muteMusicObj;
    Ref<Object> vibrationObj, unVibrationObj;
    Ref<Object> randomObj, noRandomObj;
    Ref<Object> lowObj, highObj;
    Ref<Text> version, langText;
    Ref<Image> flagImg;
    Ref<Object> homeBtn;  ///< Only offered during a level.

    static void Describe(Schema<SettingPanel>& s);
    void PostInit() override;
    void Deactive() override;
    void ShowAfterAd() override { Show(); }

    /// Decoration is switched off and the picture has half the resolution.
    static bool IsLowSettings();
    /// A finished campaign goes on with random levels.
    static bool IsRandom();

    /// Does nothing once the level has its result.
    void SetUp();
    void Sound();
    void Music();
    void Vibration();
    void Randomlevel();
    void LowSettings();
    void ToHome();

private:
    void ShowSwitches();
    void OnLanguageChanged();
};

/// Whether the operating system's description names a version from 4.0 to 4.4 or from 5.0 to 5.2.
bool IsOldSystem(std::string_view description);

}  // namespace bw
