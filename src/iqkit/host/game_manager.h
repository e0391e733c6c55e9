#pragma once

#include "engine/gameplay.h"
#include "frame/links.h"

namespace bw {

/// A component of which the first in the scene is the one that counts.
class InstanceInterface {
public:
    virtual ~InstanceInterface() = default;
    /// Registers this one unless another is registered.
    virtual void MakeInstance() = 0;
};

/// The bridge from a teaser's scripts to the level flow: the play gate and the two results.
class GameManager : public Component, public InstanceInterface, public IPlayGate {
public:
    static inline Ref<GameManager> instance;

    /// The play gate. It keeps its value from one level to the next, until the new level's script opens it.
    bool canPlay = false;
    bool isPlaying = false;
    bool canPause = false;
    int levelNow = -1;  ///< A counter of its own, which only the controls below move.
    int replayCount = 0;
    float timePlay = 0;  ///< Seconds since the gate opened, counted to a little over 40.

    static void Describe(Schema<GameManager>& s);
    void OnCreate() override { MakeInstance(); }
    void MakeInstance() override;
    void SetCanPlay(bool open) override { canPlay = open; }

    void StartGame();
    void ContinueGame();
    void StartCountTimePlay() { StartSequence(CountTimePlay()); }
    void OpenLevel();
    void EndGame() { canPlay = isPlaying = canPause = false; }
    void PauseGame() { EndGame(); }
    void DisablePause() { canPause = false; }
    void EnablePause() { canPause = true; }

    /// Neither result looks at the gate or changes it. In the IQ mode every loss costs energy, so report one
    /// mistake once.
    void Win();
    void LoseLife();

    void SelectLevel(int level);
    void PlayNext() { SelectLevel(levelNow + 1); }
    void PlayPrev();
    void ReplayClick() { ++replayCount; }
    void ReplayLevel();

    // Moments of a level's sequences at which nothing happens.
    void PassLevel() {}
    void PassLevelNow() {}
    void DeactiveStickman() {}
    void SelectMaxLevel() {}
    void SkipLevel() {}
    void QuitWhenPlaying() {}

private:
    Sequence CountTimePlay();
};

/// Whether the play gate is open.
inline bool CanPlay() {
    return GameManager::instance->canPlay;
}
/// Whether the message popup, and so a hint, covers the level.
bool IsMessageShown();

}  // namespace bw
