#pragma once

#include "frame/popups/panel.h"

namespace bw {

class ProgressStrip;
class Rig;
class Text;

/// What the result screen and the lose screen share: the title, the hero and the line that names the level.
class EndScreen : public Panel {
public:
    Ref<Object> titleObj;  ///< Appears a moment after the screen.
    Ref<Rig> titleAnim;
    Ref<Rig> torvikAnim;
    Ref<Text> levelText;
    Ref<Text> heartText;
    Ref<ProgressStrip> progress;

    static void Describe(Schema<EndScreen>& s);

    void UpdateHeart(int count);

protected:
    struct Entrance {
        const char* titleClip;
        float titleDelay;  ///< Seconds.
        const char* heroClip;
        const char* heroLoop;
        bool turnsOnlyInCampaign;  ///< Elsewhere the hero faces the way the animation has him.
    };

    /// Shows the screen with the hero dressed and turned as he is in the level, and stops play.
    void Enter(const Entrance& entrance);

private:
    void PlayTitleAnim();

    std::string titleClip_;
};

}  // namespace bw
