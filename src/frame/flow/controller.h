#pragma once

#include <optional>

#include "engine/content/prefab.h"
#include "engine/gameplay.h"
#include "frame/game_mode.h"

namespace bw {

class UiGroup;

/// A campaign level whose clearing opens five more levels of a challenge mode.
struct ChallengeUnlock {
    GameMode mode;
    bool isFirst;  ///< They come in pairs; the first is announced with a popup, the second with a notice.
};

/// The main scene's hub: brings the game up, starts a level from the menus and knows what is unlocked.
class Controller : public Component {
public:
    static inline Ref<Controller> Instance;
    /// An entry of `iqUnlockLevel` for a pack that does not exist yet.
    static constexpr int kComingSoon = 999;
    /// How many levels of a challenge mode each step of the campaign opens.
    static constexpr int kLevelsPerUnlock = 5;

    Ref<Object> loadingObj;       ///< Covers the screen until home is ready.
    Ref<Object> pleaseWaitPanel;  ///< For the services' slow connection test.
    Ref<UiGroup> loading;         ///< The cover that fades in and out between home and a level.
    bool isTest = false;          ///< Developer mode.
    bool testLevel = false;       ///< The first start unlocks the whole campaign.
    int iqPack = 0;               ///< The pack last opened, from 0.
    /// How many cleared campaign levels open each pack of brain teasers.
    List<int> iqUnlockLevel{150, kComingSoon, kComingSoon, kComingSoon};
    Prefab candlePrefab, candlePrefab2, skullPrefab;  ///< Decoration for the pin-pull levels.

    static void Describe(Schema<Controller>& s);
    void OnCreate() override;
    void Update() override;

    /// Starts a level from the menus, behind the fading cover; hearts are the caller's business. False when
    /// none starts: one is starting already, or the level does not exist or is broken, which a popup
    /// explains.
    bool PlayChallenge(int level, GameMode mode);
    /// Starts any level that has a file at once, whatever is unlocked or on the screen.
    bool OpenLevelNow(int level, GameMode mode);
    void SetUpHome();
    /// False until the start-up overlay has gone.
    bool IsReady() const { return isReady_; }

    /// What clearing that campaign level opens, if anything.
    static std::optional<ChallengeUnlock> IsAtUnlockLevel(int level);
    /// The campaign level whose clearing first opens a mode other than Block.
    static int FirstUnlockLevel(GameMode mode);
    /// How many levels of a mode other than Block the campaign's progress has opened.
    int GetMaxLevel(GameMode mode) const;
    /// The same, without the log line: for a look ahead.
    int OpenLevels(GameMode mode) const;
    /// What players call the mode, in the current language.
    static std::string ModeName(GameMode mode);

private:
    Sequence DoStartUp();
    Sequence DoSetUpGame(int level, GameMode mode);
    void EndTransition();

    SequenceHandle transition_;
    bool isStartingLevel_ = false;
    bool isReady_ = false;
};

}  // namespace bw
