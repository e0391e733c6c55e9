// Mini-puzzles that give their result straight to the map.

#include "engine/render/world_text.h"
#include "support/teaser_fixture.h"

namespace bw {
namespace {

using Puzzles = TeaserFixture;

constexpr const char* kBomb = R"(
  - {name: Bomb, BoxCollider: {size: 1}, TouchBombHandler: {timer: 3, timerText: Timer}}
  - {use: text, name: Timer, at: [0, 2], size: [2, 0.8], WorldText: {}})";

// Its clock shows hundredths with a seconds mark, and the defusing is told in the game's own words.
TEST_F(Puzzles, AnUntouchedBombIsDefused) {
    Open("IQ", kBomb);
    const std::string reading = FindObject("Timer")->GetComponent<WorldText>()->text;
    ASSERT_EQ(reading.size(), 5u) << reading;
    EXPECT_EQ(reading[1], '.');
    EXPECT_EQ(reading.back(), 's');
    Play("wait 2.5");
    EXPECT_EQ(FindObject("Timer")->GetComponent<WorldText>()->text, "BOMB DEFUSED!");
    EXPECT_EQ(Results(), "W");
}

TEST_F(Puzzles, ATouchedBombGoesOff) {
    Open("IQ", kBomb);
    Play("tap Bomb\nwait 1.5");
    EXPECT_EQ(FindObject("Timer")->GetComponent<WorldText>()->text, "");
    EXPECT_EQ(Results(), "L");
}

}  // namespace
}  // namespace bw
