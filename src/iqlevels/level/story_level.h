#pragma once

#include "iqkit/input/shake.h"
#include "iqkit/motion/stickman.h"
#include "iqkit/teaser.h"

namespace bw {

/// What a result does to the story's own flags.
enum class Settles {
    Nothing,  ///< Whatever input is still open may win, or lose again.
    Play,     ///< `canPlay` false: the story's own checks stop.
    Story,    ///< `canPlay` false and `didWin` true: the props refuse presses too.
};

/// How a story's opening, win and loss differ from the usual ones. Times are seconds; a zoom of 0 is none.
struct Staging {
    float zoomIn = 0;       ///< The opening zoom, from `openingSize` to the whole view.
    float openingSize = 4;  ///< Half the view's height, in world units.
    float startWait = 0.8f;
    bool playsAtOnce = false;  ///< `canPlay` does not wait for the opening.
    bool opensGate = true;     ///< Off where nothing in the level asks the play gate.
    bool actsWin = true;       ///< The lead's `Win` is called; otherwise the level may bind it.
    float winZoom = 0;
    float winWait = 1.5f;
    Settles win = Settles::Story;
    bool actsLose = true;
    float loseZoom = 0;
    float loseWait = 1.5f;     ///< From the loss to the end of its sequence.
    bool loseEndsGame = true;  ///< A loss closes the play gate.
    Settles loss = Settles::Nothing;

    /// An opening zoom of that length, during whose slow end play begins.
    void OpenDuringZoom(float seconds) {
        constexpr float kSlowEnd = 0.3f;
        zoomIn = seconds;
        startWait = seconds - kSlowEnd;
    }
};

/// The base of the controllers that act out a little story: an opening, a lead who plays along, and a
/// close-up of the result. A class states its `Staging` and adds its own rule.
class StoryLevel : public LevelHost, public LevelInterface {
public:
    bool canPlay = false;  ///< The story takes input, whatever the play gate says.
    bool didWin = false;   ///< A result stands, be it a win or a loss.
    Ref<RigWrapper> lead;
    Ref<Object> leadMark;  ///< Where the lead begins; empty for where the level has put him.

    static void Describe(Schema<StoryLevel>& s);
    void StartLevel() override;
    void Check() override {}
    void Win() override;
    void Lose() override;
    void ResetLevel() override {}
    Sequence StartIE() override;
    Sequence LoseIE() override;

protected:
    explicit StoryLevel(Staging own = {});

    /// Declares the fields of every story, and the lead and his mark under the class's names for them.
    template <class Level>
    static void DescribeWithLead(Schema<Level>& s, const char* mark = "stickmanPostition",
                                 const char* name = "stickman") {
        s.template Inherit<StoryLevel>();
        s.Required(name, &StoryLevel::lead);
        s.Optional(mark, &StoryLevel::leadMark);
    }

    /// Arranges the scene before the opening. By default the lead steps on and begins to play.
    virtual void SetUp();
    /// Shows an actor on the lead's mark.
    void StepOn(Object& actor) const;
    /// Ends the input for a win that is acted out before `Win`.
    void Decide();
    void Settle(Settles what);
    static void ZoomToCloseUp(float seconds);

    Staging staging;
};

/// A story that a shake of the phone decides.
class ShakeLevel : public StoryLevel {
public:
    void StartLevel() override;
    void Update() override { Check(); }
    void Check() override;

protected:
    using StoryLevel::StoryLevel;

    /// At a shake while the story takes input and has no result. By default the shake settles the story,
    /// wins and switches the detector off.
    virtual void OnShake() {
        Decide();
        Win();
        Shake::instance->StopCheck();
    }
    /// Wins when the phone has come to rest again, so that the player sees it.
    Sequence WaitWin();
};

}  // namespace bw
