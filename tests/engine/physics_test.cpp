/*
 * Drives the physics engine through objects built from text and checks contacts, triggers, layers,
 * bodies, joints and queries against results worked out by hand. ContactProbe, placed on the
 * objects of interest, writes down callbacks in the order they arrive, and the tests compare that
 * list after RunFor or Tick has moved the world on. The last test needs no world and checks how a
 * concave polygon is split.
 */
#include "engine/physics/physics.h"

#include <limits>

#include "engine/core/polygon.h"
#include "engine/input/pointer_router.h"
#include "engine/physics/joint.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Writes down its contacts as "enter Name" and the like.
class ContactProbe : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    float impulse = 0;
    Vec2 approach;
    ContactPoint point;
    // Runs at the end of OnCollisionEnter, after everything is recorded, because a test may use it
    // to destroy the probe's own object. The empty default lets it be called without a check.
    std::function<void()> onEnter = [] {};

    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("enter " + collision.Other().name);
        impulse = collision.MaxImpulse();
        approach = collision.relativeVelocity;
        point = collision.points[0];
        onEnter();
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("exit " + collision.Other().name);
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("in " + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("out " + other.Owner().name); }
};
BW_COMPONENT(ContactProbe);

class PhysicsTest : public WorldFixture {
protected:
    /// Its top is at y = 0.
    Ref<Object> Floor() {
        return Build("{name: Floor, at: [0, -0.5], BoxCollider: {size: [20, 1]}, ContactProbe: {}}");
    }
    Ref<Object> Ball(Vec2 at, const std::string& body = "{}") {
        return Build(fmt::format(
            "{{name: Ball, at: [{}, {}], Rigidbody: {}, CircleCollider: {{}}, ContactProbe: {{}}}}", at.x,
            at.y, body));
    }
    static ContactProbe& Probe(Object* object) { return *object->GetComponent<ContactProbe>(); }
    static Rigidbody& Body(Object* object) { return *object->GetComponent<Rigidbody>(); }
    // A hit that found nothing converts to false and has no collider to ask for a name.
    static std::string NameOf(const RaycastHit& hit) { return hit ? hit.collider->Owner().name : "nothing"; }
};

TEST_F(PhysicsTest, ALandingTellsBothSidesItsImpulsePointAndSpeed) {
    const auto floor = Floor(), ball = Ball({1, 2.5f}, "{mass: 2}");
    RunFor(2);
    // The ball's radius is 0.5, so its centre falls from 2.5 to 0.5. A drop of 2 gives a speed of
    // about 6.26, and with mass 2 an impulse of about 12.5.
    const float speed = std::sqrt(2 * 9.81f * 2);
    EXPECT_THAT(Probe(ball).heard, ElementsAre("enter Floor"));
    EXPECT_THAT(Probe(floor).heard, ElementsAre("enter Ball"));
    EXPECT_NEAR(Probe(ball).impulse, 2 * speed, 0.6f);
    EXPECT_EQ(Probe(floor).impulse, Probe(ball).impulse);
    // The velocity is the other side's minus the listener's own: the floor's 0 minus the ball's
    // -6.26 is positive for the ball and negative for the floor.
    EXPECT_NEAR(Probe(ball).approach.y, speed, 0.3f);
    EXPECT_NEAR(Probe(floor).approach.y, -speed, 0.3f);
    EXPECT_LT(Distance(Probe(ball).point.point, {1, 0}), 0.03f);
    EXPECT_EQ(Probe(ball).point.normal, Vec2(0, 1));
    EXPECT_EQ(Probe(floor).point.normal, Vec2(0, -1));
    EXPECT_GT(Probe(ball).stays, 50);
}

