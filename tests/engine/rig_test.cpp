/*
 * Plays a two-bone doll through clips, skins and an extending rig, and checks where its bones end
 * up and what they look like. The fixture adds the pictures and the rig's YAML, and Make builds an
 * object with a Rig from it. Tests then start or queue clips, let ticks pass and compare bone
 * positions worked out from the bones' offsets. The drawing test uses a fixture of its own with a
 * camera, and the last test loads faulty rigs and expects the reason in the error.
 */
#include "engine/animation/rig.h"

#include "engine/animation/rig_data.h"
#include "support/render_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public WorldFixture {
protected:
    RigTest() {
        for (const char* name : {"doll/hand", "doll/fist", "doll/robot/fist"})
            content.AddFile(std::string("art/") + name + ".svg", R"(<svg width="40" height="20"></svg>)");
        // The hand is listed before its parent, so the list gives no order for working out
        // positions. It starts at (1, 1), and its pivot, the bottom left pixel, puts the 0.4 by
        // 0.2 unit picture above and to the right of that. Values in clips are added to the bone's
        // own: hand.x: 1 moves the hand from 1 to 2.
        content.AddFile("rigs/doll.yaml", R"(
folder: doll
fade: 0.2
bones:
  hand: {parent: arm, at: [1, 0], sprite: hand, pivot: [0, 20]}
  arm: {at: [0, 1]}
skins:
  plain: {}
  robot: {folder: doll/robot, bones: {arm: {scale: 2}}}
clips:
  rest: {length: 0.5}
  raise: {arm.angle: {0: 0, 0.5: 90}, hand.sprite: fist, events: {0.25: halfway}}
  reach: {hand.x: 1}
)");
    }

    Ref<Rig> Make(const std::string& fields, const std::string& children = "") {
        return Build("{Rig: {" + fields + "}, children: [" + children + "]}")->GetComponent<Rig>();
    }
    // The tolerance absorbs the rounding of rotations and blends.
    static bool IsNear(Vec2 a, Vec2 b) { return Distance(a, b) < 1e-3f; }
};

TEST_F(RigTest, QueuedClipsFollowOneAnotherAndReportThemselves) {
    const Ref<Rig> rig = Make("rig: doll, timeScale: 2");
    std::vector<std::string> heard;
    rig->onEvent.Add(rig, [&](const std::string& name) { heard.push_back(name); });
    rig->onComplete.Add(rig, [&](const std::string& name) { heard.push_back(name); });
    rig->SetAnimation(0, "raise", false);
    rig->AddAnimation(0, "rest", true);
    // At double speed the half second of raise takes 0.25 seconds, which is 15 ticks of 1/60
    // second. After 14 it is still playing.
    Tick(14);
    EXPECT_EQ(rig->CurrentClip(), "raise");
    // 45 ticks are 1.5 seconds of clip time: raise ends at 0.5, and the looping rest completes at
    // 1 and 1.5, being reported each time.
    Tick(31);
    EXPECT_THAT(heard, ElementsAre("halfway", "raise", "rest", "rest"));

    rig->AddAnimation(0, "raise", false);
    // Play drops what is queued: two seconds later raise has not taken over.
    rig->Play("reach");
    RunFor(2);
    EXPECT_EQ(rig->CurrentClip(), "reach");
    EXPECT_FALSE(rig->IsPlaying());
}

TEST_F(RigTest, ClipsBlendTracksStackAndChildrenFollow) {
    const Ref<Rig> rig = Make("rig: doll, clip: rest", "{at: [0.5, 0], BoneFollower: {bone: hand}}");
    Tick();
    rig->Play("reach");
    // Half of the 0.2 second fade, so the hand has made half of its way from x = 1 to 2.
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(rig->BonePosition("hand"), {1.5f, 1}));

    // Track 1 turns the arm while track 0 holds the hand at 2. Turned by 90 degrees, the hand is 2
    // above the arm at (0, 1), and the prop's offset of 0.5 turns with it: 1 + 2 + 0.5 = 3.5.
    rig->SetAnimation(1, "raise", false);
    RunFor(1);
    const Object& prop = *rig->Owner().Child(0);
    EXPECT_TRUE(IsNear(prop.Position(), {0, 3.5f}));
    EXPECT_NEAR(prop.Angle(), 90, 0.01f);
}

