/*
 * Draws small scenes built from YAML and checks the colours at chosen world points. The fixture
 * supplies the pictures and a plain camera; a test builds objects on top, and ExpectColors
 * captures one picture and compares its probes with it. ExpectScene wraps this for a single scene
 * and hides that scene afterwards, since the scenes of a test share one world. Other tests hand
 * painting code to a Sketch or to a camera's onPicture, or read the renderer's counters after a
 * capture. A black probe means that nothing was painted there.
 */
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/render_fixture.h"

namespace bw {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Paints whatever a test gives it.
class Sketch : public Drawable {
public:
    // Must be set before the next capture: Draw calls it unchecked, and an empty std::function
    // throws.
    std::function<void(Painter&)> paint;
    // True makes the sketch an overlay and at the same time the one that answers for drawing its
    // object's subtree.
    bool canvas = false;

    void Draw(Painter& painter) const override { paint(painter); }
    bool ClaimsSubtree() const override { return canvas; }
    bool IsOverlay() const override { return canvas; }
};

class RenderTest : public RenderFixture {
protected:
    RenderTest() {
        // Red with a green top left quarter, and a blue frame 10 pixels wide.
        content.AddFile("art/flag.svg", R"(<svg width="100" height="100" data-slice="10">
            <rect width="100" height="100" fill="#00f"/><rect x="10" y="10" width="80" height="80" fill="#f00"/>
            <rect x="10" y="10" width="40" height="40" fill="#0f0"/></svg>)");
        content.AddFile("art/white.svg",
                        R"(<svg viewBox="0 0 100 100"><path d="M0 0H100V100H0z" fill="#fff"/></svg>)");
        camera = Build("Camera: {}")->GetComponent<Camera>();
    }

    struct Probe {
        Vec2 at;
        Color color;
    };

    void ExpectColors(const std::vector<Probe>& probes) {
        // One capture serves all the probes, so they describe the same frame.
        const Picture picture = Capture();
        for (const Probe& probe : probes) {
            EXPECT_THAT(ColorAt(picture, probe.at), LooksLike(probe.color))
                << probe.at.x << ", " << probe.at.y;
        }
    }

    void ExpectScene(const std::string& yaml, const std::vector<Probe>& probes) {
        SCOPED_TRACE(yaml);
        const Ref<Object> scene = Build(yaml);
        ExpectColors(probes);
        // Without this the scene would still be painted under or over the next one that the test
        // builds.
        scene->SetActive(false);
    }

    Ref<Camera> camera;
};

TEST_F(RenderTest, EachDrawablePaintsWhereItsFieldsSay) {
    // The square picture keeps its proportions inside the 4 by 8 box: it is drawn 4 by 4 and ends
    // at y = 2, so 2.5 is already background.
    ExpectScene("SpriteRenderer: {sprite: flag, size: [4, 8]}",
                {{{-1, 1}, kGreen}, {{1, 1}, kRed}, {{0, 2.5f}, kBlack}});
    ExpectScene("SpriteRenderer: {sprite: flag, size: 4, flipX: true}", {{{1, 1}, kGreen}, {{-1, 1}, kRed}});
    // A quarter turn anticlockwise takes the green corner from (-1, 1) to (-1, -1). The picture is
    // 100 pixels or one unit wide, so scale 4 makes it reach from -2 to 2.
    ExpectScene("{angle: 90, scale: 4, SpriteRenderer: {sprite: flag}}",
                {{{-1, -1}, kGreen}, {{-1, 1}, kRed}});
    // Slicing keeps the frame's thickness: 10 pixels are 0.1 units, times tileScale 3 is 0.3. The
    // top edge is therefore blue from 3.7 to 4, and the right one from 1.7 to 2.
    ExpectScene("SpriteRenderer: {sprite: flag, size: [4, 8], drawMode: Sliced, tileScale: 3}",
                {{{1, 3.85f}, kBlue}, {{1, 3.4f}, kRed}, {{1.85f, 0}, kBlue}});
    // Each tile is 2 units wide, so four of them fill the square and the green quarter repeats in
    // each one's top left.
    ExpectScene("SpriteRenderer: {sprite: flag, size: 4, drawMode: Tiled, tileScale: 2}",
                {{{-1.5f, -0.5f}, kGreen}, {{0.5f, 1.5f}, kGreen}, {{-0.5f, 0.5f}, kRed}});
    // The object stands far outside the view, yet its sprite reaches the view's corners: Cover
    // follows the camera and not the object's position.
    ExpectScene("{at: [30, 0], SpriteRenderer: {sprite: white, drawMode: Cover}}",
                {{{-2.8f, 4.99f}, kWhite}, {{2.8f, -4.99f}, kWhite}});
    // The outline is concave: its notch comes down to (0, -1), so (0, 0.5) lies outside although
    // it is between the two arms.
    ExpectScene("ShapeRenderer: {points: [[-2, -2], [-2, 2], [0, -1], [2, 2], [2, -2]], cornerRadius: 0.2}",
                {{{-1.5f, 0}, kWhite}, {{1.5f, 0}, kWhite}, {{0, 0.5f}, kBlack}});
    ExpectScene("ShapeRenderer: {size: 4, ellipse: true, outlineWidth: 0.4, outlineColor: '#ff0000'}",
                {{{0, 0}, kWhite}, {{0, 2}, kRed}, {{1.9f, 1.9f}, kBlack}});
    // A translucent line is as dark in its joint as elsewhere, and its end is round.
    const Color half{0.5f, 0.5f, 0.5f};
    // The point (-0.2, 0.2) lies in both segments and would be lighter if they were blended one
    // after the other. (0.2, -0.2) lies in neither and is covered by the joint alone. The end is a
    // half circle of radius 0.5, so (0.45, 3.45), 0.64 away from the last point, stays black.
    ExpectScene("LineRenderer: {points: [[-2, 0], [0, 0], [0, 3]], width: 1, color: '#ffffff80'}",
                {{{-1, 0}, half},
                 {{-0.2f, 0.2f}, half},
                 {{0.2f, -0.2f}, half},
                 {{0, 3.3f}, half},
                 {{0.45f, 3.45f}, kBlack}});
    ExpectScene("ShapeRenderer: [{color: '#ff0000'}, {color: '#00ff00', additive: true}]",
                {{{0, 0}, {1, 1, 0}}});
}

TEST_F(RenderTest, SortsByOrderThenDepthThenTreeAndObeysTheCullingMask) {
    camera->cullingMask = LayerMask::Only(0);
    // The red square, 9 units wide, lies under all the probes. The first green shape has the
    // greater z but wins by its order, the second wins by its smaller z although it comes earlier
    // in the tree, and the third wins by coming later. The last two stay red because of their
    // layer and their disabled renderer.
    ExpectScene(R"(children:
        - {at: [0, 3], z: 5, ShapeRenderer: {color: "#00ff00", sortingOrder: 1}}
        - {at: [0, 1], z: -1, children: [{ShapeRenderer: {color: "#00ff00"}}]}
        - {ShapeRenderer: {color: "#ff0000", size: 9}}
        - {at: [0, -1], ShapeRenderer: {color: "#00ff00"}}
        - {at: [0, -3], layer: UI, ShapeRenderer: {color: "#00ff00"}}
        - {at: [2, 0], ShapeRenderer: {color: "#00ff00", enabled: false}})",
                {{{0, 3}, kGreen}, {{0, 1}, kGreen}, {{0, -1}, kGreen}, {{0, -3}, kRed}, {{2, 0}, kRed}});
}

TEST_F(RenderTest, AnOverlayPaintsItsOwnSubtreeLastClippedAndTinted) {
    const Ref<Object> root = Build("children: [{ShapeRenderer: {size: 4}}]");
    Build("ShapeRenderer: {size: 20, color: '#0000ff', sortingOrder: 99}");
    const Ref<Sketch> canvas = root->AddComponent<Sketch>();
    canvas->canvas = true;
    // The order of calls matters: the sprite is painted before the clip and the tint are set, so
    // it stays white and whole. The child painted after them loses its part left of x = 0 and
    // turns from white to green.
    canvas->paint = [&](Painter& painter) {
        painter.SetView(camera->ViewRect());
        // A share of 0.3 is 108 degrees clockwise from the top. The probe up and right of the
        // centre, at 45 degrees, is inside; those at 135 and 315 degrees show the blue below.
        painter.DrawFilled(Sprite::Load("white"), Rect::Around({0, 4}, {2, 2}), FillMethod::Clockwise, 0.3f);
        painter.Clip({{0, -9}, {9, 9}});
        painter.Tint(kGreen);
        Paint(*root->Child(0)->GetComponent<Drawable>(), painter);
    };
    ExpectColors({{{1, 0}, kGreen},
                  {{-1, 0}, kBlue},
                  {{0.8f, 4.8f}, kWhite},
                  {{0.5f, 3.5f}, kBlue},
                  {{-0.5f, 4.5f}, kBlue}});
}

TEST_F(RenderTest, ALayerGoesThroughAMaterialByCallbackOrByQuad) {
    // Where the layer's alpha reaches the cutoff the result is the second colour, elsewhere it is
    // fully transparent. The shape's alpha of 0x80 is about 0.5 and passes 0.4, while the empty
    // background's 0 does not.
    content.AddFile("shaders/dye.frag", R"(uniform vec4 _Colors[2]; uniform float _Cutoff;
        void main() { gl_FragColor = _Colors[1] * step(_Cutoff, texture2D(_MainTex, uv).a); })");
    content.AddFile("materials/dye.yaml", "{shader: dye, _Cutoff: 0.4, _Colors: ['#ff0000', '#00ff00']}");
    camera->cullingMask = LayerMask::Only(0);
    camera->backgroundColor = kBlue;
    const Ref<Camera> effect =
        Build("Camera: {depth: 1, cullingMask: [UI], backgroundColor: '#00000000', pictureShare: 0.5}")
            ->GetComponent<Camera>();
    // Placed off centre so that a picture turned upside down would put the green at (1, -2), where
    // blue is expected.
    Build("{at: [1, 2], layer: UI, ShapeRenderer: {color: '#ffffff80'}}");
    Material material = Material::Load("dye");
    effect->onPicture = [&](Painter& painter, const Texture& source) { painter.Blit(source, &material); };
    ExpectColors({{{1, 2}, kGreen}, {{1, -2}, kBlue}});

    effect->onPicture = nullptr;
    // The effect camera now has to draw before the main one, whose quad shows its target texture.
    effect->depth = -1;
    effect->targetTexture = RenderTexture::OfScreen(0.5f);
    Build("QuadRenderer: {material: dye}")->GetComponent<QuadRenderer>()->texture = effect->targetTexture;
    // The quad took its material from YAML by the same name, and a change made through this handle
    // reaches it. The second colour is now red, which the shader picks.
    material.SetColorArray("_Colors", std::array{kGreen, kRed});
    ExpectColors({{{1, 2}, kRed}, {{1, -2}, kBlue}});
    EXPECT_TRUE(material.IsSupported());
}

TEST_F(RenderTest, ABrokenShaderIsReportedAndItsEditedTextureShownPlainly) {
    content.AddFile("shaders/broken.frag", "void main() { nonsense }");
    const auto quad =
        Build("QuadRenderer: {material: {shader: broken}, size: 4}")->GetComponent<QuadRenderer>();
    quad->texture = Texture(Picture(2, 2, kRed), false);
    // This capture has to come before the edit: it makes the renderer use the texture once, so
    // that the next one shows whether changed pixels arrive.
    ExpectColors({{{-1, 1}, kRed}});
    // Pixel (0, 0) is the top left one. On a quad of 4 units it covers 2 by 2 units around (-1,
    // 1).
    quad->texture.Edit().Set(0, 0, kGreen);
    ExpectColors({{{-1, 1}, kGreen}, {{-1, -1}, kRed}});
    EXPECT_FALSE(quad->material.IsSupported());
    // Two captures used the broken shader, yet it is reported once.
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("shaders/broken.frag does not compile")));
}

