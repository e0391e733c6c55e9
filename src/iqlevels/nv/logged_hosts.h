#pragma once

#include "iqkit/host/level_host.h"

namespace bw {

/// A controller that writes its results to the log.
class LoggedHost : public LevelHost {
protected:
    using LevelHost::LevelHost;

    void OnWin() override { Log("Win"); }
    void OnLose() override { Log("Lose"); }
};

/// A controller whose level cannot be lost: the player tries until it works.
class PatientHost : public LoggedHost {
public:
    void Lose() final {}

protected:
    using LoggedHost::LoggedHost;
};

}  // namespace bw
