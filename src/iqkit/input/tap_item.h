#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Something to tap, with a collider. A class says what a tap does in `OnTap`.
class TapItem : public Component {
public:
    Event<> onTap;  ///< The level's own flourish, after an accepted tap.

    static void Describe(Schema<TapItem>& s);
    void OnPointerPress(const Pointer& pointer) override;

protected:
    enum class Ripple { Shown, None };
    explicit TapItem(Ripple ripple = Ripple::Shown) : ripple_(ripple) {}

    /// By default, while the play gate is open.
    virtual bool AcceptsPress() const;
    virtual void OnTap() = 0;

private:
    Ripple ripple_;
};

}  // namespace bw
