#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// A switch: each tap shows or hides its first child.
class NV143_ButtonActiveChild : public TapItem {
public:
    NV143_ButtonActiveChild() : TapItem(Ripple::None) {}

    /// A switch without a child says so and does nothing.
    void Start() override {
        if (Owner().ChildCount() > 0) {
            child_ = Owner().Child(0);
        } else {
            LogError("errr");
        }
    }

private:
    void OnTap() override {
        if (child_) child_->SetActive(!child_->IsActive());
    }

    Ref<Object> child_;
};
BW_COMPONENT(NV143_ButtonActiveChild);

/// The player switches some things on and leaves the others off. After a wrong pattern he may go on.
class NV143_CheckListChildernActive : public Component {
public:
    List<Ref<Object>> listItemCheckActive, listItemCheckDeactive;
    Ref<N12> levelS;

    static void Describe(Schema<NV143_CheckListChildernActive>& s) {
        s.Required("listItemCheckActive", &NV143_CheckListChildernActive::listItemCheckActive);
        s.Required("listItemCheckDeactive", &NV143_CheckListChildernActive::listItemCheckDeactive);
        s.Required("levelS", &NV143_CheckListChildernActive::levelS);
        s.Method("Check", &NV143_CheckListChildernActive::Check);
    }

    void Check() { levelS->Judge(std::ranges::all_of(listItemCheckActive, IsOn) && AreAllOff()); }

private:
    static bool IsOn(const Ref<Object>& item) { return item->Child(0)->IsActive(); }

    bool AreAllOff() const {
        for (int i = 0; i < listItemCheckDeactive.Count(); ++i) {
            Log("Check Child {}{}", i, listItemCheckDeactive[i]->name);
            if (IsOn(listItemCheckDeactive[i])) return false;
        }
        return true;
    }
};
BW_COMPONENT(NV143_CheckListChildernActive);

/// Hands the pattern in.
class NV143_OKButton : public TapItem {
public:
    Ref<NV143_CheckListChildernActive> levelC;

    NV143_OKButton() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV143_OKButton>& s) {
        s.Inherit<TapItem>();
        s.Optional("levelC", &NV143_OKButton::levelC);
    }

private:
    void OnTap() override {
        if (!levelC) return LogError("err");
        levelC->Check();
    }
};
BW_COMPONENT(NV143_OKButton);

}  // namespace bw
