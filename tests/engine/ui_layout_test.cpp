/*
 * Checks where the interface layout puts objects, in screen pixels, world positions or local
 * interface units. The tests build a scene, then change the window, the camera, the children or a
 * size, and let a tick or a direct LayOut call place things again. The expected numbers follow
 * from a column of 1080 units that is at least 1920 high and is fitted into the window.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

class UiLayout : public WorldFixture {
protected:
    void Resize(int width, int height) {
        devices.display.size = {width, height};
        Tick();
    }
    // The object must exist and be findable by name, and value() throws if it has no screen point.
    static Vec2 PixelOf(const char* name) { return Ui::ScreenPoint(*FindObject(name)).value(); }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

TEST_F(UiLayout, ControlsStayInTheColumnAndDimmersCoverTheWindow) {
    Build(R"(
Canvas: {}
children:
  - {name: Shade, UiRect: {stretch: Screen}, Image: {blocksPresses: true}}
  - children:
      - {name: Corner, at: [-100, -100], UiRect: {anchor: TopRight, size: 160}, Button: {}}
      - {name: Bar, UiRect: {anchor: Bottom, pivot: Bottom, stretch: Width, size: 200, margins: [80, 0, 0, 20]}}
)");
    // At 1280x720 a unit is 720 / 1920 = 0.375 pixels, so the column is 405 wide and its right
    // edge is at 842.5. Corner, 100 units further in, comes to 805. Bar runs from its left margin
    // of 80 to 1080, so its middle is unit 580, or pixel 437.5 + 217.5 = 655. The first shape
    // comes back last to show that resizing leaves nothing behind.
    const struct {
        int width, height;
        Vec2 corner, bar;
    } kCases[] = {
        {540, 960, {490, 910}, {290, 60}},
        {540, 1200, {490, 1150}, {290, 60}},
        {1280, 720, {805, 682.5f}, {655, 45}},
        {540, 960, {490, 910}, {290, 60}},
    };
    for (const auto& shape : kCases) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
        Resize(shape.width, shape.height);
        EXPECT_THAT(PixelOf("Corner"), IsAt(shape.corner.x, shape.corner.y));
        EXPECT_THAT(PixelOf("Bar"), IsAt(shape.bar.x, shape.bar.y));
        EXPECT_TRUE(Ui::PressReaches(*FindObject("Corner")));
        // In the wide window this top left pixel lies outside the column, where Shade reaches
        // because it stretches over the screen.
        EXPECT_EQ(Ui::Pick({1, shape.height - 1}), FindObject("Shade"));
    }
}

TEST_F(UiLayout, MovedAndCopiedObjectsKeepTheirOffsetFromTheAnchor) {
    const Ref<Object> canvas = Build("{Canvas: {}, children: [{at: [0, -100], UiRect: {anchor: Top}}]}");
    canvas->Child(0)->SetLocalPosition(canvas->Child(0)->LocalPosition() + Vec2(30, 0));
    Copy(*canvas->Child(0), canvas);
    // The window is now 2400 units high with its top at 1200, so the offset of -100 gives 1100 for
    // the original and the copy.
    Resize(540, 1200);
    for (const Ref<Object>& child : canvas->Children()) EXPECT_THAT(child->LocalPosition(), IsAt(30, 1100));
}

TEST_F(UiLayout, AScreenCanvasIgnoresItsParentAndTheCameraWhileAWorldCanvasFollowsThem) {
    Build(R"(
at: [1, 0]
children:
  - {name: Eye, at: [-1, 0], Camera: {}}
  - {name: Hud, scale: 3, Canvas: {}, children: [{name: Fixed, at: [192, 0]}]}
  - {Canvas: {space: World}, children: [{name: Key, at: [192, 0], UiRect: {size: 100}, Button: {}}]}
)");
    Tick();
    // The scale of 3 and the parent's x of 1 must not touch Hud, where 192 units make 1 world
    // unit. The world canvas does add the parent's 1.
    EXPECT_THAT(FindObject("Fixed")->Position(), IsAt(1, 0));
    EXPECT_THAT(FindObject("Key")->Position(), IsAt(2, 0));

    FindObject("Eye")->SetPosition({2, 1});
    Tick();
    // Fixed stays 96 pixels right of the middle. Key, one world unit below the camera, comes to
    // 480 - 96 = 384.
    EXPECT_THAT(PixelOf("Fixed"), IsAt(366, 480));
    EXPECT_THAT(PixelOf("Key"), IsAt(270, 384));
    EXPECT_TRUE(Ui::PressReaches(*FindObject("Key")));
    const Ref<Canvas> hud = FindObject("Hud")->GetComponent<Canvas>();
    EXPECT_THAT(hud->LevelToPosition({2, 0}), IsAt(0, -1));
    EXPECT_THAT(hud->PositionToLevel({0, -1}), IsAt(2, 0));
}

TEST_F(UiLayout, AGridFillsRowsThatFitAndClosesGaps) {
    const Ref<Object> grid = Build(R"(
Canvas: {}
children:
  - UiRect: {size: [395, 260]}
    GridLayout: {cellSize: 125, spacing: 10, align: TopLeft}
    children: [{UiRect: {}, each: [{}, {}, {}, {}]}]
)")
                                 ->Child(0);
    // Three columns need 3 * 125 + 2 * 10 = 395, exactly the width, so the fourth child starts the
    // second row.
    EXPECT_THAT(grid->Child(2)->LocalPosition(), IsAt(135, 67.5f));
    EXPECT_THAT(grid->Child(3)->LocalPosition(), IsAt(-135, -67.5f));

    grid->Child(0)->SetActive(false);
    Tick();
    EXPECT_THAT(grid->Child(3)->LocalPosition(), IsAt(135, 67.5f));

    grid->GetComponent<UiRect>()->size.x = 260;
    // A width of 260 holds two columns, so the third visible child moves down a row.
    LayOut(*grid);
    EXPECT_THAT(grid->Child(3)->LocalPosition(), IsAt(-67.5f, -67.5f));
}

TEST_F(UiLayout, ARowSpacesChildrenByTheirOwnSizesAndKeepsTheirOffsets) {
    const Ref<Object> row = Build(R"(
Canvas: {}
children:
  - UiRect: {}
    RowLayout: {spacing: 20, padding: 5, fitContent: true}
    children: [{UiRect: {size: [100, 40]}}, {at: [0, 7], UiRect: {size: [200, 60], pivot: Left}}]
)")
                                ->Child(0);
    Tick(2);
    // The width is 5 + 100 + 20 + 200 + 5 and the height 60 + 2 * 5. The second child is placed by
    // its left edge, at -165 + 125 = -40.
    EXPECT_THAT(row->GetComponent<UiRect>()->Size(), IsAt(330, 70));
    EXPECT_THAT(row->Child(0)->LocalPosition(), IsAt(-110, 0));
    EXPECT_THAT(row->Child(1)->LocalPosition(), IsAt(-40, 7));
}

}  // namespace
}  // namespace bw
