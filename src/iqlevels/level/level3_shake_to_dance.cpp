#include "engine/animation/rig.h"
#include "engine/render/text_drawable.h"
#include "frame/localize/localization.h"
#include "iqkit/motion/camera_script.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_level.h"

namespace bw {
namespace {

/// Of the dance and of the teacher's prompt; then both stand still.
constexpr int kRounds = 100;

}  // namespace

/// Dances a step to the left and a step to the right.
class Dancer : public Actor<Cue::None, Cue::None, Cue::Loop> {
public:
    std::string LV_Play_L = "dance_left";
    std::string LV_Play_R = "dance_right";

    static void Describe(Schema<Dancer>& s) {
        s.Inherit<StoryActor>();
        s.Optional("LV_Play_L", &Dancer::LV_Play_L);
        s.Optional("LV_Play_R", &Dancer::LV_Play_R);
        s.Method("Dance", &Dancer::Dance);
    }

    void OnLoad() override { TheRig().CheckClips({LV_Play_L, LV_Play_R, LV_Lose}); }
    /// Every call starts a dance of its own; none of them heeds the result.
    void Dance() { StartSequence(Steps()); }

private:
    static constexpr float kStepSeconds = 0.6f;

    Sequence Steps() {
        for (int step = 0; step < 2 * kRounds; ++step) {
            Once(step % 2 == 0 ? LV_Play_L : LV_Play_R);
            co_await Seconds(kStepSeconds);
        }
    }
};

/// The pupil.
class StickmanAnimation3 : public Dancer {};
BW_COMPONENT(StickmanAnimation3);

/// Dances from the start, and spells out her prompt letter by letter.
class TeacherScript3 : public Dancer {
public:
    Ref<TextDrawable> text;

    static void Describe(Schema<TeacherScript3>& s) {
        s.Inherit<Dancer>();
        s.Required("text", &TeacherScript3::text);
    }

    void Start() override { Play(); }

    void Play() override {
        Dance();
        StartSequence(Prompt());
    }

private:
    static constexpr float kLetterSeconds = 0.15f;
    static constexpr float kReadSeconds = 0.75f;

    static bool ContinuesLetter(char byte) { return (byte & 0xc0) == 0x80; }

    Sequence Prompt() {
        for (int round = 0; round < kRounds; ++round) {
            co_await Spell("Repeat what i did!!!", 0, kReadSeconds);  // The same words in every language.
            co_await Spell("....", 1, kLetterSeconds);
        }
    }

    /// Shows ever more of the words, from their first `shown` bytes on, and then leaves them for a while.
    Sequence Spell(std::string words, size_t shown, float lastSeconds) {
        for (; shown < words.size(); ++shown) {
            if (ContinuesLetter(words[shown])) continue;
            ShowText(*text, words.substr(0, shown));
            co_await Seconds(kLetterSeconds);
        }
        ShowText(*text, words);
        co_await Seconds(lastSeconds);
    }
};
BW_COMPONENT(TeacherScript3);

/// Shake the phone to dance like the teacher.
class Level3 : public ShakeLevel {
public:
    Ref<StickmanAnimation3> stickman;
    Ref<Object> zpw;  ///< Where the camera goes on a win.

    Level3()
        : ShakeLevel({.startWait = 0, .opensGate = false, .winZoom = 0.8f, .winWait = 0.8f, .loseWait = 0}) {}

    static void Describe(Schema<Level3>& s) {
        s.Inherit<StoryLevel>();
        s.Required("stickman", &Level3::stickman);
        s.Optional("stickmanPostition", &Level3::leadMark);
        s.Required("zpw", &Level3::zpw);
    }

private:
    void SetUp() override { StepOn(stickman->Owner()); }

    void OnWin() override {
        stickman->Dance();
        CameraScript::instance->MoveTo(zpw->Position(), staging.winZoom);
    }
};
BW_COMPONENT(Level3);

}  // namespace bw
