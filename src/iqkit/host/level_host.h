#pragma once

#include "engine/gameplay.h"

namespace bw {

class Animator;

/// The operations of a controller that acts out a little story.
class LevelInterface {
public:
    virtual ~LevelInterface() = default;
    virtual void StartLevel() = 0;
    virtual void Check() = 0;
    virtual void Win() = 0;
    virtual void Lose() = 0;
    virtual void ResetLevel() = 0;
};

/// The operations of every other controller. Each plain one starts the sequence of the same name.
class INewLevelScript {
public:
    virtual ~INewLevelScript() = default;
    virtual void StartLevel() = 0;
    virtual Sequence StartIE() = 0;
    virtual void Win() = 0;
    virtual void Lose() = 0;
    virtual Sequence WinIE() = 0;
    virtual Sequence LoseIE() = 0;
};

/// How a controller's sequences differ from the usual ones. Times are seconds.
struct Protocol {
    float startWait = 0.5f;    ///< Until the play gate opens; 0 opens it at once.
    float winWait = 0.5f;      ///< From the right answer to the result.
    bool winEndsGame = true;   ///< The right answer closes the gate.
    bool loseEndsGame = true;  ///< A loss closes the gate; otherwise the player may go on trying.
    float loseWait = 0.5f;     ///< From the loss to the two below.
    bool wrongMark = false;
    bool retries = false;  ///< The level starts afresh by itself, unless the loss was the final one.
};

/// The base of every teaser's controller: opens the play gate, and turns a right or wrong answer into the
/// level's result. Every win is played out, a second one too: the level map takes one result, and what
/// reports a win tests its own flags or the play gate. A class states its `Protocol` and adds its own rule:
///
///     class N19 : public LevelHost {
///     public:
///         N19() : LevelHost({.winWait = 1}) {}
///     };
class LevelHost : public Component, public INewLevelScript {
public:
    // What a win shows; each is optional.
    Ref<Object> rightChoice;
    Ref<Object> animationWin;
    Ref<Animator> anim;  ///< Plays its state "win".
    /// The level's own flourishes, such as `Boy.Loop(cheer)`.
    Event<> onWin, onLose;

    static void Describe(Schema<LevelHost>& s);
    void Start() override { StartLevel(); }

    void StartLevel() override { StartSequence(StartIE()); }
    void Win() override;
    void Lose() override;
    /// `Win` or `Lose`.
    void Judge(bool right);
    /// A win has been reported in this attempt.
    bool HasWon() const { return hasWon_; }

    Sequence StartIE() override;
    Sequence WinIE() override;
    Sequence LoseIE() override;

protected:
    explicit LevelHost(Protocol own = {}) : protocol(own) {}

    /// The class's own part of each moment, before the moment's sequence.
    virtual void OnOpen() {}
    virtual void OnWin() {}
    virtual void OnLose() {}

    Protocol protocol;

private:
    bool hasWon_ = false;
};

/// Sets the level up afresh, unless it is done and the rewind or the lose screen is on its way.
void RetryUnlessDone();

}  // namespace bw
