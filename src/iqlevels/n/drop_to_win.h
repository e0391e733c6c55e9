#pragma once

#include "iqkit/teaser.h"

namespace bw {

/// Drop it on its target, and it glides home and wins. Any other drop leaves it lying. Without a host it
/// still glides, and says so in the log.
template <class Host>
class DropToWin : public DragItem {
public:
    Ref<Host> levelS;
    Ref<Object> DesP;

    static void Describe(Schema<DropToWin>& s) {
        s.Optional("levelS", &DropToWin::levelS);
        s.Required("DesP", &DropToWin::DesP);
    }

protected:
    bool IsOnTarget() const { return IsNear(*DesP, kReach); }
    void Arrive() {
        GlideTo(*DesP, kGlideSeconds);
        if (!levelS) return LogError("N13_item: levelS null");
        levelS->Win();
    }

    bool JudgesDrop() const override { return true; }
    void OnDrop() override {
        if (IsOnTarget()) Arrive();
    }

private:
    static constexpr float kReach = 0.5f;
    static constexpr float kGlideSeconds = 0.4f;
};

}  // namespace bw
