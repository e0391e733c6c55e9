/*
 * Checks how objects live, start, wait and end within a world's ticks. Witness logs its life cycle
 * calls and Actor runs code that a test hands it, so most tests build objects, tick, and compare
 * the log with the expected order. The Scene fixture brings a world with one Actor in it; the test
 * of static state makes its own worlds instead. The timings rest on ticks of 1/60 second and
 * physics steps of 1/50 second.
 */
#include "engine/scene/scenes.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Logs its life cycle.
class Witness : public Component {
public:
    // Empties itself when the component is destroyed, and again with each new world, so no test
    // sees another's witness.
    static inline Ref<Witness> Instance;
    // Counts per world: the first witness of a second world makes it 1 again.
    static inline WorldLocal<int> created;

    Ref<Object> partner;
    Event<> onPoke;
    int pokes = 0;

    // What is named here can be used from text: the fields in a scene's YAML, and Poke as a call
    // within an event.
    static void Describe(Schema<Witness>& s) {
        s.Optional("partner", &Witness::partner);
        s.Optional("onPoke", &Witness::onPoke);
        s.Method("Poke", &Witness::Poke);
    }

    void Poke(int count) { pokes += count; }
    void OnCreate() override {
        Instance = this;
        ++*created;
        Say("create");
    }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

private:
    void Say(const char* what) const { Log("{} {}", Owner().name, what); }
};
BW_COMPONENT(Witness);

/// Runs whatever a test hands it, in its update or as a sequence.
class Actor : public Component {
public:
    // May stay empty, since Update checks it first.
    std::function<void()> update;
    int steps = 0;
    int rings = 0;

    // CallLater, CallRepeatedly and CancelCalls find Ring by this name.
    static void Describe(Schema<Actor>& s) { s.Method("Ring", &Actor::Ring); }

    void Update() override {
        if (update) update();
    }
    void FixedUpdate() override { ++steps; }
    void Ring() { ++rings; }
};

// The parameters are taken by value because the sequence lives on after the call that made it. The
// text is only pointed to, so it has to be a literal or something else that lasts as long.
Sequence LogAfter(Wait wait, const char* text) {
    co_await wait;
    Log("{}", text);
}

class Scene : public WorldFixture {
protected:
    Ref<Actor> actor = CreateObject("Actor")->AddComponent<Actor>();
};

TEST_F(Scene, LifeCycleRunsAtOnceAndDestructionWaitsForTheEndOfTheTick) {
    const Ref<Object> parent = Build("{active: false, children: [{name: A, Witness: {}}]}");
    const Ref<Object> child = parent->Child(0);
    // The child is active in itself but hidden by its parent, and nothing is created before it is
    // first shown.
    EXPECT_TRUE(child->IsActive() && !child->IsShown() && log.empty());
    parent->SetActive(true);
    EXPECT_THAT(log, ElementsAre("A create", "A enable"));
    Destroy(parent);
    // Destroy only marks the object: references hold until the end of the tick, and the component
    // still gets its start in that tick.
    EXPECT_TRUE(child);
    Tick();
    EXPECT_THAT(log, ElementsAre("A create", "A enable", "A start", "A disable", "A destroy"));
    EXPECT_FALSE(child || Witness::Instance);
}

TEST_F(Scene, ANewSceneIsCreatedBeforeItStartsAndSparesWhatIsKept) {
    content.AddFile("scenes/two.yaml", "children: [{name: A, Witness: {}}, {name: B, Witness: {}}]");
    const Ref<Object> kept = CreateObject("Kept");
    KeepAcrossScenes(*kept);
    Scenes::Prepare("two");
    Scenes::Activate();
    Tick();
    // Both objects are created and enabled before either starts, so a start may rely on the other
    // being there.
    EXPECT_THAT(log, ElementsAre("A create", "A enable", "B create", "B enable", "A start", "B start"));
    EXPECT_TRUE(kept && !actor);
}

TEST(World, StaticStateStartsAfreshWithEachWorld) {
    Content content({});
    for (int run = 0; run < 2; ++run) {
        // The world ends with each pass of the loop, so the second pass would notice anything left
        // over from the first.
        World world(content, 1);
        EXPECT_FALSE(Witness::Instance);
        CreateObject("A")->AddComponent<Witness>();
        EXPECT_EQ(*Witness::created, 1);
    }
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseEvenUnderAMirroredParent) {
    const Ref<Object> parent = Build("{at: [3, 1], angle: 90, scale: [-2, 2], z: 4}");
    const Ref<Object> child = Build("{at: [1, 2], angle: 30}");
    // Turn, mirroring, scale and depth of the parent must all be undone in the child's local pose
    // to keep it in place.
    child->SetParent(parent);
    EXPECT_LT(Distance(child->Position(), {1, 2}), 1e-5f);
    EXPECT_NEAR(child->Angle(), 30, 1e-4f);
    EXPECT_EQ(child->Scale(), Vec2(1, 1));
    EXPECT_EQ(child->Z(), 0);
    // The child follows by (1, 0) although the parent is turned by 90 degrees, so Translate moves
    // along the world's axes.
    parent->Translate({1, 0});
    EXPECT_LT(Distance(child->Position(), {2, 2}), 1e-5f);
    // The parent would end up beneath its own child.
    EXPECT_THROW(parent->SetParent(child), Fault);
}

