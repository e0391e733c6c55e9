/*
 * Registers the water and magma drop pools as components.
 */
#include "pinpull/pools/liquid_spawners.h"

namespace bw {

BW_COMPONENT(WaterSpawner);
BW_COMPONENT(MagmaSpawner);

}  // namespace bw
