// The actors that differ only in which of their clips loop, and the one that two stories share. Those with
// moves of their own live with their level.

#include "iqlevels/level/actors.h"

#include "engine/animation/rig.h"

namespace bw {

void StoryActor::Describe(Schema<StoryActor>& s) {
    DescribeMoments(s);
    s.Optional("LV_Play", &StoryActor::LV_Play);
    s.Optional("LV_Win", &StoryActor::LV_Win);
    s.Optional("LV_Lose", &StoryActor::LV_Lose);
}

// Kept apart from the clip names so that Lv1Actor can reuse it and bind the same three fields as
// `LV1_Play`, `LV1_Win` and `LV1_Lose`.
void StoryActor::DescribeMoments(Schema<StoryActor>& s) {
    s.Optional("stickman", &StoryActor::stickman);
    s.Method("Play", &StoryActor::Play);
    s.Method("Win", &StoryActor::Win);
    s.Method("Lose", &StoryActor::Lose);
}

// Cue::None matches neither test, so whatever the rig is doing goes on. An actor with None for
// Play, such as TVAnimation21, is left alone by Play().
void StoryActor::Perform(Cue cue, const std::string& clip) const {
    if (cue == Cue::Once) Once(clip);
    if (cue == Cue::Loop) Loop(clip);
}

BW_COMPONENT(stickmanAnimation59);

void stickmanAnimation59::Describe(Schema<stickmanAnimation59>& s) {
    s.Inherit<Lv1Actor>();
    s.Optional("LV1_Play_blink", &stickmanAnimation59::LV1_Play_blink);
    s.Method("PlayB", &stickmanAnimation59::PlayB);
}

void stickmanAnimation59::OnLoad() {
    RigWrapper::OnLoad();
    // The base class cannot know of this extra clip, so it is checked here, at load, rather than
    // first when PlayB asks for it.
    TheRig().CheckClips({LV1_Play_blink});
}

// The arguments are names, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define BW_ACTOR(Class, Base, play, win, lose)                    \
    class Class : public Base<Cue::play, Cue::win, Cue::lose> {}; \
    BW_COMPONENT(Class)
// NOLINTEND(bugprone-macro-parentheses)

// clang-format off
//       Class                        Fields       Play  Win   Lose
BW_ACTOR(StickmanAnimationControlLv1, Lv1Actor,    Loop, Once, Once);
// A row makes a whole class and registers it. This one loops `LV_Play` and `LV_Lose` and plays
// `LV_Win` once; the second column settles under which names the level gives the clips, and
// LoggedActor keeps the `LV_` ones.
BW_ACTOR(StickAnimation2,             LoggedActor, Loop, Once, Loop);
BW_ACTOR(SecurityAnimation2,          Actor,       None, Once, Loop);
BW_ACTOR(Dad4,                        Actor,       Loop, Loop, Loop);
BW_ACTOR(son4,                        Actor,       Loop, Loop, Loop);
BW_ACTOR(StickmanAnimation21,         Actor,       Once, Once, Once);
BW_ACTOR(TVAnimation21,               Actor,       None, Once, Once);
BW_ACTOR(StickAnim23,                 Lv1Actor,    Loop, Once, Once);
BW_ACTOR(StickmanAnimation27,         LoggedActor, Loop, Loop, Once);
BW_ACTOR(StickmanAnimation28,         LoggedActor, Loop, Once, Once);
BW_ACTOR(StickmanLv29Animation,       LoggedActor, Loop, Loop, Once);
BW_ACTOR(StickAnimation36,            Lv1Actor,    Loop, Once, Once);
BW_ACTOR(StickmanAnimation37,         LoggedActor, Loop, Once, Once);
BW_ACTOR(StickmanAnimation38,         LoggedActor, Loop, Once, Once);
BW_ACTOR(stickAnimation41,            Lv1Actor,    Once, Once, Once);
BW_ACTOR(StickmanAnimation44,         Actor,       Loop, Loop, Loop);
BW_ACTOR(StickmanAnimation55,         Actor,       Once, Once, Once);
// Win alone does anything here: `LV1_Play` and `LV1_Lose` can still be given, but no cue uses
// them.
BW_ACTOR(StickAnim56,                 Lv1Actor,    None, Once, None);
BW_ACTOR(StickmanAnimation63,         Lv1Actor,    Once, Once, Once);
BW_ACTOR(StickmanLevel66,             Actor,       Loop, Once, Once);
BW_ACTOR(StickmanAnimation72,         Lv1Actor,    Loop, Once, Once);
BW_ACTOR(StickmanAnimation73,         LoggedActor, Loop, Loop, Once);
BW_ACTOR(StickmanAnimation79,         Lv1Actor,    Once, Once, Once);
// clang-format on

/// Waits in a clip with a field of its own.
class stick25 : public Lv1Actor<Cue::Loop, Cue::Once, Cue::Once> {
public:
    static void Describe(Schema<stick25>& s) {
        s.Inherit<Lv1Actor>();
        // Binds a further name to the member that `LV1_Play` already fills, so both names end in
        // one string, which Play() loops. A level should give just one of them.
        s.Optional("LV1_PrPlay", &stick25::LV_Play);
    }
};
BW_COMPONENT(stick25);

}  // namespace bw
