/*
 * Registers the draggable leaf and defines the fish beneath, whose tap wins through the host;
 * without a host the tap only logs a warning.
 */
#include "iqlevels/n/n1_uncover.h"

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/tap_item.h"

namespace bw {

BW_COMPONENT(N1_Leaf);

/// Uncover it and tap it.
class N1_fish : public TapItem {
public:
    Ref<Dae> levels;

    static void Describe(Schema<N1_fish>& s) {
        s.Inherit<TapItem>();
        s.Optional("levels", &N1_fish::levels);
    }

private:
    void OnTap() override {
        if (!levels) return LogWarning("N1_fish: level script null");
        levels->Win();
    }
};
BW_COMPONENT(N1_fish);

}  // namespace bw