TEST_F(Scene, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    const Ref<Object> root = Build(R"yaml(
children:
  - name: Original
    Witness: {partner: Inner, onPoke: [Inner.Poke(2), Outside.SetActive(false)]}
    children: [{name: Inner, active: false, Witness: {partner: Outside}}]
  - name: Outside)yaml");
    const Ref<Object> copy = Copy(*root->Child(0), root);
    const Ref<Witness> inner = copy->Child(0)->GetComponent<Witness>();
    // Inner lies within what is copied, so the reference moves to the copy's own Inner. Outside
    // does not, so the copy shares it with the original.
    EXPECT_EQ(copy->GetComponent<Witness>()->partner, copy->Child(0));
    EXPECT_EQ(inner->partner, root->Child(1));
    // The calls stored in the event follow the same rule: the copy's Inner is poked, the
    // original's is not, and the one Outside is hidden.
    copy->GetComponent<Witness>()->onPoke();
    EXPECT_EQ(inner->pokes, 2);
    EXPECT_EQ(root->Find("Original/Inner")->GetComponent<Witness>()->pokes, 0);
    EXPECT_FALSE(root->Child(1)->IsActive());
}

TEST_F(Scene, AFaultIsCountedWithItsPlaceAndPlayGoesOn) {
    // Faults in each update, while the sequence below faults in a nested one after its first wait.
    // The inner fault ends the outer sequence too, so its last line is not reached.
    actor->update = [] { Ref<Object>()->SetActive(true); };
    actor->StartSequence([]() -> Sequence {
        co_await []() -> Sequence {
            co_await NextFrame();
            List<int>()[0] = 1;
        }();
        Log("not reached");
    }());
    Tick();
    expectedFaults = 2;
    EXPECT_THAT(log, ElementsAre(HasSubstr("Actor (Actor): used an empty reference to Object"),
                                 HasSubstr("index 0")));
}

TEST_F(Scene, WaitsResumeInTheOrderOfTheTick) {
    Tick();  // Physics steps first in the second tick.
    actor->update = [] { Log("update"); };
    actor->StartSequence(LogAfter(EndOfFrame(), "end"));
    actor->StartSequence(LogAfter(NextFrame(), "frame"));
    actor->StartSequence(LogAfter(NextPhysicsStep(), "physics"));
    Tick();
    // The sequences were started in another order; the tick's phases decide, with the frame wait
    // resuming after the updates.
    EXPECT_THAT(log, ElementsAre("physics", "update", "frame", "end"));
    RunFor(10);
    // 2 ticks and then 600 are about 10.03 seconds, which hold 501 whole steps of 0.02.
    EXPECT_EQ(actor->steps, 501);
}

TEST_F(Scene, AStoppedClockHoldsGameTimeAndPhysicsOnly) {
    Time::SetScale(0);
    actor->StartSequence(LogAfter(Seconds(0.5f), "game"));
    actor->StartSequence(LogAfter(RealSeconds(0.5f), "real"));
    RunFor(1);
    EXPECT_EQ(actor->steps, 0);
    Time::SetScale(1);
    // The second that passed with the clock stopped does not count: the game wait still needs its
    // full 30 ticks, and this is one short.
    Tick(29);
    EXPECT_THAT(log, ElementsAre("real"));
    Tick();
    EXPECT_THAT(log, ElementsAre("real", "game"));
}

TEST_F(Scene, HidingEndsSequencesForGoodButNotDelayedCalls) {
    actor->CallLater("Ring", 0.1f);
    // The actor is a parameter and not a capture, because the lambda object is gone after this
    // statement while the sequence would keep its parameters.
    const SequenceHandle handle = actor->StartSequence([](Ref<Actor> self) -> Sequence {
        self->Owner().SetActive(false);
        co_await LogAfter(NextFrame(), "not reached");
    }(actor));
    // Hiding the owner from within ended the sequence at its next wait, and showing it again below
    // does not revive it.
    EXPECT_FALSE(handle.IsRunning());
    RunFor(0.2f);
    EXPECT_EQ(actor->rings, 1);
    actor->Owner().SetActive(true);
    actor->CallRepeatedly("Ring", 0.1f, 0.1f);
    // Calls fall due at 0.1 and 0.2 seconds, which with the earlier one make three.
    RunFor(0.25f);
    actor->CancelCalls("Ring");
    RunFor(1);
    EXPECT_EQ(actor->rings, 3);
    EXPECT_THAT(log, ElementsAre());
}

}  // namespace
}  // namespace bw
