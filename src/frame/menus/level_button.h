#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"

namespace bw {

class Image;
class Text;

/// One level on a page of a LevelListPanel. The one that the player has reached pulses.
class LevelButton : public Component {
public:
    int level = 0;  ///< From 0.
    bool isLocked = true;
    bool isSelected = false;
    Ref<Text> levelText;
    Ref<Image> panelImg;
    Sprite lockedSprite, unlockedSprite, currentSprite;

    static void Describe(Schema<LevelButton>& s);

    void SetUp(int index, bool selected, bool unlocked);
    void Select();
    void Update() override;

private:
    float pulseAngle_ = 0;
    float nextScale_ = 1;  ///< Shown on the next frame; the pulse carries on where it stopped.
};

}  // namespace bw
