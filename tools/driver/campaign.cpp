// Plays the whole game as one player would, from an empty save, and checks the books after every level.

#include <algorithm>

#include "driver/commands.h"
#include "driver/gestures.h"
#include "frame/flow/controller.h"
#include "frame/flow/game_controller.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

// Win adds this to the coins it found beforehand, and GoOn demands exactly that sum.
constexpr int kFirstClearCoins = 30;
constexpr int kLevelsBetweenBreaks = 25;
// Slot numbers start again on each page: level 20 is Slot20, level 21 is Slot1.
constexpr int kSlotsPerPage = 20;

/// The buttons that lead on from a won level, whichever screens the game puts up.
constexpr const char* kWaysOn[] = {"ResultPanel/Next",       "NewChallengePanel/ContinueNormalMode",
                                   "RatePanel/Later",        "FinishChallengePanel/PlayNormalLevel",
                                   "RandomLevelPanel/Close", "MessagePanel/Ok"};

// The throw ends the level at hand: Attempt catches it, prints the FAIL line and steps on to the
// next level.
void Require(bool holds, const std::string& complaint) {
    if (!holds) throw CheckFailure(complaint);
}

/// The least and the most by which a first clear raises the IQ score.
std::pair<float, float> IqGain(LevelId level) {
    // In the other modes the score has to stay where it was, give or take the rounding that Win
    // allows.
    if (level.mode != GameMode::Block) return {0, 0};
    if (level.number < 100) return {0.35f, 0.45f};
    return level.number < 200 ? std::pair{0.15f, 0.25f} : std::pair{0.05f, 0.1f};
}

// One playtest serves the whole run, so a level starts from the coins, skins and unlocked levels
// that the earlier ones left. The checks compare the save before and after a step and expect first
// clears, so the levels must be played in order.
class Player {
public:
    explicit Player(const ToolContext& context) : playtest_(context.content, context.playtest) {}

    int PlayEverything() {
        playtest_.Boot();
        for (int index = 0; index < kModeCount; ++index) {
            const auto mode = static_cast<GameMode>(index);
            // The campaign comes first, and opens all of the others.
            for (int number = 1; number <= LevelManager::Instance->GetTotalLevel(mode); ++number)
                Attempt({mode, number});
        }
        fmt::print("coins={} skins bought={} iq={:.2f} restarts={}\n", PrefInfo::GetCoin(), skinsBought_,
                   PrefInfo::GetIQ(), restarts_);
        return tally_.Print();
    }

private:
    static GameController& Flow() { return *GameController::Instance; }

    // Mode and number must both match, as each mode counts its levels from 1. A level that is
    // already won does not count as being played.
    static bool IsPlaying(LevelId level) {
        return Flow().IsInLevel() && !Flow().isLevelDone && Flow().currentMode == level.mode &&
               Flow().currentLevel == level.number;
    }

    void Attempt(LevelId level) {
        try {
            // If the way on from the last level led straight into this one, the detour through
            // home is left out.
            if (!IsPlaying(level)) OpenFromHome(level);
            Win(level);
            GoOn();
            if (level.number % kLevelsBetweenBreaks == 0) TakeBreak();
            // Counted last, so that a level whose break fails is counted once, as failed.
            tally_.Count(kExitFine);
        } catch (const CheckFailure& failure) {
            fmt::print("{} FAIL {}\n", LevelName(level), failure.what());
            tally_.Count(kExitCheckFailed);
            // Step over it, so that one bad level does not hide the rest.
            PrefInfo::SetTotalUnlockedLevel(level.number + 1, level.mode);
            // Refilled so that what the failed level used up does not hold back the next. These
            // values are set before the restart, so the game comes up with them.
            PrefInfo::SetHeart(PrefInfo::kMaxHearts);
            PrefInfo::SetEnergy(PrefInfo::kMaxEnergy);
            playtest_.Restart();
        }
        playtest_.log.clear();
    }

    void Press(const std::string& button) {
        RunWords(playtest_, {"until", button});
        RunWords(playtest_, {"tap", button});
    }

    void GoHome() {
        if (Flow().IsInLevel()) Press("GameUI/ToHome");
        RunWords(playtest_, {"until", "Home/PlayNow"});
    }

