// The script words that steer the outside world.

#include "driver/script.h"

namespace bw {
namespace {

const ScriptWord kNetwork("network", [](Playtest& playtest, Arguments& arguments) {
    playtest.devices.network.switchedOn = arguments.Choice({"off", "on"}) == 1;
});

const ScriptWord kAds("ads", [](Playtest& playtest, Arguments& arguments) {
    playtest.SetVideoEnding(static_cast<VideoEnding>(arguments.Choice(EnumNames<VideoEnding>())));
});

}  // namespace
}  // namespace bw
