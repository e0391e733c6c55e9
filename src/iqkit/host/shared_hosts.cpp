#include "iqkit/host/shared_hosts.h"

namespace bw {

BW_COMPONENT(N12);
BW_COMPONENT(Dae);

void N12::Describe(Schema<N12>& s) {
    s.Inherit<LevelHost>();
    s.Optional("timeWaitEndAdditional", &N12::timeWaitEndAdditional).Min(0);
    s.Optional("canLose", &N12::canLose);
}

void N12::Lose() {
    if (canLose) LevelHost::Lose();
}

}  // namespace bw
