/*
 * Moves remote values into `Prefs` one by one, in a fixed order, and wakes the parts of the game
 * that depend on them. Bad text and bad numbers are treated differently: `CopyText` logs a
 * malformed value and goes on, while `Number` throws and so ends the whole copy. What was stored
 * before the throw stays stored.
 */
#include "services/remote_copy.h"

#include "engine/core/parse.h"
#include "engine/device/prefs.h"
#include "frame/save/pref_info.h"
#include "services/ads/master_ads_controller.h"
#include "services/master_control.h"
#include "services/promotion/cross_promote_controller.h"
#include "services/promotion/new_game_panel.h"

namespace bw {
namespace {

// Thrown by `Number` and caught in `CopyRemoteValues`; it carries the remote key for the log.
struct NotANumber {
    std::string key;
};

class RemoteValues {
public:
    explicit RemoteValues(const IRemoteConfig& config) : config_(config) {}

    // Empty text means that no value was set and gives nothing. Blanks around a number are
    // allowed, so " 3 " gives 3, but "3x" throws.
    std::optional<int> Number(const char* key, const char* label) const {
        const std::string text = Text(key, label);
        const std::optional<int> number = ParseInt(Trimmed(text));
        if (!number && !text.empty()) throw NotANumber{key};
        return number;
    }

    void CopyNumber(const char* key, const char* localKey) const {
        if (const std::optional<int> number = Number(key, localKey)) Prefs::SetInt(localKey, *number);
    }

    /// Tells whether a value was stored.
    bool CopyText(const char* key, const char* label, const char* localKey,
                  bool (*isValid)(std::string_view)) const {
        // Validation comes before the store, so a malformed value never replaces a saved one that
        // works.
        const std::string text = Text(key, label);
        if (text.empty()) return false;
        if (!isValid(text)) {
            LogError("Ignoring the malformed remote value {}", key);
            return false;
        }
        Prefs::SetString(localKey, text);
        return true;
    }

    // The parsed list is used only as a check; what is saved is the text as it came.
    void CopyPacingList(const char* key, const char* localKey) const {
        CopyText(key, localKey, localKey,
                 [](std::string_view text) { return PacingRules::ParseList(text).has_value(); });
    }

private:
    std::string Text(const char* key, const char* label) const {
        std::string text = config_.GetText(key);
        Log("{}: {}", label, text);
        return text;
    }

    // Not a copy: the configuration must outlive this object, as it does in `CopyRemoteValues`.
    const IRemoteConfig& config_;
};

// The values can arrive before the panel exists, so this looks for it once a frame. If it is there
// already, it is set up without waiting.
Sequence DoWaitNewGame() {
    while (!NewGamePanel::Instance) co_await NextFrame();
    NewGamePanel::Instance->SetUp();
}

}  // namespace

void CopyRemoteValues(const IRemoteConfig& config, Component& runner) {
    const RemoteValues values(config);
    try {
        values.CopyNumber("AdSetting_time_reward2", "AdSetting_time_reward");
        values.CopyPacingList("AdSetting_time_normal2", "AdSetting_time_normal");
        values.CopyPacingList("AdSetting_play2", "AdSetting_play");
        values.CopyPacingList("AdSetting_level2", "AdSetting_level");
        values.CopyNumber("level_show_rate", "level_show_rate");
        // Follows the ad values above, so that they are already saved when the rules are loaded. A
        // bad `level_show_rate` throws first and skips this too.
        if (MasterControl::Instance) MasterControl::Instance->adsController->LoadRule();
        if (values.CopyText("NewGame", "newgame", "NewGame", IsPackageName))
            runner.StartSequence(DoWaitNewGame());
        values.CopyNumber("HomeTutHand", "HomeTutHand");
        // 1 turns it on and any other number turns it off; with no value the saved choice stays.
        if (const std::optional<int> openAd = values.Number("open_ad", "open_ad"))
            PrefInfo::SetOpenAd(*openAd == 1);
        Prefs::SetString("GameID", config.GetText("GameID"));
        if (CrossPromoteController::Instance) CrossPromoteController::Instance->Init();
    } catch (const NotANumber& mistake) {
        LogError("The remote value {} is not a number; the values after it are not copied", mistake.key);
    }
}

}  // namespace bw
