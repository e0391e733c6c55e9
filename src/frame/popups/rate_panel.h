#pragma once

#include "engine/render/sprite.h"
#include "frame/popups/panel.h"

namespace bw {

class Button;
class Image;

/// Asks for one to five stars. Five lead on to the store's page.
class RatePanel : public Panel {
public:
    static inline Ref<RatePanel> Instance;

    List<Ref<Image>> starImgs;  ///< From left to right.
    Sprite starActiveSprite, starDeactiveSprite;
    Sprite starDeactivesSprite2;  ///< The last star while it is not chosen.
    Ref<Button> rateBtn;
    int currentStar = 0;

    static void Describe(Schema<RatePanel>& s);
    void PostInit() override { Instance = this; }

    /// A player who has is never asked again.
    static bool HasRated();

    void SetUp();
    /// Chooses the stars up to that one, from 0; -1 for none.
    void SetStar(int index);
    void RateNow();
    void Later() { Close(); }
};

}  // namespace bw
