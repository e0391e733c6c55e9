#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

class NV112_Random;

/// A finger holds it down, and lifts it for good on letting go.
class NV112_Cup : public Component {
public:
    Ref<NV112_Random> Holder;
    bool isOpenned = false;
    bool canOpen = false;

    static void Describe(Schema<NV112_Cup>& s);

    void Update() override;

    bool isTouching() const { return isTouching_; }

    void Open() {
        constexpr Vec2 kLift{0, 1.2f};
        constexpr float kLiftSeconds = 0.4f;
        StartSequence(Move::MoveObjectOverSecond(Owner(), Position() + kLift, kLiftSeconds));
    }

private:
    bool isTouching_ = false;
    int touchID_ = -1;  ///< The last finger to come down on it.
};

/// A crooked shell game: the ring is always under a cup that is still down. The player wins by holding all
/// the cups at once and then lifting them, and loses by lifting one while another is free.
class NV112_Random : public Component {
public:
    List<Ref<NV112_Cup>> listCup;
    Ref<Object> ring;
    Ref<N12> levelS;

    static void Describe(Schema<NV112_Random>& s) {
        s.Required("listCup", &NV112_Random::listCup);
        s.Required("ring", &NV112_Random::ring);
        s.Required("levelS", &NV112_Random::levelS);
        s.Method("Init", &NV112_Random::Init);
        s.Method("OpenAllCup", &NV112_Random::OpenAllCup);
        s.Method("CloseAllCup", &NV112_Random::CloseAllCup);
    }

    void OnLoad() override {
        if (listCup.empty()) throw Fault("there are no cups");
    }

    /// Ends the shuffle, which is an animation on this object, and lets the player choose.
    void Init() {
        Destroy(GetComponent<Animator>());
        ring->SetPosition(Random().Pick(listCup)->Position());
        ring->SetActive(true);
        OpenAllCup();
    }

    void OpenAllCup() { Arm(true); }
    void CloseAllCup() { Arm(false); }

    /// Slips the ring under the first cup that is still down.
    void Change() {
        const auto cup = std::ranges::find_if_not(listCup, IsOpen);
        if (cup != listCup.end()) ring->SetPosition((*cup)->Position());
    }

    void Update() override {
        if (!CanPlay()) return;
        if (std::ranges::all_of(listCup, IsOpen)) return levelS->Win();
        const bool isFooled = std::ranges::any_of(listCup, IsOpen) && std::ranges::any_of(listCup, IsFree);
        if (!std::exchange(wasFooled_, isFooled) && isFooled) levelS->Lose();
    }

private:
    static bool IsOpen(const Ref<NV112_Cup>& cup) { return cup->isOpenned; }
    static bool IsFree(const Ref<NV112_Cup>& cup) { return !cup->isOpenned && !cup->isTouching(); }

    void Arm(bool armed) {
        for (const Ref<NV112_Cup>& cup : listCup) cup->canOpen = armed;
    }

    bool wasFooled_ = false;
};

BW_COMPONENT(NV112_Random);
BW_COMPONENT(NV112_Cup);

void NV112_Cup::Describe(Schema<NV112_Cup>& s) {
    s.Required("Holder", &NV112_Cup::Holder);
}

// The newest finger to come down on it holds it; any finger lifted meanwhile is logged, and the holder's
// lifts it.
void NV112_Cup::Update() {
    if (!CanPlay() || !canOpen || isOpenned || Input::Touches().empty()) return;
    const Rect area = TouchRect(Owner());
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && area.Contains(touch.world)) {
            Log("{} Vao o {}", touch.id, Owner().name);
            isTouching_ = true;
            Holder->Change();
            touchID_ = touch.id;
        }
        if (!touch.IsEnding() || !isTouching_) continue;
        Log("{} Nha ra", touch.id);
        if (touch.id != touchID_) continue;
        Log("{} Nha ra {}", touch.id, Owner().name);
        isTouching_ = false;
        isOpenned = true;
        Holder->Change();
        Open();
    }
}

}  // namespace bw
