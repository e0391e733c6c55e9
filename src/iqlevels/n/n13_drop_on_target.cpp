#include "iqlevels/n/drop_to_win.h"

namespace bw {

/// Find the thing that fits, and drop it in its place.
class N13 : public LevelHost {};
BW_COMPONENT(N13);

class N13_item : public DropToWin<N13> {};
BW_COMPONENT(N13_item);

}  // namespace bw
