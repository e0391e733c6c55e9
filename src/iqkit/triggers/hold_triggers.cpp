// Things to keep a finger on: one for a while, or several at once.

#include "iqkit/checkers/conditions.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Lets a level show that something is being held.
class HoldTrigger : public Component {
public:
    Event<> onHold, onLetGo;

    static void Describe(Schema<HoldTrigger>& s) {
        s.Optional("onHold", &HoldTrigger::onHold);
        s.Optional("onLetGo", &HoldTrigger::onLetGo);
    }
};

/// Raises its event after one unbroken hold.
class NL_HoldItem : public HoldTrigger {
public:
    float timeRequire = 0;  ///< Seconds, counted while the play gate is open.
    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<NL_HoldItem>& s) {
        s.Inherit<HoldTrigger>();
        s.Required("timeRequire", &NL_HoldItem::timeRequire).Min(0);
        s.Optional("isCallEvent", &NL_HoldItem::isCallEvent);
        s.Optional("myEvent", &NL_HoldItem::myEvent);
        s.Method("callEvent", &NL_HoldItem::callEvent);
    }

    void OnPointerPress(const Pointer&) override {
        canHold_ = true;
        if (CanPlay()) onHold();
    }

    void OnPointerRelease(const Pointer&) override {
        timeCount_ = 0;
        if (std::exchange(canHold_, false) && CanPlay()) onLetGo();
    }

    void Update() override {
        if (!CanPlay() || !canHold_) return;
        timeCount_ += Time::Delta();
        if (timeCount_ < timeRequire) return;
        canHold_ = false;
        callEvent();
    }

    void callEvent() {
        if (isCallEvent) myEvent();
    }

private:
    bool canHold_ = false;
    float timeCount_ = 0;
};
BW_COMPONENT(NL_HoldItem);

/// Its object's flag is up from a finger's landing on it until any finger is lifted.
class V_ItemCheckTouch : public HoldTrigger {
public:
    void OnLoad() override {
        if (!GetComponent<ItemContainOkBool>()) throw Fault("its object needs an ItemContainOkBool");
    }

    void Start() override {
        boolCheck_ = GetComponent<ItemContainOkBool>();
        area_ = TouchRect(Owner());
    }

    void Update() override {
        const bool open = CanPlay();
        for (const Touch& touch : Input::Touches()) {
            if (open) TapEffect::On(touch.world);
            if (open && BeginsIn(touch, area_)) {
                boolCheck_->OK();
                onHold();
                OnLand();
            } else if (touch.IsEnding() && boolCheck_->isOK) {
                // A finger lifted under a popup is no mistake, but it holds nothing any longer.
                if (open) OnLift();
                boolCheck_->isOK = false;
            }
        }
        if (!open) return;
        if (std::exchange(wasHeld_, boolCheck_->isOK) && !boolCheck_->isOK) onLetGo();
    }

    bool IsIn(Vec2 point) const { return area_.Contains(point); }

private:
    virtual void OnLand() {}
    virtual void OnLift() {}

    Ref<ItemContainOkBool> boolCheck_;
    Rect area_;
    bool wasHeld_ = false;
};
BW_COMPONENT(V_ItemCheckTouch);

/// The flags of all the things that must be held together.
class CheckTouchWithOtherScriptManager : public Component {
public:
    List<Ref<ItemContainOkBool>> listBool;

    static void Describe(Schema<CheckTouchWithOtherScriptManager>& s) {
        s.Required("listBool", &CheckTouchWithOtherScriptManager::listBool);
    }

    bool Check() const { return AreAllOK(listBool); }

    void LetGoOfAll() {
        for (const auto& flag : listBool) flag->isOK = false;
    }
};
BW_COMPONENT(CheckTouchWithOtherScriptManager);

/// One of several things to hold together: the last finger's landing wins, and a lift before that loses.
class CheckTouchWithOtherScript : public V_ItemCheckTouch {
public:
    Ref<CheckTouchWithOtherScriptManager> Manager;
    bool isCallEvent = false;
    Event<> WinEvent, LoseEvent;

    static void Describe(Schema<CheckTouchWithOtherScript>& s) {
        s.Inherit<V_ItemCheckTouch>();
        s.Required("Manager", &CheckTouchWithOtherScript::Manager);
        s.Optional("isCallEvent", &CheckTouchWithOtherScript::isCallEvent);
        s.Optional("WinEvent", &CheckTouchWithOtherScript::WinEvent);
        s.Optional("LoseEvent", &CheckTouchWithOtherScript::LoseEvent);
    }

private:
    void OnLand() override {
        if (isCallEvent && Manager->Check()) WinEvent();
    }

    void OnLift() override {
        if (!isCallEvent) return;
        const bool tooEarly = !Manager->Check();
        Manager->LetGoOfAll();  // So that the other held things do not report the same lift.
        if (tooEarly) LoseEvent();
    }
};
BW_COMPONENT(CheckTouchWithOtherScript);

}  // namespace bw