TEST_F(RigTest, SkinsChangePicturesAndProportions) {
    const Ref<Rig> rig = Make("rig: doll");
    EXPECT_TRUE(IsNear(rig->LocalBounds().max, {1.4f, 1.2f}));
    rig->SetSkin("robot");
    // The arm's scale of 2 doubles both the hand's distance and its picture: 2 + 0.8 across and 1
    // + 0.4 up. The robot's folder has a fist but no hand, so the hand still comes from the doll's
    // folder.
    EXPECT_TRUE(IsNear(rig->LocalBounds().max, {2.8f, 1.4f}));
    EXPECT_EQ(rig->rig->FindSkin("plain")->pictures.at(0).Name(), "doll/fist");
    EXPECT_EQ(rig->rig->FindSkin("robot")->pictures.at(0).Name(), "doll/robot/fist");
}

TEST_F(RigTest, ARigExtendsAnotherAndOverlaysYieldToClips) {
    content.AddFile("rigs/tall.yaml", R"(
extends: doll
bones: {arm: {at: [0, 2]}, glove: {parent: hand, behind: hand}}
overlays: [twitch]
clips: {twitch: {hand.x: 5}, reach: {use: reach, hand.y: 1}}
)");
    const Ref<Rig> rig = Make("rig: tall, clip: rest");
    // Being behind the hand puts the glove ahead of it in the list, although the extending rig
    // adds it later.
    EXPECT_EQ(rig->rig->FindBone("glove"), 0);
    // The clip rest leaves hand.x alone, so the overlay's 5 counts: 1 + 5 = 6.
    EXPECT_TRUE(IsNear(rig->BonePosition("glove"), {6, 2}));
    rig->Play("reach");
    // Now reach sets hand.x itself and replaces the overlay's value: 1 + 1 = 2. Its own hand.y is
    // added on top of the clip it uses: 2 + 1 = 3. No tick has passed since the rig was built, and
    // the pose is expected at once, without a fade.
    EXPECT_TRUE(IsNear(rig->BonePosition("glove"), {2, 3}));
}

using RigPictureTest = RenderFixture;

TEST_F(RigPictureTest, BonesAreDrawnInOrderMirroredAndHiddenWithTheirParents) {
    content.AddFile("art/tile.svg",
                    R"(<svg width="200" height="200"><path fill="#fff" d="M0 0H200V200H0Z"/></svg>)");
    // Red is listed first and so painted first, under the blue tile that covers the same place.
    // With a fade of 0 each clip shows without a tick in between.
    content.AddFile("rigs/flag.yaml", R"(
fade: 0
bones:
  red: {parent: blue, sprite: tile, color: "#ff0000"}
  blue: {at: [1.5, 0], sprite: tile, color: "#0000ff"}
clips: {rest: {}, swap: {red.order: 1}, gone: {blue.active: false}}
)");
    Build("Camera: {main: true}");
    const Ref<Rig> rig = Build("Rig: {rig: flag, flipX: true}")->GetComponent<Rig>();
    const std::pair<const char*, unsigned> cases[] = {{"rest", 0x0000ff}, {"swap", 0xff0000}, {"gone", 0}};
    // Mirroring moves the bones from x = 1.5 to -1.5. Hiding blue hides its child red as well,
    // which leaves the black background.
    for (const auto& [clip, rgb] : cases) {
        rig->Play(clip);
        EXPECT_THAT(ColorAt(Capture(), {-1.5f, 0}), LooksLike(Color::Hex(rgb))) << clip;
    }
}

TEST_F(RigTest, MistakesAreRefusedAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"bones: {arm: {parent: hand}}", "hangs from itself"},
        {"bones: {leg: {sprite: boot}}", "boot"},
        {"clips: {a: {leg.x: 1}}", "unknown bone 'leg'"},
        {"clips: {a: {use: b}, b: {use: a}}", "uses itself"},
        {"skins: {a: {extends: a}}", "extends itself"},
        {"overlays: [blink]", "unknown clip 'blink'"},
    };
    int count = 0;
    for (const auto& [change, message] : cases) {
        // The count goes up before it names the file, and the next line loads the rig by that same
        // number.
        content.AddFile(fmt::format("rigs/bad{}.yaml", ++count), std::string("extends: doll\n") + change);
        EXPECT_THAT(LoadError(fmt::format("Rig: {{rig: bad{}}}", count)), HasSubstr(message));
    }
    EXPECT_THAT(LoadError("Rig: {rig: doll, clip: dance}"), HasSubstr("no clip 'dance'"));
    EXPECT_THAT(LoadError("Rig: {rig: doll, skin: gold}"), HasSubstr("no skin 'gold'"));
}

}  // namespace
}  // namespace bw
