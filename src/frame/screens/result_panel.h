#pragma once

#include "engine/render/sprite.h"
#include "frame/game_mode.h"
#include "frame/screens/end_screen.h"

namespace bw {

class Button;
class Image;

/// The screen after a win: shows the coins and the IQ score, offers to double the coins, and leads on.
class ResultPanel : public EndScreen {
public:
    static inline Ref<ResultPanel> Instance;

    Ref<Text> earnedCoinText, iqText, modeLevelText, newChallengeLevelText;
    Ref<Text> normalLevelTextSmall, normalLevelTextBig;  ///< The campaign level behind those buttons.
    Ref<Button> multiBtn;
    Ref<Image> modeIconImg;
    List<Sprite> modeSprites;  ///< From Gold to Xmas.
    Ref<Object> nextBig, nextSmall, playNormalModeBig, playNormalModeSmall, challengeBig, adBig;

    static void Describe(Schema<ResultPanel>& s);
    void PostInit() override { Instance = this; }
    void Close() override;
    void OnBack() override;

    /// `coins` are in the wallet already.
    void SetUp(int level, int coins);

    void Next();
    void Retry();
    void ToHome();
    void PlayNormalMode();
    void PlayChallengeMode();
    void MultiplyCoin();
    void Share();

private:
    void OfferCampaignChoices(int level);
    void OfferChallengeChoices(GameMode mode);
    void DrawDoubleOffer();
    void ShowCoins(int coins);
    void ShowIQ(float score);
    Sequence DoCountIQ();

    int earnedCoin_ = 0;
};

}  // namespace bw
