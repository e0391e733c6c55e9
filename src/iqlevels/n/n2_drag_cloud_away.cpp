#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Wins when it is let go clear of its mark.
class N2_Cloud : public DragItem {
public:
    Ref<N12> levelS;

    static void Describe(Schema<N2_Cloud>& s) {
        s.Optional("levelS", &N2_Cloud::levelS);
        s.Optional("DP", &N2_Cloud::home);
    }

private:
    void OnDrop() override {
        constexpr float kClear = 0.7f;
        if (!home) return LogWarning("N2_Cloud: Null DP");
        if (DistanceTo(*home) <= kClear) return;
        if (!levelS) return LogWarning("N2_Cloud: Null LevelS");
        levelS->Win();
    }
};
BW_COMPONENT(N2_Cloud);

}  // namespace bw
