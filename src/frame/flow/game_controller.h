#pragma once

#include "frame/flow/level_manager.h"

namespace bw {

class ParticleSystem;

/// A win or a loss as the level reported it.
struct AttemptResult {
    GameMode mode;
    int level;
    bool won;
};

/// The flow of a level: sets it up, takes its result, applies the rules of progress and chooses what follows.
class GameController : public Component {
public:
    static inline Ref<GameController> Instance;
    static constexpr int kFirstRandomLevel = 150;

    Ref<LevelManager> levelManager;
    Ref<ParticleSystem> ps;  ///< The dust that drifts through the campaign's levels.

    int currentLevel = 0;
    GameMode currentMode = GameMode::Block;
    /// What this attempt has won. It is in the wallet from the moment of the win; screens only show it.
    int currentEarnedCoin = 0;
    /// Set-ups in this run, so it also tells one attempt from the next.
    int playCount = 0;
    bool isInstantWin = false;  ///< A bought skip: the map finishes without its wait, and clears this.
    bool isRandom = false;      ///< The campaign is over and its levels are dealt at random.
    bool canDrawPin = false;    ///< Pins may be pulled.
    bool isLevelDone = false;   ///< The attempt has its result.
    /// Every result of this run, oldest first, with the IQ losses that only cost energy.
    List<AttemptResult> results;

    static void Describe(Schema<GameController>& s);
    void OnCreate() override;
    void Start() override;

    /// Starts an attempt at once. A level that cannot be loaded sends the player home with a message.
    bool SetUp(int level, GameMode mode);
    /// The level is won. Like `GameOver`, ignored once the attempt has a result.
    void FinishLevel();
    /// The level is lost. In the IQ mode that costs energy instead, and the attempt goes on while some is
    /// left.
    void GameOver();
    /// Counts a lost level as won and moves on.
    void QuickSkip();
    void Retry();
    /// Goes on with the campaign from another mode; without a heart, goes home and offers one. True if it
    /// did.
    bool ResumeCampaign();
    void NextLevel();
    /// Leaves the level for the home screen.
    void Close();
    /// Goes home with the message that a level is broken.
    void ReportBrokenLevel();
    /// Hides the HUD and the level.
    void Clear();
    void ToLevelMenu();
    void ActiveUI();

    /// The campaign's highest unlocked level that exists.
    int CampaignLevel() const;
    /// A random campaign level from `first` up to the last but one; any level when there are too few for
    /// that.
    int RandomCampaignLevel(int first = kFirstRandomLevel) const;
    /// True from a set-up until the player leaves.
    bool IsInLevel() const { return isInLevel_; }
    /// True also while the map is still counting down to its result.
    bool IsDecided() const;

    /// Opens or closes play for pins and brain teasers alike, as a popup over the level does.
    void AllowPlay(bool allowed);
    /// Closes in on the level's `zoomInCharacter`, if it has one.
    void ZoomInCharacter();
    /// Gives the hearts that have come back by now.
    void CheckHeart();
    /// Follows the graphics setting.
    void OnChanged();

private:
    void PrepareLevel(int level, GameMode mode);
    void SetScenery(int level, GameMode mode);
    void Earn(bool firstClear);
    /// Has the pictures of the result screen and of the level that follows made while the win plays out.
    void MakeAheadWhatFollows();
    /// The mode that the popup which a win of the current level shows in place of the result celebrates: the
    /// one that the campaign level opens, or the teasers' own at the last of theirs that is open.
    /// `atTheWin` logs what the flow logs there.
    std::optional<GameMode> MilestoneMode(bool atTheWin) const;
    /// A campaign level loaded out of sight, its backdrop and the marks of the progress strip.
    void MakeCampaignLevelAhead(int level);

    /// The random level that the next button will open, once dealt.
    std::optional<int> dealtNext_;
    /// Shows the popup that takes the result screen's place after this level, if there is one.
    bool ShowMilestone();
    void SpendEnergy();
    void EndInDefeat();
    void EndInterlude();
    Sequence DoWaitFoRewind();
    Sequence DoShowRate();

    SequenceHandle interlude_;  ///< The rewind or the rating prompt, which end in a set-up of their own.
    bool isInLevel_ = false;
};

/// False while a message, the no-internet popup, the continue offer or the rewind is up, or the level is
/// done.
bool IsPanelGateOpen();

}  // namespace bw
