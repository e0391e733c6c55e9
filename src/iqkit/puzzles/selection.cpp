// The player picks all the right ones of a set.

#include <algorithm>

#include "engine/physics/collider.h"
#include "frame/flow/game_controller.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/motion/springs.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

class SelectableButton;

/// Judges the buttons below it.
class SelectManager : public MiniPuzzle {
public:
    /// Right ones still to find. A level gives only those that become right later.
    int totalCorrect = 0;
    // When false, a wrong choice still brings the sound and the mark, but does not reach Fail.
    bool canLose = true;

    static void Describe(Schema<SelectManager>& s) {
        s.Inherit<MiniPuzzle>();
        s.Optional("totalCorrect", &SelectManager::totalCorrect).Min(0);
        s.Optional("canLose", &SelectManager::canLose);
    }

    void Start() override;
    void OnSelect(SelectableButton& button);

private:
    List<Ref<SelectableButton>> btns_;
};
BW_COMPONENT(SelectManager);

/// One of the set.
class SelectableButton : public Component {
public:
    bool isCorrect = false;
    bool isSelected = false;
    /// A static one pops up, wobbles and shrinks away; another glides to `defaultToPos` or vanishes at once.
    bool isStatic = true;
    Vec2 defaultToPos;  ///< Local.
    Event<> callback;   ///< After each choice of it, right or wrong.

    static void Describe(Schema<SelectableButton>& s) {
        s.Optional("isCorrect", &SelectableButton::isCorrect);
        s.Optional("isStatic", &SelectableButton::isStatic);
        s.Optional("defaultToPos", &SelectableButton::defaultToPos);
        s.Optional("callback", &SelectableButton::callback);
        s.Method("SetCorrect", &SelectableButton::SetCorrect);
        s.Method("MoveToCenter", &SelectableButton::MoveToCenter);
        s.Method("Hide", &SelectableButton::Hide);
        s.Method("MouseDown", &SelectableButton::MouseDown);
    }

    void Start() override {
        if (isStatic) Play(PopUp());
    }

    void OnPointerPress(const Pointer&) override { MouseDown(); }
    void SetCorrect(bool correct) { isCorrect = correct; }

    void MouseDown() {
        if (isSelected || !IsPanelGateOpen()) return;
        // Set before the manager is told, because OnSelect clears it again for a wrong button; set
        // afterwards, it would lock that button for good.
        isSelected = true;
        PlayPuzzleSound(SFX::buttonAppear);
        Owner().GetComponentInParent<SelectManager>()->OnSelect(*this);
        if (isStatic) Play(Springs::Wobble(Owner(), 1));
        callback();
    }

    void MoveToCenter() {
        if (!isStatic && !std::exchange(isMoving_, true)) Play(Glide());
    }

    void Hide() {
        if (std::exchange(isHiding_, true)) return;
        isStatic ? Play(Springs::Shrink(Owner())) : Owner().SetActive(false);
    }

private:
    // Holds to one motion at a time: the old one is stopped even when the button is not shown and
    // no new one starts.
    void Play(Sequence motion) {
        motion_.Stop();
        if (Owner().IsShown()) motion_ = StartSequence(std::move(motion));
    }

    Sequence PopUp() {
        constexpr float kSlack = 0.01f;
        const Ref<Collider> collider = GetComponent<Collider>();
        // Off until the pop-up has ended. Turning it back on is this sequence's last step, so the
        // sequence has to run through.
        collider->SetEnabled(false);
        co_await Springs::PopUp(Owner(), {1, 1}, kSlack);
        collider->SetEnabled(true);
    }

    // Covers a fifth of what is left in each frame, so the pace hangs on the frame rate and the
    // gap never quite closes by itself. From 1 unit away it goes to 0.8, 0.64 and so on, falls
    // under 0.03 after 16 steps, and the last line then sets the exact place.
    Sequence Glide() {
        constexpr float kShare = 0.2f;
        constexpr float kArrived = 0.03f;
        while (Distance(Owner().LocalPosition(), defaultToPos) > kArrived) {
            Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), defaultToPos, kShare));
            co_await NextFrame();
        }
        Owner().SetLocalPosition(defaultToPos);
    }

    SequenceHandle motion_;
    bool isMoving_ = false;
    bool isHiding_ = false;
};
BW_COMPONENT(SelectableButton);

// Adds the buttons that are right at the start to the number given by the level. With two of those
// and a `totalCorrect` of 1 for one that turns right later, three have to be found. SetCorrect
// does not touch the count, so the level's number must allow for it.
void SelectManager::Start() {
    btns_ = Owner().GetComponentsInChildren<SelectableButton>();
    totalCorrect +=
        static_cast<int>(std::ranges::count_if(btns_, [](const auto& b) { return b->isCorrect; }));
}

void SelectManager::OnSelect(SelectableButton& button) {
    if (!button.isCorrect) {
        PlayPuzzleSound(SFX::wrong);
        // Lets the same wrong button be chosen again, whereas a right one stays selected and so is
        // counted once.
        button.isSelected = false;
        if (canLose) Fail();
        WrongMask::Instance->SetUp(button.Position());
        return;
    }
    PlayPuzzleSound(SFX::correct);
    if (--totalCorrect > 0) return;
    Solve();
    // Runs whether or not Solve was heeded. MoveToCenter does nothing for a static button, so
    // static right ones stay in their place.
    for (const auto& each : btns_) each->isCorrect ? each->MoveToCenter() : each->Hide();
}

/// Makes the first button that lies near it a right one, and shows that button's second child.
class DropObjectChecker : public Component {
public:
    List<Ref<SelectableButton>> objs;
    Event<> callback;

    static void Describe(Schema<DropObjectChecker>& s) {
        s.Required("objs", &DropObjectChecker::objs);
        s.Optional("callback", &DropObjectChecker::callback);
        s.Method("Check", &DropObjectChecker::Check);
    }

    // Takes the first match in list order, not the nearest: with active buttons 0.9 and 0.2 away,
    // in that order, the first is chosen. If all are 1 or more away, nothing changes and
    // `callback` stays silent.
    void Check() {
        constexpr float kReach = 1;
        for (int i = 0; i < objs.Count(); ++i) {
            const Ref<SelectableButton>& button = objs[i];
            const float distance = Distance(button->Position(), Position());
            Log("{} :{}", i, distance);
            if (distance >= kReach || !button->Owner().IsActive()) continue;
            button->SetCorrect(true);
            button->Owner().Child(1)->SetActive(true);
            callback();
            return;
        }
    }
};
BW_COMPONENT(DropObjectChecker);

/// One tap on it decides the level.
class SelectionHandler : public MiniPuzzle {
public:
    bool isCorrect = false;

    static void Describe(Schema<SelectionHandler>& s) {
        s.Inherit<MiniPuzzle>();
        s.Optional("isCorrect", &SelectionHandler::isCorrect);
    }

    // Asks no gate itself; once the map is finished, Solve and Fail drop the press.
    void OnPointerPress(const Pointer&) override { isCorrect ? Solve() : Fail(); }
};
BW_COMPONENT(SelectionHandler);

}  // namespace bw
