#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "frame/game_mode.h"

namespace bw {

class Image;
class Text;

/// Shows on the home screen how far a challenge mode has been played, and opens its level list.
class ModeButton : public Component {
public:
    GameMode mode = GameMode::Gold;
    Ref<Text> text;
    Ref<Object> notiObj;  ///< The badge that pulses while levels wait to be played.
    Ref<Image> panelImg, img;
    Sprite iconSprite, disableSprite;  ///< For `img`.
    Sprite lockSprite, unlockSprite;   ///< For `panelImg`.
    bool canSelect = false;

    static void Describe(Schema<ModeButton>& s);
    void OnEnable() override;

    void OnSelected();

private:
    Sequence DoPulse();
};

/// Holds the mode buttons, and starts a mode's next level without its list.
class ModeButtonManager : public Component {
public:
    Ref<Object> holder;
    List<Ref<ModeButton>> buttons;

    static void Describe(Schema<ModeButtonManager>& s);

    void SetUp();
    void OnSelected(GameMode mode);
};

}  // namespace bw