TEST_F(PhysicsTest, AConcaveShapeIsOneContactThatOutlastsMirroringAndEndsOnHiding) {
    const auto cup = Build(R"({name: Cup, ContactProbe: {},
        PolygonCollider: {points: [[-2, 2], [0, 0], [2, 2], [2, -1], [-2, -1]]}})");
    const auto ball = Ball({0, 1.2f});
    RunFor(2);
    // The walls rise at 45 degrees, so a ball of radius 0.5 touches both with its centre 0.5 *
    // sqrt(2), about 0.71, above the notch. Two touched walls still make a single enter.
    EXPECT_NEAR(ball->Position().y, 0.5f * std::sqrt(2.f), 0.03f);
    // Mirroring changes the shapes of both sides under a live contact, which must not be heard as
    // an exit and a new enter.
    ball->SetLocalScale({-1, 1});
    cup->SetLocalScale({-1, 1});
    RunFor(1);
    EXPECT_THAT(Probe(ball).heard, ElementsAre("enter Cup"));
    cup->SetActive(false);
    // No time passes after the hiding, so the exit has to be delivered from within SetActive.
    EXPECT_THAT(Probe(ball).heard, ElementsAre("enter Cup", "exit Cup"));
    RunFor(1);
    EXPECT_LT(ball->Position().y, -2);
}

TEST_F(PhysicsTest, WhicheverSideVanishesInItsCallbackTheOtherStillHearsOfTheHit) {
    for (const bool ballVanishes : {true, false}) {
        const auto floor = Floor(), ball = Ball({0, 1});
        Object* vanishing = ballVanishes ? ball : floor;
        Object* other = ballVanishes ? floor : ball;
        Probe(vanishing).onEnter = [vanishing] {
            // This ends the contact while its enter is still being handed out. The other side must
            // hear the enter first and the exit after it, even if its turn comes second.
            vanishing->SetActive(false);
            Destroy(vanishing);
        };
        // Copied now, since the object is destroyed by the time the name is compared.
        const std::string name = vanishing->name;
        RunFor(1);
        EXPECT_THAT(Probe(other).heard, ElementsAre("enter " + name, "exit " + name));
        Destroy(other);
        Tick();
    }
}

TEST_F(PhysicsTest, MovingAnObjectWakesWhatSleepsOnIt) {
    const auto floor = Floor(), ball = Ball({0, 0.5f});
    RunFor(2);
    // If the ball were still awake it would fall anyway, and the test would say nothing about
    // waking.
    ASSERT_TRUE(Body(ball).IsSleeping());
    floor->Translate({0, -1});
    RunFor(1);
    EXPECT_NEAR(ball->Position().y, -0.5f, 0.02f);
}

TEST_F(PhysicsTest, TriggersNeedABodyOfAnyKindOnOneSide) {
    const auto zone = Build("{name: Zone, BoxCollider: {trigger: true}, ContactProbe: {}}");
    Build("{name: Wall, BoxCollider: {}}");
    const auto item = Build(R"({name: Item, at: [3, 0], Rigidbody: {type: Kinematic}, ContactProbe: {},
        children: [{name: Tip, CircleCollider: {radius: 0.1, trigger: true}}]})");
    RunFor(1);
    item->SetPosition({0, 0});
    RunFor(1);
    item->SetPosition({3, 0});
    RunFor(0.1f);
    // Zone and Wall overlap from the start, but neither has a body, so Zone never hears of Wall.
    // It hears the name of the collider that entered, Tip, not that of the body which carries it.
    EXPECT_THAT(Probe(zone).heard, ElementsAre("in Tip", "out Tip"));
    // The probe sits on the body's object and hears for the collider of its child. Both zones are
    // entered by the same move, so their order is left open.
    EXPECT_THAT(Probe(item).heard,
                ::testing::UnorderedElementsAre("in Zone", "in Wall", "out Zone", "out Wall"));
}

TEST_F(PhysicsTest, TheLayerTableDecidesWhatMeetsAlsoAfterAChangeOfLayer) {
    // Ghost first ignores all layers and then gets 31 back, so the ball rests on the floor only
    // while the floor is on layer 31.
    content.AddFile("layers.yaml", "{names: {Ghost: 30}, ignore: {Ghost: all}, collide: {Ghost: [31]}}");
    const auto floor = Floor(), ball = Ball({0, 0.5f});
    floor->SetLayer(31);
    ball->SetLayer(30);
    RunFor(2);
    EXPECT_GT(ball->Position().y, 0.4f);
    floor->SetLayer(0);
    RunFor(1);
    EXPECT_LT(ball->Position().y, -2);
}

