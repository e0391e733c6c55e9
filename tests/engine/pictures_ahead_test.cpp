#include "engine/render/pictures_ahead.h"

#include <fmt/ranges.h>

#include "engine/animation/rig.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/atlas.h"
#include "engine/render/gpu/rasters.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/render_fixture.h"

namespace bw {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

class PicturesAheadTest : public RenderFixture {
protected:
    PicturesAheadTest() {
        // The top left quarter is green and the rest red, so two samples tell whether the picture
        // is there and the right way round.
        content.AddFile("art/flag.svg", R"(<svg width="100" height="100">
            <rect width="100" height="100" fill="#f00"/><rect width="50" height="50" fill="#0f0"/></svg>)");
        Build("Camera: {}");
    }
};

TEST_F(PicturesAheadTest, WhatAHiddenPartWillShowIsMadeBeforeTheFrameThatShowsIt) {
    // As a level is loaded out of sight: one picture at the top, one beneath an inactive child, which stays
    // out of it, and a backdrop that is about to change.
    const Ref<Object> level = Build(R"(
        active: false
        SpriteRenderer: {sprite: flag, size: 4}
        children: [{name: Later, active: false, SpriteRenderer: {sprite: flag, size: 1}}])");
    const Ref<SpriteRenderer> backdrop =
        Build("SpriteRenderer: {sprite: none, drawMode: Cover, sortingOrder: -10}")
            ->GetComponent<SpriteRenderer>();
    MakePicturesAhead(level);
    // The second argument is the picture that the backdrop will get later, since its own is still
    // none.
    MakePicturesAhead(backdrop, Sprite::Load("flag"));

    Capture();
    EXPECT_EQ(renderer.Stats().rasterised, 0) << "a look ahead makes nothing on the frame";
    EXPECT_FALSE(backdrop->sprite) << "the backdrop keeps its picture until the game changes it";
    renderer.FinishPicturesAhead();

    level->SetActive(true);
    backdrop->sprite = Sprite::Load("flag");
    const Picture shown = Capture();
    // One for the level's own picture and one for the backdrop. Later is still inactive under its
    // shown parent.
    EXPECT_EQ(renderer.Stats().rasterised, 2);
    EXPECT_EQ(renderer.Stats().madeAhead, 2);
    // At size 4 the flag reaches from -2 to 2, so these points are the centres of its top left and
    // bottom right quarters.
    EXPECT_THAT(ColorAt(shown, {-1, 1}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(shown, {1, -1}), LooksLike(kRed));

    // Its picture at another size stands in until its own is made.
    level->Find("Later")->SetActive(true);
    Capture();
    EXPECT_EQ(renderer.Stats().madeAhead, 0) << "what was inactive was not looked at";
    EXPECT_EQ(renderer.Stats().standIns, 1);
}

TEST_F(PicturesAheadTest, WhatOnlyACameraThatIsSwitchedOffSeesIsMadeAheadThroughIt) {
    // As the liquid's camera, which comes on with the first drop.
    Camera::Main()->cullingMask = LayerMask::Only(0);
    // The main camera is limited to layer 0, so this one alone can see the drop. The size to make
    // must therefore come from a camera that is not drawing yet.
    const Ref<Camera> liquid =
        Build("Camera: {depth: 1, cullingMask: [UI], backgroundColor: '#00000000', enabled: false}")
            ->GetComponent<Camera>();
    const Ref<Object> drop = Build("{active: false, layer: UI, SpriteRenderer: {sprite: flag, size: 2}}");
    MakePicturesAhead(drop);
    Capture();
    renderer.FinishPicturesAhead();

    liquid->SetEnabled(true);
    drop->SetActive(true);
    Capture();
    // Were the disabled camera passed over when looking ahead, the drop would have to be made in
    // this very frame.
    EXPECT_EQ(renderer.Stats().madeAhead, 1);
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0) << fmt::format("{}", renderer.Stats().madeNowNames);
}

TEST_F(PicturesAheadTest, AZoomShowsTheNearestSizeMadeWhileItsOwnIsMadeAhead) {
    const Ref<SpriteRenderer> flag =
        Build("SpriteRenderer: {sprite: flag, size: 2}")->GetComponent<SpriteRenderer>();
    Capture();
    // With no other size to borrow, the first picture has to be made within the frame.
    ASSERT_EQ(renderer.Stats().picturesMadeNow, 1);

    for (const float size : {2.9f, 4.1f}) {
        flag->size = {size, size};
        const Picture zoomed = Capture();
        EXPECT_EQ(renderer.Stats().picturesMadeNow, 0) << size;
        EXPECT_EQ(renderer.Stats().standIns, 1) << size;
        EXPECT_THAT(ColorAt(zoomed, {-size / 4, size / 4}), LooksLike(kGreen)) << size;
        EXPECT_THAT(ColorAt(zoomed, {size / 4, -size / 4}), LooksLike(kRed)) << size;

        renderer.FinishPicturesAhead();
        Capture();
        EXPECT_EQ(renderer.Stats().madeAhead, 1) << size << ": its own size, once made";
        EXPECT_EQ(renderer.Stats().standIns, 0) << size;
    }
}

TEST_F(PicturesAheadTest, AHiddenPartOfAnInterfaceIsMadeAtTheSizeThatItsCanvasShowsItWhereverTheCameraIs) {
    // Zoomed in, as on the hero at a win, while the screen's canvas keeps to the window.
    Camera::Main()->orthographicSize = 1.25f;
    const Ref<Object> canvas = Build(R"(
        Canvas: {}
        children:
          - name: Panel
            active: false
            children:
              - {name: Badge, UiRect: {size: 200}, Image: {sprite: flag}}
              - {name: Icon, UiRect: {size: 800}, Image: {}})");
    const Ref<Object> panel = canvas->Find("Panel");
    const Ref<Image> icon = panel->Find("Icon")->GetComponent<Image>();
    MakePicturesAhead(panel);
    // Icon has no sprite yet, so going through the panel finds only Badge's picture. This call
    // supplies the other.
    MakePicturesAhead(icon, Sprite::Load("flag"));

    Capture();
    EXPECT_FALSE(icon->sprite);
    renderer.FinishPicturesAhead();

    icon->sprite = Sprite::Load("flag");
    panel->SetActive(true);
    Capture();
    EXPECT_EQ(renderer.Stats().madeAhead, 2);
    // A size worked out from the zoomed camera would not fit what the canvas shows, and the
    // pictures would be made again here.
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0) << fmt::format("{}", renderer.Stats().madeNowNames);
}

