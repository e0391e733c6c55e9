#pragma once

#include <limits>

#include "engine/gameplay.h"
#include "engine/render/sprite.h"

namespace bw {

class Image;

/// One level's place on the progress strip.
class LevelMark : public Component {
public:
    Ref<Object> highlight;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Object> tick;

    static void Describe(Schema<LevelMark>& s);
};

/// The campaign's current group of five levels, on the HUD and on the result and lose screens.
class ProgressStrip : public Component {
public:
    List<Ref<LevelMark>> marks;
    Ref<Image> progressBar;
    List<Sprite> iconSprites;  ///< Gold, goblin, chest, princess.
    Sprite lockSprite, unlockSprite;

    static void Describe(Schema<ProgressStrip>& s);

    // Each needs the strip to be shown.
    void ShowPlaying(int level);
    /// The bar runs up to the level's mark, which is then ticked off.
    void ShowWon(int level);
    void ShowLost(int level);
    /// Has every mark's every look made ahead, at each size that a mark takes, for the next level's strip:
    /// which icons it shows is drawn as it is shown.
    void MakeMarksAhead();

private:
    /// Returns the level's place in its group, from 0. Marks of levels from `below` on are left as they are.
    int Refresh(int level, int below = std::numeric_limits<int>::max());
    Sequence DoPulse(Ref<Object> highlight);
    Sequence DoTickOff(int place);
};

}  // namespace bw
