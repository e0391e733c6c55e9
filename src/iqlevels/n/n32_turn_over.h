#pragma once

#include "iqkit/host/level_host.h"

namespace bw {

/// The player turns something upside down; the item that is turned tells this host.
class N32 : public LevelHost {
public:
    N32() : LevelHost({.startWait = 0}) {}
};

}  // namespace bw
