/*
 * Exercises the coin wallet, its on-screen counters and the burst of flying coins on one small
 * screen that the fixture builds. A change goes through CoinManager, which saves the balance and
 * passes the number to the counters, so the tests compare the saved value with the counter text.
 * The burst runs over time, so its test advances the clock and counts the icons in flight.
 */
#include <limits>

#include "engine/ui/text.h"
#include "frame/economy/coin_manager.h"
#include "frame/economy/reward_effect.h"
#include "frame/save/pref_info.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

class CoinsTest : public WorldFixture {
protected:
    // The balance is saved before the screen exists, so the counters start out at 40.
    CoinsTest() {
        PrefInfo::SetCoin(40);
        screen = Build(R"(
Canvas: {}
children:
  - {name: Wallet, CoinManager: {}}
  - {use: frame/parts/coin_counter, name: A, CoinPanel: {persistant: false}}
  - {use: frame/parts/coin_counter, name: B}
  - {use: frame/parts/coin_counter, name: C, CoinPanel: {persistant: false}}
  - name: Burst
    RewardEffect: {holderCoin: Flying, prefabCoin: Coin, targets: [Target], sprites: [ui/icon_coin]}
    children:
      - {name: Flying}
      - {use: ui/picture, name: Coin, sprite: ui/icon_coin, size: 84, active: false}
      - {name: Target, at: [300, 600]}
  - {name: From, at: [-200, -300]}
)");
        Tick();
    }

    Object& Child(const std::string& name) const { return *screen->Find(name); }
    CoinPanel& Counter(const std::string& name) const { return *Child(name).GetComponent<CoinPanel>(); }
    // Counts the visible icons, while ChildCount also includes those that wait hidden for reuse.
    int IconsShown() const {
        int shown = 0;
        for (int i = 0; i < Child("Burst/Flying").ChildCount(); ++i)
            shown += Child("Burst/Flying").Child(i)->IsShown() ? 1 : 0;
        return shown;
    }

    Ref<Object> screen;
};

TEST_F(CoinsTest, TheWalletShowsAndHidesOnlyCountersThatAreNotPersistent) {
    CoinManager& wallet = *CoinManager::Instance;
    EXPECT_EQ(Counter("C").coinText->text, "40");
    // Counters are numbered from 0, so 2 means C. B does not turn persistant off and therefore
    // stays visible through both Show and Hide.
    wallet.Show(2);
    EXPECT_FALSE(Child("A").IsShown());
    EXPECT_TRUE(Child("B").IsShown());
    EXPECT_TRUE(Child("C").IsShown());
    wallet.Hide(CoinManager::kAll);
    EXPECT_FALSE(Child("C").IsShown());
    EXPECT_TRUE(Child("B").IsShown());
    wallet.Show(CoinManager::kAll);
    EXPECT_TRUE(Child("A").IsShown());

    // A counter that is hidden takes the new number without its symbol popping.
    Child("A").SetActive(false);
    wallet.AddCoin(-15);
    EXPECT_EQ(PrefInfo::GetCoin(), 25);
    Tick();
    EXPECT_EQ(Counter("A").coinText->text, "25");
    EXPECT_EQ(Counter("A").coinTransform->LocalScale().x, 1);
    // The visible counter's symbol has grown one tick after the change and must be back at exactly
    // 1 six ticks later.
    EXPECT_GT(Counter("C").coinTransform->LocalScale().x, 1);
    Tick(6);
    EXPECT_EQ(Counter("C").coinTransform->LocalScale().x, 1);
}

// A balance near the int limit (a damaged or hand-edited save) stops there instead of turning round to the
// other sign.
TEST_F(CoinsTest, ABalanceStopsAtTheLimitsInsteadOfTurningRound) {
    using Limits = std::numeric_limits<int>;
    // The first sum would pass the upper limit by 20 and the second the lower one by 1195, so both
    // stop at the limit. The third stays in range and must come out exact, which shows that a
    // balance at the limit can still be spent.
    const struct {
        int balance, amount, expected;
    } kCases[] = {
        {Limits::max() - 10, 30, Limits::max()},
        {Limits::min() + 5, -1200, Limits::min()},
        {Limits::max(), -1200, Limits::max() - 1200},
    };
    CoinManager& wallet = *CoinManager::Instance;
    for (const auto& test : kCases) {
        wallet.UpdateCoin(test.balance);
        wallet.AddCoin(test.amount);
        EXPECT_EQ(PrefInfo::GetCoin(), test.expected) << test.balance << " + " << test.amount;
        wallet.UpdateGem(test.balance);
        wallet.AddGem(test.amount);
        EXPECT_EQ(PrefInfo::GetGem(), test.expected) << test.balance << " + " << test.amount;
    }
    // The counter still shows the last case, so the text follows the stopped balance too.
    EXPECT_EQ(Counter("B").coinText->text, std::to_string(Limits::max() - 1200));
}

TEST_F(CoinsTest, AFlyInIgnoresAnotherWhileItReleasesAndGivesWayOnceItHas) {
    RewardEffect& burst = *RewardEffect::Instance;
    const Ref<Object> from = screen->Find("From");
    burst.SetUp(15, from, true);
    // This call comes while the first burst is still releasing its coins and must change nothing.
    burst.SetUp(40, from, false);
    RunFor(0.15f);
    EXPECT_GT(IconsShown(), 3);
    EXPECT_LT(IconsShown(), 15);
    // Each wait ends on a tick, so the release takes a little longer than its 0.3 s.
    RunFor(0.4f);
    // Fifteen icons rather than 40 or 55 prove that the second call was ignored.
    EXPECT_EQ(Child("Burst/Flying").ChildCount(), 15);
    EXPECT_GT(IconsShown(), 10);
    EXPECT_THAT(log, testing::Contains(testing::StartsWith("COIN: ")));

    // Released, it gives way at once: the coins still in flight go.
    burst.SetUp(2, from, false);
    // The 15 old icons vanish in the same call, and at most the first of the new two may already
    // show.
    EXPECT_LE(IconsShown(), 1);
    RunFor(3);
    EXPECT_EQ(IconsShown(), 0);
    // The later burst reused icons that were already there, so their number has not grown.
    EXPECT_EQ(Child("Burst/Flying").ChildCount(), 15);
}

}  // namespace
}  // namespace bw
