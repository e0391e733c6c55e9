#pragma once

#include "iqkit/host/level_host.h"
#include "iqkit/motion/stickman.h"

namespace bw {

/// A person whose start, win and lose clips all loop.
class N27_StickmanAnim : public RigWrapper {
public:
    void Win() override { Loop(LV_Win); }
    void Lose() override { Loop(LV_Lose); }
};

/// A host with a person who reacts to the result. Other series' items use it too.
class N27 : public LevelHost {
public:
    Ref<N27_StickmanAnim> stickman;
    Ref<Object> sPos;  ///< Where he starts; empty for where he stands.

    N27() : LevelHost({.startWait = 0, .winWait = 1.5f}) {}
    static void Describe(Schema<N27>& s);

private:
    void OnOpen() override;
    void OnWin() override { stickman->Win(); }
    void OnLose() override { stickman->Lose(); }
};

}  // namespace bw
