#pragma once

#include <string>

#include "iqkit/host/game_manager.h"

namespace bw {

class Rig;

/// Marks a person in a teaser: the stickman rig on the same object.
class StickmanController : public Component, public InstanceInterface {
public:
    static inline Ref<StickmanController> instance;

    void OnCreate() override { MakeInstance(); }
    void MakeInstance() override;
    Rig& skeletonAnimation() const;
};

/// Turns a level's start, win and loss into clips that the level names. The rig is that of `stickman`, or
/// else the one on its own object. By default the first loops and the others play once.
class RigWrapper : public Component {
public:
    Ref<StickmanController> stickman;
    std::string LV_Play = "idle";
    std::string LV_Win = "win";
    std::string LV_Lose = "lose";

    static void Describe(Schema<RigWrapper>& s);
    void OnLoad() override;

    virtual void Play() { Loop(LV_Play); }
    virtual void Win() { Once(LV_Win); }
    virtual void Lose() { Once(LV_Lose); }

protected:
    Rig& TheRig() const;
    void Loop(const std::string& clip) const;
    void Once(const std::string& clip) const;
    /// Plays one clip, and after that many seconds loops another.
    void OnceThenLoop(const std::string& first, float seconds, const std::string& then);

private:
    Sequence LoopLater(float seconds, std::string clip) const;
};

}  // namespace bw
