#pragma once

#include "iqkit/input/fingers.h"

namespace bw {

/// Something with a box collider that a finger holds, from landing on it until it lifts, wherever that is.
class HeldItem : public Component {
public:
    Event<> onHold, onLift;  ///< The level's own flourishes.

    static void Describe(Schema<HeldItem>& s);

    void Start() override;
    void Update() override;
    bool IsHeld() const { return finger_.IsHeld(); }

protected:
    /// Only while the play gate is open.
    virtual void OnHold() = 0;
    /// Also while it is closed.
    virtual void OnLift() {}

private:
    Rect area_;
    FingerHold finger_;
};

}  // namespace bw
