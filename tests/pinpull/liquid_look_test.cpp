/*
 * Renders two pools of motionless drops, blue at x -1.5 and orange at x 1.5, and judges the liquid
 * picture by its colours at chosen points. A test first builds what draws the liquid, a quad with
 * its controller or a camera effect, then calls Pour for the main camera and the drops, and then
 * samples captures.
 */
#include "pinpull/liquid/compositors.h"
#include "pinpull/liquid/runnel_spawner.h"
#include "support/render_fixture.h"

namespace bw {
namespace {

class LiquidLookTest : public RenderFixture {
protected:
    /// A patch of drops of each liquid, spaced as in a pool, before a black background.
    void Pour() {
        Build("Camera: {main: true}");
        for (const auto& [centre, colour] : {std::pair(-1.5f, "#35b0ff"), std::pair(1.5f, "#ff7a1a")}) {
            for (int i = 0; i < 49; ++i) {
                // i % 7 is the column and i / 7, in whole numbers, the row: i = 0 lies 0.54 left
                // of and below the centre, i = 48 as far right and above. Simulation is off, so
                // the drops stay where the colour checks expect them.
                Build(fmt::format(
                    R"({{use: pinpull/pooled/water_drop, at: [{}, {}], MetaballParticleClass: none,
                                      Rigidbody: {{simulated: false}}, LiquidBlob: {{color: "{}"}}}})",
                    centre + 0.18f * float(i % 7 - 3), 0.18f * float(i / 7 - 3), colour));
            }
        }
        Tick();
    }

    void ExpectTwoCutOutSurfaces() {
        const Picture picture = Capture();
        // The offset serves as both x and y, so the samples run along a diagonal, over drop
        // centres (0, 0.18, 0.36) and the gaps among four drops (0.09, 0.27) alike. Separate blobs
        // would show up as dark points.
        for (float offset = -0.45f; offset < 0.5f; offset += 0.05f) {
            EXPECT_GT(ColorAt(picture, {-1.5f + offset, offset}).b, 0.7f) << offset;
            EXPECT_GT(ColorAt(picture, {1.5f + offset, offset}).r, 0.8f) << offset;
        }
        // The drops' soft spots reach this far; the surface must not.
        EXPECT_THAT(ColorAt(picture, {-1.5f, 0.78f}), LooksLike(kBlack));
    }
};

TEST_F(LiquidLookTest, TheQuadShowsOneSurfaceForEachLiquid) {
    Build(R"({Camera: {depth: -1, cullingMask: [Water], backgroundColor: "#ffffff00"},
              children: [{QuadRenderer: {material: liquid}, ResizeQuadEffectController: {}}]})");
    Pour();
    ExpectTwoCutOutSurfaces();
}

TEST_F(LiquidLookTest, EachStyleShowsAndTheRegularOneUndoesIt) {
    Build(R"({Camera: {depth: -1, cullingMask: [Water], backgroundColor: "#ffffff00"},
              children: [{QuadRenderer: {material: liquid}, ResizeMeshEffectController: {}}]})");
    Pour();
    const Ref<Runnel_Spawner> emitter = CreateHiddenObject("Water")->AddComponent<Runnel_Spawner>();
    emitter->WaterMaterial = Material::Load("liquid");
    const auto water = [&] { return ColorAt(Capture(), {-1.5f, 0}); };
    // Taken before a style is set, as the measure for the refracting look and for the return to
    // the regular one.
    const Color regular = water();
    constexpr Color kGreen{0, 1, 0, 1};

    emitter->SetToonWaterparams(kGreen, kWhite, 0.3f, 0.2f);
    EXPECT_THAT(water(), LooksLike(kGreen));
    emitter->SetRefractingWaterparams(0.3f, 0.5f, 0.5f);
    EXPECT_LT(water().b, regular.b / 2);
    emitter->SetRegularWaterparams(0.33f, 0.2f);
    EXPECT_THAT(water(), LooksLike(regular));
    ExpectTwoCutOutSurfaces();
}

TEST_F(LiquidLookTest, ARebuildCanTurnThePictureOver) {
    Build(R"({Camera: {depth: -1, cullingMask: [Water], backgroundColor: "#ffffff00"},
              children: [{QuadRenderer: {material: liquid}, ResizeQuadEffectController: {}}]})");
    Pour();
    // From two units up, the pools at height 0 appear at -2 in the picture, or at 2 when it is
    // turned over. With the camera level with them, both pictures would look alike.
    Camera::Main()->SetPosition({0, 2});
    // Only a Windows desktop reads the picture turned over; elsewhere the setting is kept but changes
    // nothing.
#if defined(_WIN32)
    constexpr float kTurned = 2;
#else
    constexpr float kTurned = -2;
#endif
    for (const auto& [flipTex, height] : {std::pair(1, kTurned), {-1, kTurned}, {0, -2.f}}) {
        ResizeQuadEffectController::RebuildTextures(flipTex);
        Tick();
        EXPECT_EQ(ResizeQuadEffectController::instance->FlipTexture, flipTex != 0) << flipTex;
        EXPECT_GT(ColorAt(Capture(), {-1.5f, height}).b, 0.7f) << flipTex;
    }
}

TEST_F(LiquidLookTest, TheCameraEffectShowsTheSameSurfaces) {
    Build(R"({Camera: {depth: 1, clear: false, cullingMask: [Water], backgroundColor: "#ffffff00"},
              MetaballCameraEffect: {cutOutMaterial: liquid}})");
    Pour();
    ExpectTwoCutOutSurfaces();
}

}  // namespace
}  // namespace bw
