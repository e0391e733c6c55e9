#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/engine.h"
#include "engine/gameplay.h"
#include "engine/scene/world.h"
#include "platform/folders.h"

namespace bw {

/// A bare world on simulated devices, for tests of components. A test fails if it leaves an engine fault
/// behind that it has not announced in `expectedFaults`. Tests run in the project's root.
class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() { AttachDevices(world, devices.View()); }
    void TearDown() override { EXPECT_EQ(world.FaultCount(), expectedFaults) << world.LastFault(); }

    /// Builds an object tree from YAML.
    Ref<Object> Build(const std::string& yaml) {
        const std::string path = fmt::format("test{}.yaml", ++builds_);
        content.AddFile(path, yaml);
        return Instantiate(path);
    }

    /// The message with which the YAML is refused; empty when it loads.
    std::string LoadError(const std::string& yaml) {
        try {
            Build(yaml);
        } catch (const ContentError& error) {
            return error.what();
        }
        return {};
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) world.Tick();
    }
    void RunFor(float seconds) { Tick(static_cast<int>(std::lround(seconds * Time::kTicksPerSecond))); }

    std::vector<std::string> log;
    int expectedFaults = 0;
    platform::SimulatedDevices devices;
    Content content{platform::ContentFolders()};
    World world{content, 1, [this](LogLevel, std::string_view line) { log.emplace_back(line); }};

private:
    int builds_ = 0;
};

}  // namespace bw
