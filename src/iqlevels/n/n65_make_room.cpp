#include <limits>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// Stretch a container with two fingers until a big animal fits in.
class N65 : public LevelHost {
public:
    N65() : LevelHost({.startWait = 0, .winWait = 0.1f, .loseWait = 0.1f}) {}
};
BW_COMPONENT(N65);

/// The container.
class N65_Item : public Component {
public:
    Ref<Animator> anim;       ///< Grows it in the state "win".
    Ref<Object> botDoorOpen;  ///< Its door while that is open.
    bool isBigger = false;

    static void Describe(Schema<N65_Item>& s) {
        s.Required("anim", &N65_Item::anim);
        s.Optional("botDoorOpen", &N65_Item::botDoorOpen);
        s.Method("Close", &N65_Item::Close);
    }

    void Start() override { area_ = TouchRect(Owner(), RectForm::Unscaled); }

    /// The first two touches on the screen, whichever fingers those are.
    void LateUpdate() override {
        const List<Touch> touches = LevelTouches();
        if (touches.Count() < 2 || !CanPlay() || isBigger) {
            canDoAction_ = false;
            return;
        }
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        const float gap = Distance(first.screen, second.screen);
        if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
            if (area_.Contains(first.world) && area_.Contains(second.world)) canDoAction_ = true;
            firstDistance_ = gap;
        }
        // The container is small, so the second finger may pull from anywhere.
        const bool pulls =
            second.phase == TouchPhase::Moved || (first.phase == TouchPhase::Moved && canDoAction_);
        if (!pulls || gap <= firstDistance_ || gap - firstDistance_ < 1) return;
        anim->Play("win");
        isBigger = true;
    }

    void Close() {
        if (botDoorOpen) botDoorOpen->SetActive(false);
    }

private:
    Rect area_;
    bool canDoAction_ = false;  ///< Both fingers landed on it.
    float firstDistance_ = 0;   ///< Pixels.
};
BW_COMPONENT(N65_Item);

/// The animal. It goes to sorting order 0, so the container's front should be above that.
class N65_Elephant : public DragItem {
public:
    Ref<N65> levelS;
    List<Ref<Object>> listDesP;
    Ref<N65_Item> item;
    Ref<Animator> animCloseDoor;  ///< Shuts the door in the state "win".

    static void Describe(Schema<N65_Elephant>& s) {
        s.Required("levelS", &N65_Elephant::levelS);
        s.Required("listDesP", &N65_Elephant::listDesP);
        s.Required("item", &N65_Elephant::item);
        s.Required("animCloseDoor", &N65_Elephant::animCloseDoor);
    }

private:
    static constexpr float kReach = 1;
    static constexpr float kGlideSeconds = 0.4f;
    static constexpr float kDoorDelay = 0.2f;

    void OnDrop() override {
        const int nearest = Nearest(listDesP, std::numeric_limits<float>::max());
        if (nearest < 0 || DistanceTo(*listDesP[nearest]) > kReach || !item->isBigger) return;
        if (const Ref<SpriteRenderer> picture = GetComponent<SpriteRenderer>()) picture->sortingOrder = 0;
        GlideTo(*listDesP[nearest], kGlideSeconds);
        levelS->Win();
        StartSequence(WaitCloseDoor());
    }

    Sequence WaitCloseDoor() {
        co_await Seconds(kDoorDelay);
        animCloseDoor->Play("win");
    }
};
BW_COMPONENT(N65_Elephant);

}  // namespace bw
