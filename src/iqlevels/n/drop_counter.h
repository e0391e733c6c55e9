#pragma once

#include "iqkit/host/level_host.h"

namespace bw {

/// A host that is won by a number of good drops.
class DropCounter : public LevelHost {
public:
    int count = 0;
    int countAns = 1;

    static void Describe(Schema<DropCounter>& s) {
        s.Inherit<LevelHost>();
        s.Required("countAns", &DropCounter::countAns).Min(1);
        s.Method("Get", &DropCounter::Get);
    }

    void Get() {
        if (++count == countAns) Win();
    }

protected:
    using LevelHost::LevelHost;
};

}  // namespace bw