TEST_F(PicturesAheadTest, ARigIsMadeAheadWithEveryPictureThatItsClipsCanPutOnIt) {
    for (const char* name : {"hand", "fist", "rope"})
        content.AddFile(fmt::format("art/doll/{}.svg", name),
                        R"(<svg width="40" height="20"><rect width="40" height="20" fill="#f00"/></svg>)");
    content.AddFile("rigs/doll.yaml", R"(
folder: doll
bones:
  hand: {sprite: hand}
  rope: {at: [0, -0.5], sprite: rope, active: false}
clips:
  captive: {rope.active: true, hand.sprite: fist}
)");
    // A captive in a level loaded out of sight, who is tied up and clenches her fist once she is shown.
    const Ref<Object> level = Build("{active: false, children: [{Rig: {rig: doll, clip: captive}}]}");
    MakePicturesAhead(level);
    Capture();
    renderer.FinishPicturesAhead();

    level->SetActive(true);
    Capture();
    // These are rope and fist. The hand's own picture is replaced by the clip and does not show.
    EXPECT_EQ(renderer.Stats().madeAhead, 2);
    EXPECT_EQ(renderer.Stats().picturesMadeNow, 0) << fmt::format("{}", renderer.Stats().madeNowNames);
}

TEST_F(PicturesAheadTest, APictureThatCannotBeMadeAheadIsMadeAsItShowsAndLoggedOnce) {
    // This function stands for the early work and fails for every picture, so whatever the atlas
    // returns below was made another way.
    Atlas atlas([](const std::string&) -> Bitmap { throw Fault("out of memory"); });
    const Sprite flag = Sprite::Load("flag");
    const Vec2 screen(kWidth, kHeight);
    for (float scale : {1.f, 2.f}) {
        // While this is set, a request only announces the picture. It must be cleared before the
        // second request, which wants the picture itself.
        atlas.foreseeing = true;
        SpriteRaster(atlas, flag, scale, screen);
        atlas.foreseeing = false;
        atlas.ahead.Finish();
        // The failed attempt must not leave the sprite blank: the region has a texture and is at
        // least 100 pixels wide at scale 1 and 200 at scale 2.
        const Region& region = SpriteRaster(atlas, flag, scale, screen);
        EXPECT_TRUE(region.texture);
        EXPECT_GE(region.size.x, 100 * scale);
    }
    EXPECT_EQ(atlas.ahead.TakenCount(), 0);
    // Both scales fail, yet the sprite is reported a single time, so a picture that keeps failing
    // cannot flood the log.
    EXPECT_EQ(std::ranges::count_if(log,
                                    [](const std::string& line) {
                                        return line.find("flag could not be made ahead") != std::string::npos;
                                    }),
              1)
        << fmt::format("{}", fmt::join(log, "\n"));
}

}  // namespace
}  // namespace bw
