#include "engine/render/sprite_renderer.h"
#include "iqkit/input/shake.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Shake the phone, and one scene fades into another.
class Level37 : public ShakeLevel {
public:
    Ref<SpriteRenderer> startBG, winBG;

    Level37() : ShakeLevel({.zoomIn = 1, .winWait = 2.5f, .actsLose = false, .loseZoom = 0.8f}) {}

    static void Describe(Schema<Level37>& s) {
        DescribeWithLead(s);
        s.Required("startBG", &Level37::startBG);
        s.Required("winBG", &Level37::winBG);
    }

private:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kFadeShare = 0.2f;  ///< Of what is left of the first scene, on each frame.
    static constexpr float kZoomSeconds = 1;

    void SetUp() override {
        startBG->color = kWhite;
        startBG->Owner().SetActive(true);
        winBG->Owner().SetActive(false);
        StoryLevel::SetUp();
    }

    // The detector stays on until the win itself, which comes once the phone is at rest.
    void OnShake() override { StartSequence(WaitWin()); }
    void OnWin() override {
        Shake::instance->StopCheck();
        StartSequence(FadeAndZoom());
    }

    Sequence FadeAndZoom() {
        winBG->Owner().SetActive(true);
        for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
            startBG->color.a = Lerp(startBG->color.a, 0, kFadeShare);
            winBG->color = kWhite.WithAlpha(1 - startBG->color.a);
            co_await NextFrame();
        }
        startBG->Owner().SetActive(false);
        winBG->color = kWhite;
        ZoomToCloseUp(kZoomSeconds);
    }
};
BW_COMPONENT(Level37);

}  // namespace bw
