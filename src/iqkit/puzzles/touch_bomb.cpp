#include "engine/render/world_text.h"
#include "frame/effects/effect_manager.h"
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
            timerText->text = Display(timer);
            return;
        }
        isActive = false;
        Solve();
        timerText->text = "BOMB DEFUSED!";
    }

    /// The seconds cut to hundredths, without trailing zeros, then padded by their length: 4 reads "4.00s",
    /// 4.5 "4.50s", and anything else just takes the "s" (4.98s, -0.01s in the last frame, 10s).
    static std::string Display(float seconds) {
        const int hundredths = static_cast<int>(seconds * 100);  // Toward zero.
        std::string number = fmt::format("{:.2f}", static_cast<float>(hundredths) / 100);
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
        if (number == "-0") number = "0";
        const std::size_t length = number.size();
        return number + (length == 1 ? ".00s" : length == 3 ? "0s" : "s");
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
