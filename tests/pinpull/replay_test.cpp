#include <algorithm>

#include "engine/physics/physics.h"
#include "pinpull/room_fixture.h"

namespace bw {
namespace {

/// Uses every pool.
constexpr const char* kLevel = R"(
walls: [[[-0.7, 3], [-0.7, -3.6]], [[0.7, 3], [0.7, -3.6]]]
dynamic:
  - {use: pin, name: pin, from: [-2.1, 0], to: [2.5, 0]}
  - {use: water, at: [-1.4, 1], DropCount: 15}
  - {use: lava, at: [-1.4, -3], DropCount: 15}
  - {use: coins, at: [0, 1], amount: 19}
  - {use: raw_gold, at: [0, 2], amount: 3}
  - {use: hero, at: [0, -3.45]}
  - {use: stones, at: [1.4, 0.6], amount: 3, weight: 4}
  - {use: frost_cloud, at: [1.4, 1.6], amount: 4}
  - {use: toxic_cloud, at: [1.4, 2.4], amount: 4}
  - {use: goblin, at: [1.4, -3.45]})";

/// Does other things to the same pools, and is left in the middle of them.
constexpr const char* kOtherLevel = R"(
use: pinpull/room
dynamic:
  - {use: water, at: [-1.4, 1], DropCount: 30, Runnel_Spawner: {GravityScale: -1, size: 1.3, LinearDrag: 3}}
  - {use: lava, at: [-1.4, 1.8], DropCount: 30, Runnel_Spawner: {size: 0.7}}
  - {use: coins, at: [1, 0.7], amount: 25}
  - {use: portal, each: [{name: a, at: [1, 0], other: b}, {name: b, at: [1, -2], other: a}]}
  - {use: stones, at: [1, 1.5], amount: 5, weight: 9}
  - {use: toxic_cloud, at: [0, 2], ToxicCloud: {gravity: 2, drag: 0}}
  - {use: frost_cloud, at: [-1, -2.4]}
  - {use: goblin, at: [-1, -3.45]})";

class ReplayTest : public RoomFixture {
protected:
    /// Every loose thing, in no particular order.
    static std::vector<std::string> Snapshot() {
        std::vector<std::string> lines;
        for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>()) {
            const Object& thing = body->Owner();
            lines.push_back(fmt::format(
                "{} at {},{} turned {} scale {} layer {} mass {} gravity {} drag {} fixed {}", thing.name,
                thing.Position().x, thing.Position().y, thing.Angle(), thing.Scale().x, thing.Layer(),
                body->Mass(), body->GravityScale(), body->Drag(), body->IsKinematic()));
        }
        std::ranges::sort(lines);
        return lines;
    }

    /// Plays an attempt with the same luck and the same move, and notes how things stand along the way.
    std::vector<std::vector<std::string>> Attempt() {
        // Six ticks are five physics steps, so every attempt begins at the same point between two steps.
        while (Time::TickCount() % 6 != 0) playtest.Tick();
        Random() = RandomStream(7);
        Retry();
        std::vector<std::vector<std::string>> course;
        for (const char* move : {"wait 0.02", "wait 0.1", "wait 1", "tap pin\n wait 0.7", "wait 0.7"}) {
            Play(move);
            course.push_back(Snapshot());
        }
        return course;
    }
};

TEST_F(ReplayTest, ALevelPlaysTheSameAfterARetryAndAfterAnotherLevel) {
    content.AddFile(LevelPath(GameMode::Block, 2), kOtherLevel);
    content.AddFile(LevelPath(GameMode::Block, 1), std::string("use: pinpull/room\n") + kLevel);
    content.AddFile(LevelPath(GameMode::Block, 3), "use: pinpull/room");
    Play("level Block:3");
    const auto first = Attempt();
    EXPECT_EQ(Attempt(), first) << "after a retry";
    for (const float seconds : {0.1f, 0.6f, 2.f}) {
        Play(fmt::format("level Block:2\n wait {}", seconds));
        EXPECT_EQ(Attempt(), first) << "after " << seconds << " s of another level";
    }
}

}  // namespace
}  // namespace bw
