#pragma once

#include "engine/device/prefs.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/save/pref_info.h"
#include "frame/service_hub.h"
#include "support/game_fixture.h"

namespace bw {

/// A hub whose videos end when the test says so.
class ScriptedHub : public Component, public IServiceHub {
public:
    void OnCreate() override;

    bool IsOnline() override { return true; }
    void ShowRewardedAd(std::function<void(bool)> callback) override;
    void ShowInterstitialAd(Panel*) override { ++interstitials; }
    void OnLevelStarted(int, GameMode) override { ++levelStarts; }
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void OpenURL(const std::string&) override {}
    void OpenStorePage() override { ++storeVisits; }
    void ShareLink() override {}

    void EndVideo(bool rewarded);

    int videos = 0;
    int interstitials = 0;
    int levelStarts = 0;
    int storeVisits = 0;
    List<std::string> events;

private:
    std::function<void(bool)> pending_;
};

/// The whole game with a tiny level in place of every real one: tap "Win", "Die" (costs a heart) or "Fail".
class FrameFixture : public ::testing::Test {
protected:
    FrameFixture();

    void Play(std::string_view script) { RunScript(playtest, ParseScript(script, "script")); }

    /// Opens the level, wins it and waits until whatever follows is up.
    void Win(const std::string& level);
    /// Saves a campaign with that many levels cleared.
    void ClearCampaignUpTo(int level);

    static ScriptedHub& Hub() { return *FindComponent<ScriptedHub>(); }
    static GameController& Flow() { return *GameController::Instance; }
    /// "Block:12", or "home".
    static std::string Where();
    /// What the shown text of that name says.
    static std::string TextOf(const std::string& name);

    /// Read once for all tests, so none may change it.
    static Content& SharedContent();

    Playtest playtest{SharedContent()};

private:
    Ref<LevelManager> configured_;
};

}  // namespace bw
