/*
 * Runs particle systems in a small world and checks when they emit, where their particles are,
 * what they hit and which random stream they draw from. Each test builds its emitter from text
 * through Make, which puts a ParticleWitness on the same object to record hits and the finish
 * callback. Time passes only through RunFor, so counts and positions follow from the durations
 * given.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

class ParticleWitness : public Component {
public:
    List<std::string> hits;
    int finishes = 0;

    // Registering the method by name is what lets the text say "onFinished: Finish".
    static void Describe(Schema<ParticleWitness>& s) { s.Method("Finish", &ParticleWitness::Finish); }
    void Finish() { ++finishes; }
    void OnParticleHit(Object& other) override { hits.push_back(other.name); }
};
BW_COMPONENT(ParticleWitness);

class ParticlesTest : public WorldFixture {
protected:
    ParticlesTest() {
        content.AddFile("art/corner.svg",
                        R"(<svg width="100" height="100"><rect width="50" height="50"/></svg>)");
    }

    // Returns the fields without their outer braces, so that Make can add a children list and a
    // test can wrap the same text as a child.
    static std::string Emitter(const std::string& fields) {
        return "name: Emitter, ParticleWitness: {}, ParticleSystem: {sprites: [corner], " + fields + "}";
    }
    Ref<ParticleSystem> Make(const std::string& fields, const std::string& children = "") {
        return Build("{" + Emitter(fields) + ", children: [" + children + "]}")
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticlesTest, EmitsForItsDurationAndFinishesWithTheLastParticle) {
    const auto system =
        Make("burst: 5, rate: 20, duration: 0.5, delay: 0.2, lifetime: 1, onFinished: Finish");
    RunFor(0.15f);
    EXPECT_EQ(system->ParticleCount(), 0);
    // The clock is now at 1.05. Emission ran from 0.2 to 0.7 and gave 5 + 20 * 0.5 = 15 particles,
    // and the burst, the oldest of them, lives until 1.2.
    RunFor(0.9f);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    EXPECT_EQ(system->GetComponent<ParticleWitness>()->finishes, 0);
    RunFor(2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->GetComponent<ParticleWitness>()->finishes, 1);
}

TEST_F(ParticlesTest, PlayAndStopReachChildrenAndOnlyLocalParticlesAreCarried) {
    const std::string still = "playOnShow: false, loop: true, burst: 1, speed: 0, lifetime: 2";
    const auto parent = Make(still, "{" + Emitter(still + ", space: Local") + "}");
    const auto child = parent->Owner().Child(0)->GetComponent<ParticleSystem>();
    parent->Play();
    // With speed 0 a particle moves only if its emitter carries it. The parent's stays at the
    // origin where it was born, while the child's, in local space, goes along to x = 3.
    parent->SetPosition({3, 0});
    parent->Stop();
    RunFor(1.5f);
    EXPECT_EQ(parent->ParticlePositions(), List<Vec2>{Vec2(0, 0)});
    EXPECT_EQ(child->ParticlePositions(), List<Vec2>{Vec2(3, 0)});
    parent->Owner().SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticlesTest, ASpriteShapeEmitsFromWhatIsOpaqueWhereItIsShown) {
    const auto picture = Build("{at: [5, 5], scale: 2, SpriteRenderer: {sprite: corner, flipX: true}}");
    const auto system = Make("playOnShow: false, burst: 50");
    system->SetShape(*picture->GetComponent<SpriteRenderer>());
    system->Play();
    // No time has passed since Play, so the burst has to come out within that call.
    ASSERT_EQ(system->ParticleCount(), 50);
    // The opaque quarter is the picture's top left. Mirrored it becomes the top right, which at
    // scale 2 around (5, 5) covers 5 to 6 on both axes.
    for (const Vec2& point : system->ParticlePositions()) EXPECT_TRUE((Rect{{5, 5}, {6, 6}}.Contains(point)));
}

TEST_F(ParticlesTest, CollidingParticlesAreStoppedByWallsAndTellBothSides) {
    // At speed 20 a particle crosses this 0.1 wide wall in 5 milliseconds, so testing only where
    // it stands after a step could miss the wall.
    const auto wall = Build("{name: Wall, at: [2, 0], BoxCollider: {size: [0.1, 9]}, ParticleWitness: {}}");
    const auto behind = Build("{at: [3, 0], BoxCollider: {size: [1, 9]}, ParticleWitness: {}}");
    const auto flame = Make("collides: true, burst: 20, direction: 0, spread: 30, speed: 20");
    RunFor(0.5f);
    EXPECT_THAT(wall->GetComponent<ParticleWitness>()->hits, testing::Contains("Emitter"));
    EXPECT_THAT(flame->GetComponent<ParticleWitness>()->hits, testing::Contains("Wall"));
    EXPECT_TRUE(behind->GetComponent<ParticleWitness>()->hits.empty());
    for (const Vec2& point : flame->ParticlePositions()) EXPECT_LT(point.x, 0);
}

TEST_F(ParticlesTest, DecorationAndTheRulesKeepToTheirOwnRandomStreams) {
    // Comparing the state of the stream shows even a single draw, whatever value it gave.
    const uint64_t rules = Random().State();
    Make("rate: 50");
    RunFor(0.2f);
    EXPECT_EQ(Random().State(), rules);

    const uint64_t cosmetic = CosmeticRandom().State();
    Make("rate: 50, collides: true");
    RunFor(0.2f);
    EXPECT_EQ(CosmeticRandom().State(), cosmetic);
}

}  // namespace
}  // namespace bw
