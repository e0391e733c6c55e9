#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/script.h"
#include "engine/content/content.h"
#include "engine/gameplay.h"
#include "platform/folders.h"

namespace bw {

/// The whole game on a simulated phone with an empty save, not yet started. An engine fault or a script line
/// that fails ends the test. `content.AddFile` puts a fixture level in place of a shipped one.
class GameFixture : public ::testing::Test {
protected:
    /// Plays script lines (docs/tools.md).
    void Play(std::string_view script) { RunScript(playtest, ParseScript(script, "script")); }

    Content content{platform::ContentFolders()};
    Playtest playtest{content};
};

}  // namespace bw
