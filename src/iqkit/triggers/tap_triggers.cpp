// Taps that do one small thing, from which a level can be wired together.

#include "iqkit/teaser.h"

namespace bw {

/// A tap shows its first child.
class NV_ClickActiveChild : public TapItem {
public:
    NV_ClickActiveChild() : TapItem(Ripple::None) {}

    void OnLoad() override {
        if (Owner().ChildCount() == 0) throw Fault("there is no child to show");
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !Owner().Child(0)->IsActive(); }
    void OnTap() override { Owner().Child(0)->SetActive(true); }
};
BW_COMPONENT(NV_ClickActiveChild);

/// Each tap shows one more of its children, whatever the play gate says.
class TapActiveChild : public TapItem {
public:
    TapActiveChild() : TapItem(Ripple::None) {}

private:
    bool AcceptsPress() const override { return FirstHidden() != nullptr; }
    void OnTap() override { FirstHidden()->SetActive(true); }

    Ref<Object> FirstHidden() const {
        for (const Ref<Object>& child : Owner().Children()) {
            if (!child->IsActive()) return child;
        }
        return {};
    }
};
BW_COMPONENT(TapActiveChild);

/// A decoy: a tap shows the wrong-answer mark, and costs nothing.
class ItemClickShowFalse : public TapItem {
public:
    ItemClickShowFalse() : TapItem(Ripple::None) {}

private:
    void OnTap() override { WrongEffect::On(); }
};
BW_COMPONENT(ItemClickShowFalse);

/// A tap raises its event.
class TapDoSth : public Component {
public:
    Event<> myEvent;
    bool isTapOnce = false;
    bool isShowFalse = false;  ///< The wrong-answer mark follows.

    static void Describe(Schema<TapDoSth>& s) {
        s.Optional("myEvent", &TapDoSth::myEvent);
        s.Optional("isTapOnce", &TapDoSth::isTapOnce);
        s.Optional("isShowFalse", &TapDoSth::isShowFalse);
    }

    void OnPointerPress(const Pointer& pointer) override {
        if (!CanPlay() || !active_ || IsMessageShown()) return;
        if (isTapOnce) active_ = false;
        TapEffect::On(pointer.world);
        myEvent();
        if (isShowFalse) WrongEffect::On();
    }

private:
    bool active_ = true;
};
BW_COMPONENT(TapDoSth);

/// Raises its event when enough things have been picked, and at each pick after that.
class PickRequiredManager : public Component {
public:
    int requiredPickCount = 0;
    Event<> myEvent;

    static void Describe(Schema<PickRequiredManager>& s) {
        s.Required("requiredPickCount", &PickRequiredManager::requiredPickCount).Min(1);
        s.Optional("myEvent", &PickRequiredManager::myEvent);
        s.Method("Get", &PickRequiredManager::Get);
        s.Method("CallEvent", &PickRequiredManager::CallEvent);
    }

    void Get() {
        if (CanPlay() && ++count_ >= requiredPickCount) CallEvent();
    }

    void CallEvent() {
        if (CanPlay()) myEvent();
    }

private:
    int count_ = 0;
};
BW_COMPONENT(PickRequiredManager);

/// A tap picks it, once.
class PickToWin : public TapItem {
public:
    Ref<PickRequiredManager> manager;
    bool doEffect = false;  ///< The pick shows its first child.

    PickToWin() : TapItem(Ripple::None) {}

    static void Describe(Schema<PickToWin>& s) {
        s.Inherit<TapItem>();
        s.Required("manager", &PickToWin::manager);
        s.Optional("doEffect", &PickToWin::doEffect);
    }

private:
    bool AcceptsPress() const override { return canPick_ && CanPlay() && !IsMessageShown(); }
    void OnTap() override {
        canPick_ = false;
        manager->Get();
        if (doEffect && Owner().ChildCount() > 0) Owner().Child(0)->SetActive(true);
    }

    bool canPick_ = true;
};
BW_COMPONENT(PickToWin);

}  // namespace bw
