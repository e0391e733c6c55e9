#include "engine/physics/physics.h"
#include "pinpull/mechanisms/shuttle.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kShrinkPerFrame = 0.2f;
constexpr float kGrowPerFrame = 0.3f;
/// A scale within this of its goal has got there.
constexpr float kScaleReached = 0.02f;
constexpr float kScatter = 0.05f;

/// One of two portals. What falls or walks into either comes out of the other, once.
class TeleportPad : public Shuttle {
public:
    Ref<TeleportPad> other;
    bool isQuick = false;  ///< Without shrinking and growing: for liquids and coins.
    float rot = 1;         ///< Degrees per frame that its first child turns.

    static void Describe(Schema<TeleportPad>& s) {
        s.Inherit<Shuttle>();
        s.Required("other", &TeleportPad::other);
        s.Optional("isQuick", &TeleportPad::isQuick);
        s.Optional("rot", &TeleportPad::rot);
    }

    void OnLoad() override {
        Shuttle::OnLoad();
        if (!other || other == this) throw Fault("a pad needs another as its partner");
        if (Owner().ChildCount() == 0) throw Fault("a pad needs a child to spin");
    }

    void Update() override {
        Owner().Child(0)->Rotate(rot);
        Patrol();
    }

    void OnTriggerEnter(Collider& entering) override {
        if (!entering.HasTag(Tags::kPin)) SuckIn(entering.Owner());
    }

    /// Pooled things outlive the level, and must not be left small or frozen.
    void OnDisable() override {
        while (!passing_.empty()) Release(passing_.back());
    }

private:
    struct Traveller {
        Ref<Rigidbody> body;
        Vec2 defaultScale;

        bool operator==(const Traveller& rhs) const { return body.Get() == rhs.body.Get(); }
    };

    void SuckIn(Object& obj) {
        const Ref<Rigidbody> body = obj.GetComponent<Rigidbody>();
        if (!body) return;
        if (objs_.Contains(&obj) || other->objs_.Contains(&obj)) return;
        const Traveller traveller{body, obj.LocalScale()};
        Admit(traveller);
        body->SetKinematic(true);
        StartSequence(DoSuckIn(traveller));
    }

    // Both sequences keep their own scale, because characters reset theirs whenever they turn.
    Sequence DoSuckIn(Traveller traveller) {
        Vec2 scale = traveller.defaultScale;
        while (!isQuick && traveller.body && std::abs(scale.x) > kScaleReached) {
            scale = Lerp(scale, Vec2(), kShrinkPerFrame);
            Draw(*traveller.body, scale, Position(), kShrinkPerFrame);
            co_await NextFrame();
        }
        Release(traveller);
        if (other) other->SpitOut(traveller, scale);
    }

    void SpitOut(const Traveller& traveller, Vec2 scale) {
        if (!traveller.body) return;
        if (IsLive()) {
            StartSequence(DoSpitOut(traveller, scale));
            return;
        }
        // A hidden pad cannot play the growth, so what it lets out is whole at once rather than left shrunk
        // to nothing.
        Admit(traveller);
        PlaceAtExit(*traveller.body);
        Release(traveller);
    }

    Sequence DoSpitOut(Traveller traveller, Vec2 scale) {
        Admit(traveller);
        PlaceAtExit(*traveller.body);
        // A moving pad leaves behind what it lets out: the thing grows towards where the pad was.
        const Vec2 exit = Position();
        const float fullWidth = std::abs(traveller.defaultScale.x) - kScaleReached;
        while (!isQuick && traveller.body && std::abs(scale.x) < fullWidth) {
            scale = Lerp(scale, traveller.defaultScale, kGrowPerFrame);
            Draw(*traveller.body, scale, exit, kGrowPerFrame);
            co_await NextFrame();
        }
        Release(traveller);
    }

    // Bodies that come out at one and the same point have no side to be pushed apart to, and a stream of
    // drops would stand in a pillar on the pad.
    void PlaceAtExit(Rigidbody& body) const {
        body.SetPosition(Position() + Vec2(Random().Range(-kScatter, kScatter), 0));
    }

    static void Draw(Rigidbody& body, Vec2 scale, Vec2 goal, float share) {
        body.Owner().SetLocalScale(scale);
        body.SetPosition(Lerp(body.Position(), goal, share));
    }

    void Admit(const Traveller& traveller) {
        objs_.push_back(traveller.body->Owner());
        passing_.push_back(traveller);
        traveller.body->Stop();
    }

    // NOLINTNEXTLINE(performance-unnecessary-value-param): the caller may hand in the entry that goes.
    void Release(Traveller traveller) {
        if (!passing_.Remove(traveller) || !traveller.body) return;
        traveller.body->SetKinematic(false);
        traveller.body->Owner().SetLocalScale(traveller.defaultScale);
    }

    List<Ref<Object>> objs_;   ///< All that it has swallowed or spat out.
    List<Traveller> passing_;  ///< Those that are shrinking or growing now.
};

}  // namespace

BW_COMPONENT(TeleportPad);

}  // namespace bw
