#pragma once

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/tap_item.h"

// The things to tap in a level on the N12 host: each is the right choice or a wrong one.

namespace bw {

/// A tap chooses it.
class N12_item : public TapItem {
public:
    Ref<N12> levelS;
    bool right = false;

    static void Describe(Schema<N12_item>& s);

protected:
    void OnTap() override { Report(); }
    /// With the line "Come false" before a wrong choice.
    void Report();
    /// Tells the host, or logs that there is none.
    void Judge();
};

/// Can be chosen only once it, and every one of `listOther`, has been unlocked.
class N12_Item_TouchCondition : public N12_item {
public:
    bool canChoose = false;
    List<Ref<N12_Item_TouchCondition>> listOther;

    static void Describe(Schema<N12_Item_TouchCondition>& s);
    void CanChoseThis() { canChoose = true; }

private:
    bool AcceptsPress() const override;
    void OnTap() override;
};

}  // namespace bw