TEST_F(PhysicsTest, ChildCollidersFollowTheNearestBodyAndLeaveItsMassAlone) {
    Floor();
    const auto body = Build(R"({at: [0, 3], Rigidbody: {mass: 4, freezeRotation: true},
        children: [{name: Foot, at: [0, -1], BoxCollider: {}}]})");
    const auto foot = body->Find("Foot");
    foot->GetComponent<BoxCollider>()->SetSize({3, 1});
    RunFor(2);
    // The foot hangs 1 below the body and is 1 high, so the body rests at 1 + 0.5.
    EXPECT_NEAR(body->Position().y, 1.5f, 0.03f);
    // The force cancels gravity and adds 50 of acceleration for a mass of exactly 4. Had the
    // threefold width raised the mass to 12, the same force would leave only about 10.
    Body(body).AddForce({0, 4 * (9.81f + 50)});
    Tick(2);
    EXPECT_NEAR(Body(body).Velocity().y, 1, 0.25f);
    RunFor(1);
    // Without its foot the body has no collider and drops through the floor, while the foot, now
    // without a body, stays where it was let go.
    foot->SetParent(nullptr);
    RunFor(1);
    EXPECT_LT(body->Position().y, -2);
    EXPECT_NEAR(foot->Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, AKinematicMoveCarriesItsLoadAndEndsOnTheSpot) {
    const auto lift = Build("{Rigidbody: {type: Kinematic}, BoxCollider: {size: [3, 1]}}");
    const auto ball = Ball({0, 1});
    RunFor(2);
    // 120 steps of at most 0.02 allow 2.4, more than the 1 needed. MoveTowards stops at the goal,
    // so the surplus steps do nothing and the ball ends 1 above the lift.
    for (int i = 0; i < 120; ++i, Tick())
        Body(lift).MovePosition(MoveTowards(lift->Position(), {0, 1}, 0.02f));
    EXPECT_NEAR(ball->Position().y, 2, 0.03f);
    // A single call followed by a whole second: the body must arrive and halt, not drift on with
    // the speed that took it there.
    Body(lift).MovePosition({9, 1});
    RunFor(1);
    EXPECT_EQ(lift->Position(), Vec2(9, 1));
}

TEST_F(PhysicsTest, LocksAndTheSimulatedFlagHoldABody) {
    const auto rail = Ball({0, 0}, "{freezeY: true}"), idle = Ball({-5, 0}, "{simulated: false}");
    Body(rail).AddImpulse({1, 1});
    RunFor(1);
    // The locked axis ignores both gravity and the upward half of the impulse, so only 1 unit of
    // travel along x remains.
    EXPECT_LT(Distance(rail->Position(), {1, 0}), 0.03f);
    EXPECT_EQ(idle->Position(), Vec2(-5, 0));
    EXPECT_FALSE(Physics::OverlapPoint({-5, 0}));
    Body(idle).SetSimulated(true);
    // Asked without a tick in between, so switching the simulation on must make the body visible
    // to queries at once.
    EXPECT_TRUE(Physics::OverlapPoint({-5, 0}));
    RunFor(1);
    EXPECT_LT(idle->Position().y, -4);
}

