/*
 * Checks how the atlas bounds its texture memory while pictures are added under numeric keys,
 * frame after frame. Looking a picture up counts as using it, and pictures left unused may be
 * dropped to make room.
 */
#include "engine/render/gpu/atlas.h"

#include "support/render_fixture.h"

namespace bw {
namespace {

using AtlasTest = RenderFixture;

TEST_F(AtlasTest, StaysWithinItsBudgetAndKeepsWhatIsInUse) {
    const Bitmap shared(600, 600), large(1024, 1024);
    constexpr uint64_t kBackground = 0;
    Atlas atlas;
    atlas.Add(kBackground, large);
    for (uint64_t level = 1; level <= 50; ++level) {
        atlas.BeginFrame();
        ASSERT_LE(atlas.Bytes(), Atlas::kBudgetBytes);
        // This lookup in every frame is what keeps the background, which is added just once.
        ASSERT_TRUE(atlas.Find(kBackground));
        // The even and odd keys never meet each other or the background's 0. Key 2 is from the
        // first level, long out of use, and 100 is from the last.
        atlas.Add(2 * level, shared);
        if (level % 2 == 0) atlas.Add(2 * level + 1, large);
    }
    EXPECT_FALSE(atlas.Find(2));
    EXPECT_TRUE(atlas.Find(100));
}

TEST_F(AtlasTest, WhatIsStillInUseFollowsOntoANewPage) {
    Atlas atlas;
    const GlTexture* first = atlas.Add(0, Bitmap(40, 30)).texture;
    const GlTexture* newest = first;
    // No frame begins in between, so picture 0 still counts as in use when a new page is made, and
    // has to move along to it.
    for (uint64_t key = 1; newest == first; ++key) newest = atlas.Add(key, Bitmap(600, 600)).texture;
    EXPECT_EQ(atlas.Find(0)->texture, newest);
}

TEST_F(AtlasTest, APageThatGoesIsFilledAfreshRatherThanMadeAgain) {
    Atlas atlas;
    // Some twenty pages' worth, one picture a frame.
    for (uint64_t key = 0; key < 200; ++key) {
        atlas.BeginFrame();
        atlas.Add(key, Bitmap(600, 600));
    }
    EXPECT_LE(atlas.PagesMade(), 5);
    EXPECT_TRUE(atlas.Find(199));
    EXPECT_FALSE(atlas.Find(0));
}

}  // namespace
}  // namespace bw
