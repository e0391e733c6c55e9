#pragma once

#include "platform/audio_device.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/host.h"
#include "platform/input_source.h"
#include "platform/network.h"
#include "platform/store.h"

namespace bw::platform {

/// Everything outside the game that it can sense or act on. The devices outlive the game that runs on them.
struct Devices {
    Clock& clock;
    Store& store;
    InputSource& input;
    Display& display;
    Host& host;
    AudioDevice& audio;
    Network& network;
};

/// A phone that scripts and tests steer.
struct SimulatedDevices {
    Devices View() { return {clock, store, input, display, host, audio, network}; }

    SimulatedClock clock;
    Store store;
    SimulatedInput input;
    SimulatedDisplay display;
    SimulatedHost host;
    SilentAudio audio;
    SimulatedNetwork network;
};

}  // namespace bw::platform
