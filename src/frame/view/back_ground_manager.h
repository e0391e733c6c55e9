#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "frame/game_mode.h"

namespace bw {

class SpriteRenderer;

/// The picture behind the home screen and the levels.
class BackGroundManager : public Component {
public:
    static inline Ref<BackGroundManager> Instance;
    static constexpr int kHome = 0;

    Ref<SpriteRenderer> backGroundImg;
    List<Sprite> bgSprites;    ///< Home, then the campaign's four.
    List<Sprite> modeSprites;  ///< In the order of GameMode; an empty one leaves the picture as it is.

    static void Describe(Schema<BackGroundManager>& s);
    void OnCreate() override { Instance = this; }

    void Set(int id);
    void Set(GameMode mode);
    /// The campaign's pictures take turns, one for each group of levels.
    void SetForCampaignLevel(int level);
    /// Has the picture that `SetForCampaignLevel` would show made ahead, at the size it will show.
    void MakeAheadForCampaignLevel(int level);
    /// The same for every picture that a level can bring: for the home screen, from where any may follow.
    void MakeAheadForLevels();
};

}  // namespace bw
