#pragma once

#include "frame/economy/countdown.h"
#include "frame/screens/end_screen.h"

namespace bw {

class Button;

/// The screen after a loss in every mode but IQ. It takes a heart if the hero died, and offers a retry, or
/// with no heart left one for a video.
class ResultPanelFail : public EndScreen {
public:
    static inline Ref<ResultPanelFail> Instance;

    Ref<Text> levelText2;  ///< The campaign level behind `playNormalBtn`.
    Ref<Text> liveText;
    Ref<Object> liveBtn;  ///< The offer of a heart, with its button `adBtn`.
    Ref<Button> adBtn;
    Ref<Object> skipBtn, retryBtn, playNormalBtn;

    static void Describe(Schema<ResultPanelFail>& s);
    void PostInit() override { Instance = this; }
    void OnBack() override;
    void Update() override;
    void OnAppFocus(bool focused) override;

    void SetUp(int level);
    /// Shows the saved count and the time to the next heart.
    void ReUpdate();

    void Retry();
    void RetryNoHeart();
    void WatchAd();
    void FreeGift();
    void Home();
    void PlayNormalMode();

private:
    void ShowChoices(bool isOut);

    HeartCountdown countdown_;
    bool isCounting_ = false;
};

}  // namespace bw
