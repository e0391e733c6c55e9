#pragma once

#include "frame/menus/level_list_panel.h"

namespace bw {

/// The list of a challenge mode's levels, or what it takes to unlock the mode.
class LevelChallengePanel : public LevelListPanel {
public:
    static inline Ref<LevelChallengePanel> Instance;

    Ref<Text> modeNameText, lockText, normalLevelText;
    Ref<Object> unlockObj, lockObj;
    List<Ref<Object>> panelXmas;  ///< The Christmas mode's trimming.
    Ref<Image> modePreviewImg;
    List<Sprite> modeSprites, modeDisableSprites;  ///< From the first mode after the campaign.
    Ref<Image> panelImg;                           ///< Behind the mode's name.
    Sprite panelLockSprite, panelUnlockSprite;
    Color lockColor, unlockColor;  ///< Of the name.

    static void Describe(Schema<LevelChallengePanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp(GameMode mode);
    /// Goes on with the campaign, which is what unlocks the mode.
    void PlayNormalLevel();
};

}  // namespace bw
