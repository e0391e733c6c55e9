#pragma once

#include <span>

#include "engine/content/prefab.h"
#include "frame/flow/game_controller.h"
#include "pinpull/interfaces.h"
#include "support/game_fixture.h"

namespace bw {

/// Stands in for the hero, and counts what the map asks of him.
class DummyHero : public LevelActor, public IHero {
public:
    int joys = 0;
    int walks = 0;

    void Start() override { CurrentMap()->torvik = this; }
    void Joy() override { ++joys; }
    void FollowPoint() override { ++walks; }
};

/// The whole game, playing a room that the test writes.
class RoomFixture : public GameFixture {
protected:
    /// `body` is a level file without its `use` line.
    void Open(const std::string& body) {
        content.AddFile(LevelPath(GameMode::Block, 1), "use: pinpull/room\n" + body);
        Play("level Block:1");
    }
    void Retry() { Flow().SetUp(1, GameMode::Block); }

    /// Each room `body` fails to load with a message that holds its `message`.
    void ExpectRefusedAtLoad(std::span<const std::pair<std::string, const char*>> cases) {
        int count = 0;
        for (const auto& [body, message] : cases) {
            const std::string path = fmt::format("refused{}.yaml", ++count);
            content.AddFile(path, "use: pinpull/room\n" + body);
            EXPECT_THAT([&] { InstantiateHidden(path); },
                        testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
                << body;
        }
    }

    static GameController& Flow() { return *GameController::Instance; }
    /// A thing of the current attempt.
    static Object& Thing(std::string_view name) { return *CurrentMap()->dynamicContent->Find(name); }
    template <class T>
    static T& Part(std::string_view name) {
        return *Thing(name).GetComponent<T>();
    }
    /// "W" for each win so far and "L" for each loss.
    static std::string Results() {
        std::string results;
        for (const AttemptResult& result : Flow().results) results += result.won ? 'W' : 'L';
        return results;
    }
};

}  // namespace bw
