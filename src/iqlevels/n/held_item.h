#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Something with a box collider that is pressed by a finger landing on it and let go by a finger lifting on
/// it, whichever fingers those are. A finger that slides off and lifts elsewhere leaves it pressed.
class HeldItem : public Component {
public:
    Event<> onHold, onLift;  ///< The level's own flourishes.

    static void Describe(Schema<HeldItem>& s);

    void Start() override;
    void Update() override;
    bool IsHeld() const { return isHeld_; }

protected:
    // Both only while the play gate is open. While `OnLift` runs it still counts as held.
    virtual void OnHold() = 0;
    virtual void OnLift() {}

private:
    Rect area_;
    bool isHeld_ = false;
};

}  // namespace bw