TEST_F(RenderTest, ATrailFollowsLeavesGapsAndFades) {
    const auto trail =
        Build("TrailRenderer: {time: 1, width: 0.5, endWidth: 0.5}")->GetComponent<TrailRenderer>();
    for (int y = -4; y <= 4; ++y) {
        // Emission stops for the one tick at y = 0, which must leave a gap there instead of a line
        // joining the two halves.
        trail->emitting = y != 0;
        trail->SetPosition({0, y});
        Tick();
    }
    ExpectColors({{{0, -2.5f}, kWhite}, {{0, 0}, kBlack}, {{0, 2.5f}, kWhite}});
    // Longer than the trail's time of 1 second, so even its newest point has expired.
    RunFor(1.1f);
    ExpectColors({{{0, -2.5f}, kBlack}, {{0, 2.5f}, kBlack}});
}

TEST_F(RenderTest, SpritesShapesAndTextShareDrawCallsAndAZoomRasterisesLittle) {
    const Ref<Object> root =
        Build("children: [{ShapeRenderer: {}}, {WorldText: {text: Hello, outline: 0.1}}]");
    // Positions repeat within x from -2 to 2 and y from -4 to 4, and the two pictures alternate,
    // so a change of picture must not split the draw call. Two triangles for each of the 1000
    // sprites make the lower bound of 2000.
    for (int i = 0; i < 1000; ++i) {
        const Ref<Object> object = CreateObject("sprite", root);
        object->SetPose({i % 5 - 2, i % 9 - 4}, i);
        object->AddComponent<SpriteRenderer>()->sprite = Sprite::Load(i % 2 ? "flag" : "white");
    }
    // The hash taken around the capture shows that drawing leaves the state of the world as it
    // was.
    const uint64_t hash = world.StateHash();
    Capture();
    EXPECT_EQ(world.StateHash(), hash);
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_GE(renderer.Stats().triangles, 2000);

    root->SetActive(false);
    const Ref<Object> popping = Build("SpriteRenderer: {sprite: flag}");
    int rasterised = 0;
    // The scale grows from 0 to 5 in steps of 1/8. The upper bound demands that nearby sizes reuse
    // a rasterised picture, and the lower one that it is redrawn as it grows.
    for (int frame = 0; frame <= 40; ++frame) {
        popping->SetLocalScale(frame / 8.f);
        Capture();
        rasterised += renderer.Stats().rasterised;
    }
    EXPECT_THAT(rasterised, testing::AllOf(testing::Gt(2), testing::Le(8)));
}

}  // namespace
}  // namespace bw
