#pragma once

// The popups that the level flow shows between levels.

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "frame/game_mode.h"
#include "frame/popups/panel.h"

namespace bw {

class Image;
class Text;

/// A popup that celebrates a challenge mode with its name, its picture and fireworks.
class ChallengePopup : public Panel {
public:
    Ref<Text> modeText;
    Ref<Image> previewImg;
    List<Sprite> previewSprites;  ///< For the modes after Block.
    AudioClip clip;

    static void Describe(Schema<ChallengePopup>& s);
    /// Asks for its pictures as it will celebrate that mode, while the level before it is played.
    void MakeAhead(GameMode mode);

protected:
    void Celebrate(GameMode mode, float volume);
};

/// Takes the result screen's place after a campaign level that opens a mode, or more of it.
class NewChallengePanel : public ChallengePopup {
public:
    static inline Ref<NewChallengePanel> Instance;

    Ref<Text> messageText;
    Ref<Text> lvText;  ///< The campaign level that comes next.

    static void Describe(Schema<NewChallengePanel>& s);
    void PostInit() override { Instance = this; }
    void OnBack() override {}

    void SetUp(GameMode mode);
    void PlayNow();
    void ContinueNormalMode();

private:
    GameMode currentMode_ = GameMode::Gold;
};

/// Takes the result screen's place after the last open level of a challenge mode.
class FinishChallengePanel : public ChallengePopup {
public:
    static inline Ref<FinishChallengePanel> Instance;

    Ref<Text> playText;

    static void Describe(Schema<FinishChallengePanel>& s);
    void PostInit() override { Instance = this; }
    void OnBack() override { PlayNormalLevel(); }

    void SetUp(GameMode mode);
    void PlayNormalLevel();
};

/// Says that more levels are coming.
class FinishEndlessPanel : public Panel {
public:
    static inline Ref<FinishEndlessPanel> Instance;

    Ref<Text> messageText;

    static void Describe(Schema<FinishEndlessPanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp(const std::string& message);
};

/// Offers random campaign levels after the last level of a mode.
class RandomLevelPanel : public Panel {
public:
    static inline Ref<RandomLevelPanel> Instance;

    static void Describe(Schema<RandomLevelPanel>& s);
    void PostInit() override { Instance = this; }

    void SetUp() { Show(); }
    void PlayRandom();
};

}  // namespace bw
