/*
 * Renders small interface scenes and compares the colours of single points in the captured
 * picture, given in world units from the middle of the view.
 */
#include "support/render_fixture.h"

namespace bw {
namespace {

using UiDrawing = RenderFixture;

TEST_F(UiDrawing, TreeOrderClipsFadesAndFillsApplyWhereverTheCameraIs) {
    Build("{at: [40, 7], Camera: {}}");
    Build(R"(
Canvas: {}
children:
  - {UiRect: {stretch: Screen}, Image: {color: "#0000ff", sortingOrder: 9}}
  - at: [0, 384]
    UiRect: {size: 384}
    UiGroup: {clip: true, alpha: 0.5}
    children: [{UiRect: {size: 2000}, Image: {color: "#ff0000"}}]
  - {at: [0, -384], UiRect: {size: [768, 200]}, Image: {color: "#00ff00", fillAmount: 0.25}}
)");
    Tick();
    const Picture picture = Capture();
    // One world unit is 192 interface units, so the clipped group, 384 wide, ends at x = 1 and the
    // point at 1.2 shows the blue behind it. The green bar runs from -2 to 2, and a quarter fill
    // stops at -1.
    EXPECT_THAT(ColorAt(picture, {0, 2}), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(ColorAt(picture, {1.2f, 2}), LooksLike(Color::Hex(0x0000ff)));
    EXPECT_THAT(ColorAt(picture, {-1.2f, -2}), LooksLike(Color::Hex(0x00ff00)));
    EXPECT_THAT(ColorAt(picture, {-0.8f, -2}), LooksLike(Color::Hex(0x0000ff)));
}

TEST_F(UiDrawing, AHeldButtonShrinksWithItsChildrenAndSpringsBack) {
    Build("{Camera: {}}");
    Build(R"(
Canvas: {}
children:
  - {at: [0, 384], UiRect: {size: 768}, Button: {pressedScale: 0.5}, children: [{Image: {}}]}
)");
    devices.input.Push(platform::FingerEvent{platform::PointerAction::Down, 0, 270, 600});
    Tick(2);
    // The button spans y from 0 to 4. At half size about its middle it spans 1 to 3, which
    // uncovers 3.5 but not 2.8.
    EXPECT_THAT(ColorAt(Capture(), {0, 3.5f}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(Capture(), {0, 2.8f}), LooksLike(kWhite));

    devices.input.Push(platform::FingerEvent{platform::PointerAction::Up, 0, 270, 600});
    RunFor(0.3f);
    EXPECT_THAT(ColorAt(Capture(), {0, 3.5f}), LooksLike(kWhite));
}

}  // namespace
}  // namespace bw