TEST_F(PhysicsTest, JointsHoldUntilOverloadedOrLeftAlone) {
    const auto rig = Build(R"(
children:
  - {name: Hook, Rigidbody: {type: Static}}
  - {name: Sign, active: false}
  - {name: Link, at: [0, -1], Rigidbody: {}, DistanceJoint: {connectedBody: Hook}}
  - {name: Load, at: [0, -2], Rigidbody: {},
     HingeJoint: {connectedBody: Link, anchor: [0, 1], breakForce: 30, onBreak: Sign.SetActive(true)}})");
    const auto load = rig->Find("Load"), link = rig->Find("Link");
    RunFor(1);
    EXPECT_NEAR(load->Position().y, -2, 0.02f);
    // The load's weight goes from about 9.8 to 39.2, past the hinge's limit of 30. The break fires
    // onBreak, which shows Sign, while the link's own joint has no limit set and holds.
    Body(load).SetMass(4);
    RunFor(1);
    EXPECT_TRUE(rig->Find("Sign")->IsActive());
    EXPECT_LT(load->Position().y, -4);
    EXPECT_NEAR(link->Position().y, -1, 0.02f);
    // Taking away one end of a joint must release the other, so the link falls.
    Destroy(rig->Find("Hook"));
    RunFor(1);
    EXPECT_LT(link->Position().y, -4);
}

TEST_F(PhysicsTest, CastsFindTheNearestAndPressesTheFront) {
    const auto scene = Build(R"(
children:
  - {name: Far, at: [6, 0], BoxCollider: {}}
  - {name: Zone, at: [3, 0], z: -1, CircleCollider: {trigger: true}}
  - {name: Behind, at: [3, 0], layer: 9, CircleCollider: {radius: 0.2}}
  - {name: Self, BoxCollider: {}})");
    const QueryFilter others = QueryFilter().Ignoring(*scene->Find("Self"));
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0})), "Self");
    // The direction has length 5 but the distance is still in world units: Zone's near side is at
    // 3 - 0.5 = 2.5, which is also why the next ray, 2.4 long, finds nothing.
    EXPECT_FLOAT_EQ(Physics::Raycast({0, 0}, {5, 0}, 10, others).distance, 2.5f);
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 2.4f, others)), "nothing");
    EXPECT_EQ(NameOf(Physics::Raycast({0, 0}, {1, 0}, 10, others.WithoutTriggers())), "Behind");
    EXPECT_EQ(NameOf(Physics::Linecast({9, 0}, {0, 0}, LayerMask::Only(9))), "Behind");
    EXPECT_EQ(NameOf(Physics::RaycastAll({1, 0}, {1, 0}).back()), "Far");
    // A cast without a direction reports what lies at its start.
    EXPECT_EQ(NameOf(Physics::Raycast({6, 0}, {0, 0})), "Far");
    // The centre, at 6.6, is outside Far, whose side is at 6.5. Only the width of the box makes it
    // overlap.
    EXPECT_EQ(NameOf(Physics::BoxCast({6.6f, 0}, {0.25f, 0.25f}, 0, {0, 0})), "Far");
    // The circle touches Far's top at 0.5 when its centre is at 1, so it has travelled 2.
    EXPECT_NEAR(Physics::CircleCast({6, 3}, 0.5f, {0, -1}).distance, 2, 0.02f);
    EXPECT_EQ(Physics::OverlapCollider(*scene->Find("Zone")->GetComponent<Collider>()).Count(), 1);
    // Zone and Behind share a centre, and Zone wins by its lower z, although it is a trigger.
    EXPECT_EQ(GetSystem<PointerRouter>().Pick({.world = {3, 0}})->name, "Zone");
    scene->Find("Far")->SetPosition({0, 5});
    // Far was moved without a tick, so queries must see new positions immediately.
    EXPECT_EQ(NameOf(Physics::Raycast({0, 1}, {0, 1})), "Far");
}

TEST_F(PhysicsTest, ImpossibleShapesAreRefusedAtLoad) {
    for (const char* component :
         {"BoxCollider: {size: [1, 0]}", "CircleCollider: {radius: 0}", "CapsuleCollider: {size: -1}",
          "PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}",
          "PolygonCollider: {points: [[0, 0], [2, 2], [2, 0], [0, 1]]}",
          "EdgeCollider: {points: [[0, 0], [0, 0]]}", "HingeJoint: {}", "Rigidbody: {mass: 0}"}) {
        // The message has to point to the file and its first line, where the component is written.
        EXPECT_THAT(LoadError(component), HasSubstr(".yaml:1")) << component;
    }
}

