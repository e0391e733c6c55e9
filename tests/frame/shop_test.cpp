/*
 * Plays through the skin shop: trying on, buying, having too little money and starting from a bad
 * saved choice. Coins and the chosen skin are put into the prefs, and the outcome is read from
 * prefs, labels and the skin of the hero drawn on a screen.
 */
#include "driver/target.h"
#include "engine/animation/rig.h"
#include "engine/device/prefs.h"
#include "support/frame_fixture.h"

namespace bw {
namespace {

class ShopTest : public FrameFixture {
protected:
    void OpenShop() { Play("boot\n until Home\n tap Home/Shop\n until ShopPanel"); }
    // Works for any shown screen that has a child named Hero with a Rig, so the shop and the home
    // screen can be compared.
    static std::string SkinOn(const std::string& screen) {
        return FindShown(screen + "/Hero")->GetComponent<Rig>()->skin;
    }
};

TEST_F(ShopTest, TryingASkinOnChangesNothingAndBuyingItTwicePaysOnce) {
    Play("pref int Coin 1000");
    OpenShop();
    Play("tap ShopPanel/Skin2");
    EXPECT_EQ(SkinOn("ShopPanel"), "2");
    EXPECT_THAT(TextOf("BuySelected/Label"), testing::EndsWith("400"));
    Play("tap ShopPanel/Close");
    OpenShop();
    EXPECT_EQ(SkinOn("ShopPanel"), "0");
    EXPECT_THAT(TextOf("ShopPanel/Total"), testing::EndsWith("1/8"));

    Play("tap ShopPanel/Skin2");
    // The point is taken before the first tap, and both taps go straight to the input without a
    // script step between them. Paying twice at a price of 400 would leave 200 of the 1000 coins
    // instead of 600.
    const Vec2 buy = PressPoint(*FindShown("BuySelected"));
    for (int tap = 0; tap < 2; ++tap) playtest.devices.input.Tap(buy.x, buy.y);
    Play("wait 1\n expect pref Coin 600\n expect text ShopPanel/CoinPanel 600");
    EXPECT_THAT(TextOf("ShopPanel/Total"), testing::EndsWith("2/8"));
    EXPECT_EQ(SkinOn("Home"), "2");
}

TEST_F(ShopTest, TooFewCoinsCloseTheShopAndBuyNothing) {
    // One coin below the price of 400, the closest amount that must still be refused.
    Play("pref int Coin 399");
    OpenShop();
    Play("tap ShopPanel/Skin2\n tap ShopPanel/BuySelected\n until hidden ShopPanel");
    Play("expect pref Coin 399");
    // The coins alone would not show a skin given away, so neither the choice nor the unlocking
    // may have been written.
    EXPECT_FALSE(Prefs::HasKey("Skin0"));
    EXPECT_FALSE(Prefs::HasKey("Lock_0_2"));
}

TEST_F(ShopTest, ASavedSkinThatDoesNotExistCountsAsTheFirst) {
    // There are eight skins, numbered 0 to 7, so these are the nearest values outside either end.
    for (const int saved : {-1, 8}) {
        Play(fmt::format("pref int Skin0 {}\n restart", saved));
        OpenShop();
        EXPECT_EQ(SkinOn("ShopPanel"), "0");
        EXPECT_FALSE(FindShown("BuySelected"));
    }
}

}  // namespace
}  // namespace bw
