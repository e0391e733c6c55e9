#pragma once

#include "engine/gameplay.h"
#include "frame/game_mode.h"

namespace bw {

class ParticleSystem;
class Rig;
class Text;

/// The screen between levels. It is no Panel, so the back key does nothing here. Its Animator has a trigger
/// "hide", played while a level is on its way.
class Home : public Component {
public:
    static inline Ref<Home> Instance;

    Ref<Text> levelText;  ///< On the play button.
    Ref<Object> iqPanel;  ///< Holds the packs' buttons.
    List<Ref<Text>> iqBtnTexts;
    List<int> iqiq{120, 140, 160};  ///< The score printed on each pack.
    Ref<Rig> anim;                  ///< The logo.
    Ref<Object> handTut;
    Ref<ParticleSystem> ps;
    bool isStarted = false;  ///< A level has been asked for; the play button and the level lists wait.

    static void Describe(Schema<Home>& s);

    void PostInit();
    /// Fills the screen in from the saved progress.
    void SetUp();
    void Show() { Active(); }
    void Active();
    void Hide();
    void Deactive();
    /// The random-levels switch has changed. On a finished campaign the label reads random play either way.
    void RefreshRandomState();

    void PlayNow();
    void PlayChallenge(GameMode mode);
    /// `pack` counts from 0.
    void PlayIQMode(int pack);
    void ShowComingSoonIQ();
    /// Deletes every saved value.
    void ClearALl();
    void ShowPS();
    void StopPS();
    void AnimOpen();
    void AnimClose();

private:
    void CheckIQModeUnlock();
    void ShowRandomPlay();
    void ShowLevelLabel();
    void StartLevel(int level, GameMode mode);
};

/// Stands in for the home screen, which gets no callbacks while it is hidden.
class MenuController : public Component {
public:
    static inline Ref<MenuController> Instance;

    Ref<Home> home;

    static void Describe(Schema<MenuController>& s);
    void Start() override;

    void SetUp();
};

}  // namespace bw
