#pragma once

#include <utility>

#include "iqkit/motion/stickman.h"

namespace bw {

/// What an actor does with the clip for one moment of the story.
enum class Cue { None, Once, Loop };

/// A RigWrapper that states a cue for each moment, and whose moments a level can bind.
class StoryActor : public RigWrapper {
public:
    static void Describe(Schema<StoryActor>& s);
    void Play() override { Perform(play_, LV_Play); }
    void Win() override { Perform(win_, LV_Win); }
    void Lose() override { Perform(lose_, LV_Lose); }

protected:
    StoryActor(Cue play, Cue win, Cue lose) : play_(play), win_(win), lose_(lose) {}

    /// All but the names of the clips.
    static void DescribeMoments(Schema<StoryActor>& s);

private:
    void Perform(Cue cue, const std::string& clip) const;

    Cue play_, win_, lose_;
};

/// An actor whose clips are the fields `LV_Play`, `LV_Win` and `LV_Lose`.
template <Cue play, Cue win, Cue lose>
class Actor : public StoryActor {
protected:
    Actor() : StoryActor(play, win, lose) {}
};

/// An actor that, when it first looks for its rig on its own object, tells whether that object is shown.
template <Cue play, Cue win, Cue lose>
class LoggedActor : public Actor<play, win, lose> {
public:
    void Play() override {
        if (!this->stickman && !std::exchange(hasLooked_, true))
            Log("{}", this->Owner().IsActive() ? "True" : "False");
        Actor<play, win, lose>::Play();
    }

private:
    bool hasLooked_ = false;
};

/// An actor whose clips are the fields `LV1_Play`, `LV1_Win` and `LV1_Lose`.
template <Cue play, Cue win, Cue lose>
class Lv1Actor : public Actor<play, win, lose> {
public:
    static void Describe(Schema<StoryActor>& s) {
        StoryActor::DescribeMoments(s);
        s.Optional("LV1_Play", &StoryActor::LV_Play);
        s.Optional("LV1_Win", &StoryActor::LV_Win);
        s.Optional("LV1_Lose", &StoryActor::LV_Lose);
    }
};

/// Keeps still but for a blink.
class stickmanAnimation59 : public Lv1Actor<Cue::Once, Cue::Once, Cue::Once> {
public:
    std::string LV1_Play_blink = "surprised";

    static void Describe(Schema<stickmanAnimation59>& s);
    void OnLoad() override;
    void PlayB() { Once(LV1_Play_blink); }
};

}  // namespace bw
