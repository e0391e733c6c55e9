#include "engine/animation/animator.h"
#include "engine/render/text_drawable.h"
#include "frame/effects/effect_manager.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Leave the bomb alone until its count has run out.
class Level90 : public StoryLevel {
public:
    float timeCount = 5;  ///< Seconds; the display has room for one digit.
    Ref<TextDrawable> textIme;
    Ref<Object> bomb;  ///< Its second child is the fuse, which a win hides.
    Event<> explode;   ///< Sets the bomb off, which must then vanish.

    Level90() : StoryLevel({.startWait = 0, .winWait = 0.1f, .loseWait = 0.1f}) {}

    static void Describe(Schema<Level90>& s) {
        s.Inherit<StoryLevel>();
        s.Optional("timeCount", &Level90::timeCount).Min(0);
        s.Required("textIme", &Level90::textIme);
        s.Required("bomb", &Level90::bomb);
        s.Required("explode", &Level90::explode);
        s.Optional("anim", &Level90::anim);
        s.Optional("animWin", &Level90::animationWin);
    }

    void Update() override {
        if (!CanPlay()) return;
        timeCount -= Time::Delta();
        const int seconds = static_cast<int>(timeCount);
        textIme->text = "00:0" + std::to_string(seconds);
        if (seconds <= 0) Win();
    }

private:
    static constexpr int kFuseChild = 1;
    static constexpr float kRetrySeconds = 1;

    void OnOpen() override { StartSequence(RetryAfterBlast()); }
    void OnLose() override { explode(); }

    Sequence LoseIE() override {
        co_await StoryLevel::LoseIE();
        WrongEffect::On();
    }

    void OnWin() override {
        if (bomb->ChildCount() > kFuseChild) bomb->Child(kFuseChild)->SetActive(false);
    }

    Sequence RetryAfterBlast() {
        while (bomb->IsActive()) co_await NextFrame();
        WrongEffect::On();
        co_await Seconds(kRetrySeconds);
        RetryUnlessDone();
    }
};
BW_COMPONENT(Level90);

/// The bomb: any touch sets it off.
class Level90_Bom : public HostedTapItem<Level90> {
    void OnTap() override {
        levelS->Lose();
        EffectManager::Instance->Get(kEffectBlastSmoke)->Active(Position());
    }
};
BW_COMPONENT(Level90_Bom);

}  // namespace bw
