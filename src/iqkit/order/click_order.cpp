// The player numbers things by tapping them, and the order is the answer.

#include "iqkit/host/shared_hosts.h"
#include "iqkit/order/order_record.h"
#include "iqkit/teaser.h"

namespace bw {

/// Spells the tapped items' letters, and compares them with the answer.
class NV_ClickOrder : public Component {
public:
    std::string AnsRequire;
    bool canChooseAgain = false;  ///< A letter may come twice.
    bool autoCheck = false;       ///< Judges at the answer's length; otherwise the level calls `Check`.
    bool canLose = false;
    List<Ref<Object>> lisrOrderText;  ///< Hidden marks, one for each letter.
    Ref<N12> levelS;

    static void Describe(Schema<NV_ClickOrder>& s) {
        s.Required("AnsRequire", &NV_ClickOrder::AnsRequire);
        s.Optional("canChooseAgain", &NV_ClickOrder::canChooseAgain);
        s.Optional("autoCheck", &NV_ClickOrder::autoCheck);
        s.Optional("canLose", &NV_ClickOrder::canLose);
        s.Required("lisrOrderText", &NV_ClickOrder::lisrOrderText);
        s.Required("levelS", &NV_ClickOrder::levelS);
        s.Method("Check", &NV_ClickOrder::Check);
    }

    void OnLoad() override {
        if (lisrOrderText.size() < AnsRequire.size()) throw Fault("every letter of the answer needs a mark");
    }

    void Get(const std::string& order, Vec2 position) {
        if (!canChooseAgain && ansGet_.find(order) != std::string::npos) return;
        const int length = static_cast<int>(ansGet_.size() + order.size());
        if (!PlaceOrderMark(lisrOrderText, length - 1, position)) return;
        ansGet_ += order;
        if (autoCheck && ansGet_.size() == AnsRequire.size()) Check();
    }

    void Check() {
        const bool right = ansGet_ == AnsRequire;
        if (CanPlay() && (right || canLose)) levelS->Judge(right);
    }

private:
    std::string ansGet_;
};
BW_COMPONENT(NV_ClickOrder);

/// A tap adds its letter.
class NV_OrderToClick : public TapItem {
public:
    std::string order;
    Ref<NV_ClickOrder> Controller;
    Vec2 localOffset;  ///< Where its mark goes, in its own scale.

    NV_OrderToClick() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV_OrderToClick>& s) {
        s.Inherit<TapItem>();
        s.Required("order", &NV_OrderToClick::order);
        s.Required("Controller", &NV_OrderToClick::Controller);
        s.Optional("localOffset", &NV_OrderToClick::localOffset);
    }

private:
    void OnTap() override { Controller->Get(order, Position() + localOffset * Owner().Scale()); }
};
BW_COMPONENT(NV_OrderToClick);

}  // namespace bw
