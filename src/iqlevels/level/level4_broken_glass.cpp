#include "engine/physics/rigidbody.h"
#include "frame/view/black_screen_effect.h"
#include "iqkit/input/shake.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Both answers to the father's question are wrong: shake the phone. `FirstAnimation4` starts it.
class Level4 : public ShakeLevel {
public:
    Ref<RigWrapper> dad;
    Ref<Object> quest;
    Ref<Object> btn1, btn2;

    Level4() : ShakeLevel({.winZoom = 1, .loseZoom = 1}) {}

    static void Describe(Schema<Level4>& s) {
        s.Inherit<StoryLevel>();
        s.Required("dad", &Level4::dad);
        s.Required("son", &Level4::lead);
        s.Required("quest", &Level4::quest);
        s.Required("btn1", &Level4::btn1);
        s.Required("btn2", &Level4::btn2);
    }

    void Start() override {}
    /// The shake detector is switched on only when the answers show, not with the question.
    void StartLevel() override { StoryLevel::StartLevel(); }

    Sequence StartIE() override {
        co_await Seconds(kQuestionWait);
        quest->SetActive(true);
        co_await ShakeLevel::StartIE();
    }

private:
    static constexpr float kQuestionWait = 0.8f;

    void SetUp() override {
        dad->Owner().SetActive(true);
        lead->Owner().SetActive(true);
    }

    void OnOpen() override {
        btn1->SetActive(true);
        btn2->SetActive(true);
        Shake::instance->Check();
    }
};
BW_COMPONENT(Level4);

/// One of the wrong answers.
class BtnLv4 : public StoryTapItem<Level4, Taps::WhileStoryPlays> {
    void OnTap() override { levelScript->Lose(); }
};
BW_COMPONENT(BtnLv4);

/// Hidden shards that fly up: the first two to the left, the rest to the right.
class GlassesBreak4 : public Component {
public:
    List<Ref<Rigidbody>> listPieces;
    Event<> onBreak;

    static void Describe(Schema<GlassesBreak4>& s) {
        s.Required("listPieces", &GlassesBreak4::listPieces);
        s.Optional("onBreak", &GlassesBreak4::onBreak);
    }

    void StartAnimation() { StartSequence(Shatter()); }

private:
    static constexpr int kLeftPieces = 2;
    static constexpr float kFlightSeconds = 2;

    Sequence Shatter() {
        for (int i = 0; i < listPieces.Count(); ++i) {
            const Vec2 speed{Random().Range(1.f, 5.f), Random().Range(1.5f, 5.f)};
            listPieces[i]->Owner().SetActive(true);
            listPieces[i]->SetVelocity({i < kLeftPieces ? -speed.x : speed.x, speed.y});
        }
        onBreak();
        co_await Seconds(kFlightSeconds);
        for (const Ref<Rigidbody>& piece : listPieces) piece->Owner().SetActive(false);
    }
};
BW_COMPONENT(GlassesBreak4);

/// The scene before the question: a rock flies into the glass, and the screen blinks.
class FirstAnimation4 : public Component {
public:
    Ref<Object> rock, rockFP, rockSP;
    Ref<GlassesBreak4> glass;
    Ref<Object> aStick;  ///< Only in this scene.
    Ref<Object> stickDad, stickSon;
    Ref<Level4> levelScript;

    static void Describe(Schema<FirstAnimation4>& s) {
        s.Required("rock", &FirstAnimation4::rock);
        s.Required("rockFP", &FirstAnimation4::rockFP);
        s.Required("rockSP", &FirstAnimation4::rockSP);
        s.Required("glass", &FirstAnimation4::glass);
        s.Required("aStick", &FirstAnimation4::aStick);
        s.Required("stickDad", &FirstAnimation4::stickDad);
        s.Required("stickSon", &FirstAnimation4::stickSon);
        s.Required("levelScript", &FirstAnimation4::levelScript);
    }

    void Start() override { StartAnimation(); }

    void StartAnimation() {
        stickDad->SetActive(false);
        stickSon->SetActive(false);
        StartSequence(Act());
    }

private:
    static constexpr float kFlightSeconds = 1;
    static constexpr float kEaseSeconds = 5;  ///< Each frame covers the elapsed share of this.
    static constexpr float kShockSeconds = 1.5f;
    static constexpr float kBlinkSeconds = 1.2f;

    /// Part of the way along an arc round the world's origin.
    static Vec2 Swung(Vec2 from, Vec2 to, float share) {
        return Rotated(Normalized(from), SignedAngle(from, to) * share) *
               Lerp(Length(from), Length(to), share);
    }

    Sequence Act() {
        aStick->SetActive(true);
        rock->SetActive(true);
        rock->SetPosition(rockFP->Position());
        for (float elapsed = 0; elapsed < kFlightSeconds; elapsed += Time::Delta()) {
            rock->SetPosition(Swung(rock->Position(), rockSP->Position(), elapsed / kEaseSeconds));
            co_await EndOfFrame();
        }
        rock->SetPosition(rockSP->Position());
        rock->SetActive(false);
        glass->StartAnimation();
        co_await Seconds(kShockSeconds);
        aStick->SetActive(false);
        BlackScreenEffect::instance->On(kBlinkSeconds);
        co_await Seconds(kBlinkSeconds / 2);
        levelScript->StartLevel();
    }
};
BW_COMPONENT(FirstAnimation4);

}  // namespace bw
