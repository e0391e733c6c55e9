/*
 * Checks how the script language, the pace argument and the level verifier turn down bad input.
 * Mistakes in a script or an argument are expected as UsageError, a line or a proof that does not
 * hold as CheckFailure, and a faulty level as ContentError. Complaint turns the exception into its
 * text, so that the tests can look for the words that lead a user to the mistake.
 */
#include "driver/commands.h"
#include "driver/levels.h"
#include "driver/verify.h"
#include "support/game_fixture.h"

namespace bw {
namespace {

using ::testing::HasSubstr;
using Tool = GameFixture;

/// What the call throws as an Error; empty when it throws nothing.
template <class Error, class Call>
std::string Complaint(Call call) {
    // Another type of exception is not caught here and fails the test, so a check covers the type
    // as well as the text.
    try {
        call();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

TEST_F(Tool, AFailingLineIsNamedAndNonsenseIsAUsageError) {
    for (const char* line :
         {"jump", "wait soon", "boot now", "tap", "type \"open", "level Moon:1", "finger 1 up", "clock noon",
          "wait -5", "wait nan", "hold 0,0 -3", "repeat -1 wait 1", "drag 0,0 1,1 over -1", "finger -1 up"}) {
        // The bad line comes second, after a line with a comment at its end, so the message must
        // count lines correctly to say 2.
        EXPECT_THAT(Complaint<UsageError>([&] { Play(fmt::format("boot # start\n{}", line)); }),
                    HasSubstr("script:2: "))
            << line;
    }
    // These lines are well formed but do not hold in the game, so they fail as checks and the
    // message quotes them.
    for (const char* line : {"tap Nothing", "tap 40,0", "expect shown ShopPanel", "expect hidden Home",
                             "until ShopPanel", "expect pref Coin 7", "expect log \"no such line\""}) {
        EXPECT_THAT(Complaint<CheckFailure>([&] { Play(line); }), HasSubstr(line));
    }
}

TEST(ToolArguments, APaceIsAPositiveNumberAListOrARange) {
    EXPECT_EQ(SelectPaces("1.5"), (std::vector<float>{1.5f}));
    EXPECT_EQ(SelectPaces("1.15,2.2"), (std::vector<float>{1.15f, 2.2f}));
    // Both ends count and the step is 0.1 unless given: 20 steps from 1 to 3 make 21 paces.
    EXPECT_EQ(SelectPaces("1-3").size(), 21u);
    // Compared exactly, so the last pace must not drift away from the end of the range.
    EXPECT_EQ(SelectPaces("1-3").back(), 3.f);
    // The number after the slash is the step, and a comma adds further paces to the range.
    EXPECT_EQ(SelectPaces("1-2/0.25,2.9"), (std::vector<float>{1, 1.25f, 1.5f, 1.75f, 2, 2.9f}));
    for (const char* pace : {"nan", "inf", "-1", "0", "3-1", "1-2/0", "1-", "a", "1-2-3", "1/2", ""})
        EXPECT_THROW(SelectPaces(pace), UsageError) << pace;
}

TEST_F(Tool, CountsInALevelAreBoundedWhereTheyAreWritten) {
    // Once, a heap of a hundred million coins was made one by one, for ever.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: coins, at: [0, 0], amount: 100000000}", "amount"},
        {"{use: coins, at: [0, 0], amount: 150}\n  - {use: coins, at: [0, 1], amount: 150}\n"
         "  - {use: coins, at: [0, 2], amount: 150}\n  - {use: coins, at: [1, 2], amount: 151}",
         "pieces of gold"},
        {"{use: water, at: [0, 0], DropCount: 5000}", "DropCount"},
    };
    for (const auto& [thing, complaint] : cases) {
        // The thing lands behind a list dash, so a case with several things brings the line breaks
        // and dashes for the rest. Its four heaps come to 601 pieces and are refused for their
        // sum, not for one amount.
        content.AddFile("levels/Gold/Level 1.yaml", fmt::format(R"(use: pinpull/gold_room
dynamic:
  - {{use: hero, at: [-1.7, -3.45]}}
  - {}
proof: {{win: [wait 1]}})",
                                                                thing));
        const std::string error = Complaint<ContentError>([&] {
            VerifyLevel(content, {GameMode::Gold, 1}, {}, 1);
        });
        EXPECT_THAT(error, HasSubstr("Level 1.yaml:")) << thing;
        EXPECT_THAT(error, HasSubstr(complaint)) << thing;
    }
    // A repeat count has its limit too, and the message quotes it.
    EXPECT_THAT(Complaint<UsageError>([&] { Play("boot\nrepeat 5000 wait 1"); }), HasSubstr("repeat 5000"));
}

TEST_F(Tool, AFolderIsNoScript) {
    const ToolContext context{content, {}};
    // The folder exists, as tests run in the project's root, so the refusal is not about a missing
    // path.
    EXPECT_THAT(Complaint<UsageError>([&] { RunCommand(context, {.script = "tests"}); }),
                HasSubstr("is not a script file"));
}

TEST_F(Tool, VerifyRefusesEveryKindOfFalseProof) {
    struct Case {
        const char* proof;
        const char* extra;
        const char* complaint;
    };
    // An empty complaint means that the proof must be accepted. The last two cases spoil the level
    // instead of the proof, with an event that wins without a tap and one that plays an unknown
    // state.
    const Case cases[] = {
        {"{win: [tap Right], lose: [tap Wrong]}", "", ""},
        {"{win: [tap Wrong, tap Right]}", "", "the win proof loses"},
        {"{win: [wait 1]}", "", "the win proof has no result"},
        {"{win: [tap Right], lose: [tap Right]}", "", "the lose proof wins"},
        {"{win: [tap Right]}", "Animator: {states: {idle: {events: {9: Host.Win}}}}", "left alone: it wins"},
        {"{win: [tap Right]}", "Animator: {states: {idle: {events: {1: Play(unknown)}}}}", "engine fault"},
    };
    for (const Case& test : cases) {
        // The same path is written again for each case, so the level in force is the current one.
        content.AddFile("levels/IQ/Level 1.yaml", fmt::format(R"(
use: teaser/iq
things:
  - {{name: Host, N12: {{canLose: true}}, {}}}
  - {{name: Right, at: [1, 0], BoxCollider: {{}}, N12_item: {{levelS: Host, right: true}}}}
  - {{name: Wrong, at: [-1, 0], BoxCollider: {{}}, N12_item: {{levelS: Host}}}}
proof: {})",
                                                              test.extra, test.proof));
        const std::string complaint = Complaint<CheckFailure>([&] {
            VerifyLevel(content, {GameMode::IQ, 1}, {}, 1);
        });
        EXPECT_THAT(complaint, HasSubstr(test.complaint)) << test.proof;
        // The empty string is part of any text, so the check above cannot fail for the good proof;
        // this one demands that a complaint appears exactly when one is expected.
        EXPECT_EQ(complaint.empty(), *test.complaint == 0) << complaint;
    }
}

}  // namespace
}  // namespace bw
