/*
 * Checks the sizes and bounds that pictures get, the messages for broken content, and what the
 * camera shows in windows of different shapes. Content is added as text and loaded through YAML or
 * Sprite::Load, and errors are compared by a part of their message. The camera tests change the
 * size of the fixture's display and convert a corner both ways.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_check.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SpriteTest = WorldFixture;
using CameraTest = WorldFixture;

TEST_F(SpriteTest, SizeAndPivotGiveTheBounds) {
    // The stroke-width comes first so that a careless search for width would find 9. The picture
    // is 2 by 1 units, with its pivot at the bottom, 0.5 from the left.
    content.AddFile("art/door.svg",
                    "<?xml?>\n<svg stroke-width='9' width='200px' height='100' data-pivot='50 100'/>");
    content.AddFile("art/props/pebble.svg", R"(<svg viewBox="0 0 32 32"></svg>)");
    EXPECT_EQ(Sprite::Load("props/pebble").Size(), Vec2(1, 1));
    const Rect bounds = Build("{at: [1, 1], scale: 2, SpriteRenderer: {sprite: door, flipX: true}}")
                            ->GetComponent<Drawable>()
                            ->Bounds();
    // From the pivot the door reaches from -0.5 to 1.5, flipped from -1.5 to 0.5, and doubled from
    // -3 to 1. The position adds 1, which gives -2 to 2.
    EXPECT_EQ(bounds.min, Vec2(-2, 1));
    EXPECT_EQ(bounds.max, Vec2(2, 3));
}

TEST_F(SpriteTest, BrokenContentIsRefusedWithItsPlace) {
    content.AddFile("art/prose.svg", "hello");
    content.AddFile("art/sizeless.svg", "\n<svg></svg>");
    // Slices of 6 pixels from both sides need 12, more than the 10 there are.
    content.AddFile("art/oversliced.svg", "<svg width='10' height='10' data-slice='6'></svg>");
    const std::pair<const char*, const char*> cases[] = {
        {"SpriteRenderer: {sprite: nowhere}", ".yaml:1: unknown picture \"nowhere\""},
        {"SpriteRenderer: {sprite: prose}", "art/prose.svg:1: this is no SVG"},
        {"SpriteRenderer: {sprite: sizeless}", "art/sizeless.svg:2: the picture needs a width"},
        {"SpriteRenderer: {sprite: oversliced}", "data-slice must lie within"},
        {"QuadRenderer: {material: {shader: nowhere}}", "unknown shader"},
        {"ShapeRenderer: {points: [[0, 0], [2, 1], [2, 0], [0, 2]]}", "no side may cross"},
    };
    for (const auto& [yaml, message] : cases) EXPECT_THAT(LoadError(yaml), HasSubstr(message));
}

TEST(SvgCheck, NamesEachIgnoredFeatureOnce) {
    EXPECT_THAT(
        UnsupportedSvgFeatures("<?xml?><svg><!-- <text> --><g id='mask' data-mask='1'><path/></g></svg>"),
        ElementsAre());
    EXPECT_THAT(UnsupportedSvgFeatures("<svg>\n<use/><use/>\n<g style='filter: url(#b)'/></svg>"),
                ElementsAre("2: <use> would be ignored", "3: filter would be ignored"));
}

TEST_F(CameraTest, NoWindowShapeCutsOffALevel) {
    const Ref<Camera> camera = Build("{at: [1, 2], Camera: {}}")->GetComponent<Camera>();
    // The view is at least 10 units high and 5.625 wide, and grows in the direction the window has
    // to spare. At 300 by 1200 the width decides, so the half height is 2.8125 * 4 = 11.25.
    const std::pair<platform::PixelSize, Vec2> cases[] = {
        {{540, 960}, {2.8125f, 5}}, {{1000, 500}, {10, 5}}, {{300, 1200}, {2.8125f, 11.25f}}};
    for (const auto& [size, half] : cases) {
        devices.display.size = size;
        const Vec2 corner(size.width, size.height);
        // The pixel corner (width, height) is the top right of the view, so screen coordinates
        // grow upwards.
        EXPECT_LT(Distance(camera->ScreenToWorld(corner), Vec2(1, 2) + half), 1e-4f);
        EXPECT_LT(Distance(camera->WorldToScreen(camera->ViewRect().max), corner), 1e-2f);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheMarkedOneOrElseTheFirst) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Object> marked = Build("Camera: {depth: 3, main: true}");
    Build("Camera: {depth: 2}");
    Build("Camera: {depth: 1}");
    EXPECT_EQ(Camera::Main()->depth, 3);
    marked->SetActive(false);
    // With the marked camera hidden, the lowest depth wins and not the one built first.
    EXPECT_EQ(Camera::Main()->depth, 1);
}

}  // namespace
}  // namespace bw
