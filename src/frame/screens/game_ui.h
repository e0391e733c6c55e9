#pragma once

#include "engine/render/sprite.h"
#include "frame/game_mode.h"
#include "frame/popups/panel.h"

namespace bw {

class Image;
class ProgressStrip;
class Scrollbar;
class Text;

/// The display over every level. It also owns the hint, the skip and the way to the result and lose screens.
class GameUI : public Panel {
public:
    static inline Ref<GameUI> Instance;

    Ref<Text> levelText, challengeLevelText, modeText, questionText, iqLevelText, heartText;
    Ref<ProgressStrip> progress;
    Ref<Image> challengeBarImg;
    Sprite challengeBarSprite, challengeBarXmasSprite;
    List<Ref<Image>> questLevelBars;  ///< One for each level of a pack.
    Color questFinishColor, questCurrentColor, questLockColor, defaultQuestColor;
    Ref<Object> normalObj, challengeObj, iqBarObj, xmasDeco;
    Ref<Object> heartObj, heartIcon, energyIcon, heartPlusObj, hintObj, skipBtnObj;
    Ref<Scrollbar> scrollBar;

    /// The player has moved the scroll bar to this value, from 0 to 1.
    Event<float> onScroll;

    static void Describe(Schema<GameUI>& s);
    void PostInit() override { Instance = this; }
    void Show() override { Active(); }
    void Hide() override { PlayCloseAnimation(); }
    void Active() override;
    void Deactive() override;
    void Close() override { Deactive(); }

    /// Arranges the display for a level whose map is already set up, and shows it.
    void SetUp(int level, GameMode mode);
    /// Shows the current level's question; a colour without alpha stands for the default one.
    void SetQuestionText(Color color);
    void UpdateHeart(int count);
    void UpdateEnergy(int count) { UpdateHeart(count); }
    /// A heart has come back.
    void ReUpdateHeart();

    /// Start the waits that end on the result and the lose screen.
    void ShowResult(int level, int earnedCoin);
    void ShowResultFail(int level);

    /// Shows or hides the scroll bar of a tall level; hiding puts it at 1.
    void SetScroll(bool active);
    void SetScrollValueWithoutNotify(float value);

    // Whether the player holds the scroll bar. The first two report each press and release once.
    bool GetTouchDown() { return std::exchange(isPointerDown_, false); }
    bool GetTouchUp() { return std::exchange(isPointerUp_, false); }
    bool GetTouch() const { return isPointerHold_; }

    // The handlers of its controls.
    void Retry();
    void ShowHint();
    void Skip();
    void ToHome();
    void OpenPause();
    void OpenHearts();
    void OnScroll();
    void OnPointerDown();
    void OnPointerUp();

private:
    void SetUpHeader(int level, GameMode mode);
    void SetUpCounter(GameMode mode);
    void SetUpTilePanel(GameMode mode);
    void SetQuestBar(int level);
    void RevealHint();
    Sequence DoShowResult(int level, int earnedCoin);
    Sequence DoShowResultFail(int level);

    bool isPointerDown_ = false;
    bool isPointerUp_ = false;
    bool isPointerHold_ = false;
};

/// The picture that is the hint of one Christmas level. It hides itself until the hint is owned.
class Level26Hint : public Component {
public:
    static inline Ref<Level26Hint> Instance;
    static constexpr int kLevel = 26;

    void Start() override;
};

}  // namespace bw
