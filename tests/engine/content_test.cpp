/*
 * Checks how YAML becomes objects: prefabs with parameters, overrides and repeats, and the message
 * that each kind of mistake gives. The fixture adds small prefabs in memory that build on one
 * another, and the tests load short texts that use them. Sample supplies fields of different kinds
 * for those texts to fill.
 */
#include "support/world_fixture.h"

namespace bw {
namespace {

BW_ENUM(Mood, Calm, Cross);

// Has a number with a minimum, an enum, a text, a reference, a list with a least count and an
// event, so that each can be filled rightly and wrongly. OnLoad throws for one label, to show how
// a component's own refusal is reported.
class Sample : public Component {
public:
    float size = 1;
    Mood mood = Mood::Calm;
    std::string label;
    Ref<Sample> other;
    List<Vec2> stops;
    Event<> done;

    static void Describe(Schema<Sample>& s) {
        s.Optional("size", &Sample::size).Min(0);
        s.Optional("mood", &Sample::mood);
        s.Optional("label", &Sample::label);
        // In YAML this is the name of an object, which must carry a Sample.
        s.Optional("other", &Sample::other);
        s.Optional("stops", &Sample::stops).Count(2);
        s.Optional("done", &Sample::done);
    }

    void OnLoad() override {
        if (label == "impossible") throw Fault("cannot be");
    }
};
BW_COMPONENT(Sample);

class Prefabs : public WorldFixture {
protected:
    Prefabs() {
        // The list passed as things is spliced in among the children, after Floor.
        content.AddFile("prefabs/kit/room.yaml",
                        "{params: {things: []}, children: [{name: Floor}, $things]}");
        // A use without "who" is refused, while size falls back to 2. Lid is named by the box's
        // own Sample, although it is declared further down.
        content.AddFile("prefabs/kit/box.yaml", R"(
params: {size: 2, who: required}
Sample: {size: $size, label: "for ${who}", other: Lid}
children: [{name: Lid, Sample: {}}])");
        // Fills in "who" and changes one field of the box's Sample; the size and label set by box
        // stay. A size given to gift is handed on to box.
        content.AddFile("prefabs/kit/gift.yaml", "{use: box, who: you, Sample: {mood: Cross}}");
        content.AddFile("prefabs/loop.yaml", "children: [{use: loop}, {use: loop}]");
        // Every round doubles p, from 1 to [1, 1] to [[1, 1], [1, 1]], so this one is stopped for
        // its size.
        content.AddFile("prefabs/grow.yaml", "{params: {p: 1}, use: grow, p: [$p, $p]}");
    }
};

TEST_F(Prefabs, ParametersOverridesAndRepeatsCombine) {
    const Ref<Object> room = Build(R"(
use: kit/room
things:
  - {use: gift, size: 5, set: {Lid: {active: false}}, each: [{at: [1, 0]}, {name: Second, Sample: {label: x}}]})");
    // Floor and the two objects that "each" makes out of the one entry.
    ASSERT_EQ(room->ChildCount(), 3);
    // An object that is given no name is called after box, the prefab at the bottom, and not after
    // gift.
    const Ref<Sample> first = room->Find("box")->GetComponent<Sample>();
    const Ref<Sample> second = room->Find("Second")->GetComponent<Sample>();
    EXPECT_EQ(first->Position(), Vec2(1, 0));
    EXPECT_EQ(first->label, "for you");
    EXPECT_EQ(second->label, "x");
    // The second entry changes the label alone, so the size and mood of the shared part still
    // hold.
    EXPECT_EQ(second->size, 5);
    EXPECT_EQ(second->mood, Mood::Cross);
    EXPECT_EQ(second->other->Owner().Parent(), room->Find("Second")) << "a name means the nearest object";
    // The change under "set" reaches the Lid of every repeat.
    EXPECT_FALSE(second->other->Owner().IsActive());
}

TEST_F(Prefabs, EveryMistakeGivesOneMessageWithItsPlaceAndLeavesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nname: [", ".yaml:2: "},
        {"at: &a [*a]", ".yaml:1: the file is nested too deeply"},
        {"name: a\nSampel: {}", ":2: unknown component or parameter 'Sampel'"},
        {"Sample:\n  sise: 1", ":2: Sample has no field 'sise'"},
        {"Sample: {size: big}", ":1: expected a number for 'size', found 'big'"},
        {"at: [nan, 0]", "expected a number"},
        {"Sample: {size: -1}", "'size' must be at least 0"},
        {"Sample: {mood: Glad}", "'Glad' is not one of Calm, Cross"},
        {"Sample: {stops: [[0, 0]]}", "'stops' needs at least 2 entries"},
        {"Sample: {other: Nobody}", "no object 'Nobody' with a Sample"},
        {"{Sample: {other: T}, children: [{name: T, Sample: {}, each: [{}, {}]}]}", "'T' could be"},
        {"Sample: {done: Explode}", "a method 'Explode'"},
        {"Sample: {done: SetActive}", "'SetActive' takes 1 argument"},
        {"children:\n  - Sample: {label: impossible}", ":2: Sample of 'Sample': cannot be"},
        {"layer: 32", "layers run from 0 to 31"},
        {"use: kit/box", "needs 'who'"},
        {"{use: kit/gift, set: {Bow: {}}}", "no object 'Bow' to change"},
        {"use: loop", "prefabs/loop.yaml:1: prefab 'loop' includes itself"},
        {"use: grow", "has grown too large"},
        {"use: ../layers", "unknown prefab"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(LoadError(yaml), ::testing::HasSubstr(message)) << yaml;
        // A load that fails halfway has to remove the objects it had made by then; one left over
        // would also spoil the count for the cases after it.
        EXPECT_EQ(SceneRoot().ChildCount(), 0) << yaml;
    }
}

}  // namespace
}  // namespace bw
