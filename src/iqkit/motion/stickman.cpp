/*
 * Plays a level's clips on a rig, found through a linked stickman or on the same object, and can
 * follow one clip with a looping one.
 */
#include "iqkit/motion/stickman.h"

#include "engine/animation/rig.h"

namespace bw {

BW_COMPONENT(StickmanController);

void StickmanController::MakeInstance() {
    // The first one created keeps the place while it lasts.
    if (!instance) instance = this;
}

Rig& StickmanController::skeletonAnimation() const {
    // The rig must be on this object, as the result is dereferenced unchecked.
    return *GetComponent<Rig>();
}

void RigWrapper::Describe(Schema<RigWrapper>& s) {
    s.Optional("stickman", &RigWrapper::stickman);
    s.Optional("LV_Play", &RigWrapper::LV_Play);
    s.Optional("LV_Win", &RigWrapper::LV_Win);
    s.Optional("LV_Lose", &RigWrapper::LV_Lose);
}

void RigWrapper::OnLoad() {
    TheRig().CheckClips({LV_Play, LV_Win, LV_Lose});
}

Rig& RigWrapper::TheRig() const {
    return stickman ? stickman->skeletonAnimation() : *GetComponent<Rig>();
}

void RigWrapper::Loop(const std::string& clip) const {
    TheRig().Loop(clip);
}

void RigWrapper::Once(const std::string& clip) const {
    TheRig().Play(clip);
}

void RigWrapper::OnceThenLoop(const std::string& first, float seconds, const std::string& then) {
    Once(first);
    StartSequence(LoopLater(seconds, then));
}

// `clip` is taken by value because the sequence outlives the call that started it, and a reference
// could dangle after the wait.
Sequence RigWrapper::LoopLater(float seconds, std::string clip) const {
    co_await Seconds(seconds);
    Loop(clip);
}

}  // namespace bw