TEST_F(PhysicsTest, NoValueAtRunTimeAbortsTheSolver) {
    Floor();
    const auto thing =
        Build(R"({at: [0, 1], Rigidbody: {}, BoxCollider: {}, CapsuleCollider: {}, CircleCollider: {},
        EdgeCollider: {points: [[0, 0], [1, 0]]}, PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}})");
    const float nan = std::numeric_limits<float>::quiet_NaN(),
                infinity = std::numeric_limits<float>::infinity();
    // Nothing in the loop is compared. The test passes if no mixture of zero, tiny, mirrored, huge
    // or non-finite values stops the program.
    for (const float value : {0.f, 1e-30f, 1e-4f, 3e-3f, -1.f, 9e3f, 1e30f, infinity, nan}) {
        for (const Vec2& scale : {Vec2(value, value), Vec2(value, 1), Vec2(1, 1)}) {
            thing->SetLocalScale(scale);
            // With a scale of 1 the value goes into the position and angle instead. Otherwise the
            // pose stays ordinary, so that each round strains one thing.
            thing->SetPose(scale.x == 1 ? Vec2(value, value) : Vec2(0, 1), scale.x == 1 ? value : 0);
            Tick(2);
            Physics::Raycast({0, 0}, scale, value);
            Physics::Raycast(scale, {1, 0});
            Physics::BoxCast({0, 3}, scale, value, {0, -1});
            Physics::CircleCast(scale, value, scale);
        }
    }
    EXPECT_THROW(Body(thing).SetVelocity({nan, 0}), Fault);
}

TEST_F(PhysicsTest, AHeapFallsTheSameWayWhateverWasSimulatedBefore) {
    const auto pour = [&](int count) {
        const auto level = Build("{PolygonCollider: {points: [[-4, 4], [0, 0], [4, 4], [0, -1]]}}");
        // The balls start at -1.1, -0.1 and 0.9 by turns, each 0.4 higher, so none overlap at the
        // start: neighbours are at least 1.07 apart. As children of the level they go when it is
        // destroyed.
        for (int i = 0; i < count; ++i) Ball({i % 3 - 1.1f, 3 + i * 0.4f})->SetParent(level);
        RunFor(2);
        const Vec2 last = level->Child(count - 1)->Position();
        Destroy(level);
        RunFor(0.1f);
        return last;
    };
    const Vec2 first = pour(15);
    pour(7);
    // Compared exactly, without a tolerance. The smaller pour in between leaves the engine with a
    // different past, which must not change a single bit of the result.
    EXPECT_EQ(pour(15), first);
}

TEST(PolygonTest, ConvexPiecesCoverAComb) {
    List<Vec2> comb{{0, 0}, {0, 3}};
    for (float x = 0; x < 8; x += 2)
        comb.insert(comb.end(), {{x + 1, 3}, {x + 1, 1}, {x + 2, 1}, {x + 2, 3}});
    // The last corner, (4, 0), lies in the middle of the straight bottom edge, and such a corner
    // must not count as a fault in the outline.
    comb.insert(comb.end(), {{9, 3}, {9, 0}, {4, 0}});
    ASSERT_TRUE(IsSimplePolygon(comb));
    float area = 0;
    for (const List<Vec2>& piece : SplitConvex(comb)) {
        EXPECT_LE(piece.Count(), 8);
        // The centroid of three corners lies inside a convex piece, so if it is outside the comb
        // the piece bridges a gap.
        EXPECT_TRUE(PolygonContains(comb, (piece[0] + piece[1] + piece[2]) / 3.f));
        area += SignedArea(piece);
    }
    // The comb runs clockwise and has a signed area of -(27 - 4 * 2) = -19, while its pieces run
    // the other way and add up to +19. A gap or an overlap would change the sum.
    EXPECT_FLOAT_EQ(area, -SignedArea(comb));
}

}  // namespace
}  // namespace bw
