#pragma once

#include <algorithm>

#include "driver/temp_folder.h"
#include "services/ads/master_ads_controller.h"
#include "services/master_control.h"
#include "services/support/data_files.h"
#include "support/world_fixture.h"

namespace bw {

/// The service hub without the rest of the game, on an empty data folder.
class HubFixture : public WorldFixture {
protected:
    HubFixture() { devices.host.dataFolder = folder.Path(); }

    /// `settings` is the user's copy of them; `overrides` changes the prefab.
    void StartHub(const std::string& settings = "", const std::string& overrides = "") {
        WriteDataFile("services.yaml", settings);
        Build("use: services/hub\n" + overrides);
        hub = MasterControl::Instance;
        Tick(5);
    }

    void RequestVideo() {
        hub->ShowRewardedAd([this](bool rewarded) { answers.push_back(rewarded); });
    }

    /// How many log lines hold the text.
    int Logged(std::string_view text) const {
        return std::ranges::count_if(log,
                                     [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    void RunUntilLogged(std::string_view text, float seconds = 30) {
        for (int i = 0; i < seconds * Time::kTicksPerSecond && !Logged(text); ++i) Tick();
        EXPECT_TRUE(Logged(text)) << "never logged: " << text;
    }

    static std::string DataFile(const char* name) { return ReadDataFile(name, 1 << 20).value_or(""); }

    TempFolder folder;
    Ref<MasterControl> hub;
    std::vector<bool> answers;
};

}  // namespace bw
