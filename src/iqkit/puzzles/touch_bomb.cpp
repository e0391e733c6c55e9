#include "engine/render/world_text.h"
#include "frame/effects/effect_manager.h"
#include "frame/localize/localization.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

/// A ticking bomb that is harmless unless it is touched.
class TouchBombHandler : public MiniPuzzle {
public:
    Ref<WorldText> timerText;
    List<AudioClip> clips;  ///< One of them is the bang.
    bool isActive = true;
    float timer = 5;  ///< Seconds left.

    static void Describe(Schema<TouchBombHandler>& s) {
        s.Inherit<MiniPuzzle>();
        s.Required("timerText", &TouchBombHandler::timerText);
        s.Optional("clips", &TouchBombHandler::clips);
        s.Optional("isActive", &TouchBombHandler::isActive);
        s.Optional("timer", &TouchBombHandler::timer).Min(0);
    }

    void Update() override {
        if (!isActive) return;
        if (timer > 0) {
            timer -= Time::Delta();
            const int hundredths = std::max(0, static_cast<int>(timer * 100));
            timerText->text = fmt::format("{}.{:02}s", hundredths / 100, hundredths % 100);
            return;
        }
        isActive = false;
        Solve();
        ShowText(*timerText, Localize("Teaser/BombDefused"));
    }

    void OnPointerPress(const Pointer&) override {
        constexpr float kBangVolume = 0.7f;
        isActive = false;
        timerText->text.clear();
        Fail();
        for (const int type : {kEffectBlast, kEffectBlastSmoke}) {
            EffectManager::Instance->Get(type)->Active(Position());
        }
        SoundManager::Instance->PlaySFX(clips, kBangVolume);
    }
};
BW_COMPONENT(TouchBombHandler);

}  // namespace bw
