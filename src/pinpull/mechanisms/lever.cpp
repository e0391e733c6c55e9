#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/painter.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"
#include "frame/sound/sound_manager.h"
#include "pinpull/characters/character.h"
#include "pinpull/layers.h"
#include "pinpull/mechanisms/door.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kThrowSeconds = 0.4f;

/// Empty unless the object or its first child can be switched.
Ref<IOnActivated> SwitchOf(const Object& object) {
    if (const Ref<IOnActivated> own = object.GetComponent<IOnActivated>()) return own;
    return object.ChildCount() > 0 ? object.Child(0)->GetComponent<IOnActivated>() : nullptr;
}

/// The lever. Anything solid enough throws it, once, and it then switches its doors and spike traps.
class Level : public Component {
public:
    List<Ref<Object>> objs;
    AudioClip clip;
    Ref<SpriteRenderer> handle;
    Sprite sprite1;  ///< The handle of a lever that opens a door,
    Sprite sprite2;  ///< and of one that closes it.
    bool canPinActive = true;

    static void Describe(Schema<Level>& s) {
        s.Required("objs", &Level::objs).MinCount(1);
        s.Optional("clip", &Level::clip);
        s.Required("handle", &Level::handle);
        s.Required("sprite1", &Level::sprite1);
        s.Optional("sprite2", &Level::sprite2);
        s.Optional("canPinActive", &Level::canPinActive);
        s.Method("Active", &Level::Active);
    }

    void OnLoad() override {
        if (!GetComponent<Animator>()) throw Fault("a lever needs an Animator on its object");
        for (const Ref<Object>& target : objs) {
            if (!SwitchOf(*target)) throw Fault(fmt::format("'{}' cannot be switched", target->name));
        }
        // The handle that it starts with is chosen as the level starts.
        for (const Sprite& sprite : {sprite1, sprite2}) MakePicturesAhead(handle, sprite);
    }

    // The first thing that it works whose name says it is a door decides the handle: red for one that it
    // shuts. Levels name their doors so.
    void Start() override {
        for (const Ref<Object>& target : objs) {
            if (target->name.find("Door") == std::string::npos) continue;
            const Ref<Door> door = target->GetComponentInChildren<Door>();
            handle->sprite = door && door->isShut && sprite2 ? sprite2 : sprite1;
            return;
        }
    }

    void OnTriggerEnter(Collider& other) override {
        if (didActivated_ || !IsThrownBy(other.Owner())) return;
        didActivated_ = true;
        Owner().SetLayer(Layers::kDead);
        Active();
        GetComponent<Collider>()->SetEnabled(false);
    }

    void Active() { StartSequence(DoActive()); }

private:
    bool IsThrownBy(const Object& other) const {
        for (std::string_view tag : {Tags::kRock, Tags::kCoin, Tags::kWeight, Tags::kSaw}) {
            if (other.HasTag(tag)) return true;
        }
        return other.GetComponent<Character>() || other.Layer() == Layers::kTrip ||
               (canPinActive && other.HasTag(Tags::kPin));
    }

    Sequence DoActive() {
        SoundManager::Instance->PlaySFX(clip);
        GetComponent<Animator>()->SetTrigger("Active");
        co_await Seconds(kThrowSeconds);
        for (const Ref<Object>& target : objs) SwitchOf(*target)->OnActive();
    }

    bool didActivated_ = false;
};

/// A row of studs from a lever or a plate to each thing that it works, so that the player can tell which.
class Linkage : public Drawable {
public:
    List<Ref<Object>> targets;
    Sprite stud;

    static void Describe(Schema<Linkage>& s) {
        s.Inherit<Drawable>();
        s.Required("targets", &Linkage::targets);
        s.Required("stud", &Linkage::stud);
    }

    void Draw(Painter& painter) const override {
        constexpr float kGap = 0.2f;
        constexpr Vec2 kStudSize{0.08f, 0.08f};
        painter.SetTransform({});
        for (const Ref<Object>& target : targets) {
            const Vec2 from = Position(), to = target->Position();
            for (float along = kGap; along < Distance(from, to); along += kGap)
                painter.DrawSprite(stud, Rect::Around(MoveTowards(from, to, along), kStudSize), color);
        }
    }
};

}  // namespace

BW_COMPONENT(Level);
BW_COMPONENT(Linkage);

}  // namespace bw