    void OpenFromHome(LevelId level) {
        GoHome();
        if (level.mode == GameMode::Block) {
            // This button names no level; the wait at the end makes sure that the expected one has
            // opened.
            Press("Home/PlayNow");
        } else if (level.mode == GameMode::IQ) {
            Press(fmt::format("Home/PlayIQMode{}", PackOf(level.number) - 1));
        } else {
            Press("Home/" + EnumName(level.mode));
            Press(fmt::format("LevelChallengePanel/Slot{}", (level.number - 1) % kSlotsPerPage + 1));
        }
        playtest_.WaitUntil([&] { return IsPlaying(level); }, "the level to open");
    }

    void Win(LevelId level) {
        // Both are read before the proof plays, since the checks need the values from before the
        // win.
        const int coins = PrefInfo::GetCoin();
        const float iq = PrefInfo::GetIQ();
        RunWords(playtest_, {"until", "GameUI/Retry"});
        PlayProof(playtest_, Outcome::Win);
        RunWords(playtest_, {"orient", "portrait"});
        RunWords(playtest_, {"tilt", "0", "-1"});

        constexpr float kRounding = 1e-3f;
        const auto [least, most] = IqGain(level);
        const float gain = PrefInfo::GetIQ() - iq;
        // The tolerance widens both ends because the gain is a difference of floats. Both
        // comparisons are strict, so without it a gain of exactly 0 would fail the range {0, 0}.
        Require(gain > least - kRounding && gain < most + kRounding, fmt::format("the IQ rose by {}", gain));
        // Exactly one further: after level 12 the value must be 13.
        Require(PrefInfo::GetTotalUnlockedLevel(level.mode) == level.number + 1,
                "the next level is not unlocked");
        Require(PrefInfo::GetStars(level.number, level.mode) == 3, "the level has not got its stars");
        coinsDue_ = coins + kFirstClearCoins;
    }

    void GoOn() {
        // The random level panel is asked for separately, because isLevelDone alone would end the
        // loop while that panel is still up.
        const auto isThrough = [] { return !Flow().isLevelDone && !FindShown("RandomLevelPanel"); };
        while (!isThrough()) {
            // The game may also move on without a button, so the wait ends on either; WayOn can
            // then be empty below.
            playtest_.WaitUntil([&] { return WayOn() || isThrough(); }, "a way on");
            if (const Ref<Object> button = WayOn()) {
                Gesture::Tap(playtest_, PressPoint(*button));
                // Without this wait the loop could come round and tap the same button again.
                playtest_.WaitUntil([&] { return !IsReady(*button); }, button->Path() + " to act");
            }
        }
        Require(PrefInfo::GetCoin() == coinsDue_,
                fmt::format("there are {} coins, not {}", PrefInfo::GetCoin(), coinsDue_));
    }

    // If several buttons are ready, the order of kWaysOn decides.
    static Ref<Object> WayOn() {
        for (const char* name : kWaysOn) {
            if (const Ref<Object> button = FindShown(name); button && IsReady(*button)) return button;
        }
        return {};
    }

    /// Goes home, buys the next skin if the coins reach, and switches the game off and on.
    void TakeBreak() {
        GoHome();
        Press("Home/Shop");
        RunWords(playtest_, {"until", "ShopPanel"});
        // Skins are bought in order from 1. One that the coins did not reach is tried again at the
        // next break.
        const int skin = skinsBought_ + 1;
        if (FindShown(fmt::format("ShopPanel/Skin{}", skin))) {
            const int coins = PrefInfo::GetCoin();
            Press(fmt::format("ShopPanel/Skin{}", skin));
            Press("ShopPanel/BuySelected");
            const bool bought = PrefInfo::IsUnlocked(skin, 0);
            // Either the skin is unlocked and coins are gone, or neither: a purchase refused for
            // lack of coins passes too.
            Require(bought == (PrefInfo::GetCoin() < coins), "the shop and the wallet disagree");
            skinsBought_ += bought;
        }
        // Compared without a tolerance, so even the IQ score must come back from the save exactly
        // as it was.
        const auto books = [] {
            return std::tuple(PrefInfo::GetCoin(), PrefInfo::GetIQ(), PrefInfo::GetCurrentSkin(0),
                              Flow().CampaignLevel());
        };
        const auto before = books();
        playtest_.Restart();
        ++restarts_;
        Require(books() == before, "a restart changed the progress");
    }

    Playtest playtest_;
    Tally tally_;
    // Set by Win and checked by GoOn, which therefore has to follow it.
    int coinsDue_ = 0;
    int skinsBought_ = 0;
    int restarts_ = 0;
};

}  // namespace

int CampaignCommand(const ToolContext& context) {
    return Player(context).PlayEverything();
}

}  // namespace bw
