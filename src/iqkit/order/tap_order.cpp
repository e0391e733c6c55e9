// The player memorises an order, then taps the buttons into a row.

#include "iqkit/host/shared_hosts.h"
#include "iqkit/order/countdown.h"
#include "iqkit/teaser.h"

namespace bw {

/// Shows the order during a countdown, collects the taps, and shows it again for the verdict.
class NV_TapOrderControl : public Component {
public:
    List<Ref<Object>> listPos;  ///< The slots of the answer row.
    std::string stringRequire;
    float timeStart = 5.5f;
    bool canClick = false;
    Ref<WorldText> text;
    Ref<Object> Order;    ///< What is to be memorised.
    Ref<Object> Content;  ///< The buttons.
    Ref<N12> levelS;

    static void Describe(Schema<NV_TapOrderControl>& s) {
        s.Required("listPos", &NV_TapOrderControl::listPos);
        s.Required("stringRequire", &NV_TapOrderControl::stringRequire);
        s.Optional("timeStart", &NV_TapOrderControl::timeStart).Min(0);
        s.Required("text", &NV_TapOrderControl::text);
        s.Optional("Order", &NV_TapOrderControl::Order);
        s.Optional("Content", &NV_TapOrderControl::Content);
        s.Required("levelS", &NV_TapOrderControl::levelS);
        s.Method("Check", &NV_TapOrderControl::Check);
    }

    void Start() override { StartSequence(CountDown()); }

    void Get(const std::string& value, Object& button) {
        if (!CanPlay() || !listPos.HasIndex(collected_)) return;
        stringCollect_ += value;
        StartSequence(Move::MoveObjectOverSecond(button, listPos[collected_++]->Position(), kFlightSeconds));
        StartSequence(Move::ScaleOverSecond(button, Vec2(kScaleInRow), kFlightSeconds));
        if (stringCollect_.size() == stringRequire.size()) Check();
    }

    void Check() { StartSequence(Compare()); }

private:
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kCompareSeconds = 0.3f;
    static constexpr float kScaleInRow = 0.8f;

    Sequence CountDown() {
        if (Content) Content->SetActive(false);
        ShowCountdown(*text, timeStart);
        while (IsCountingDown(timeStart)) {
            timeStart -= Time::Delta();
            ShowCountdown(*text, timeStart);
            co_await EndOfFrame();
        }
        text->Owner().SetActive(false);
        canClick = true;
        if (Order) Order->SetActive(false);
        if (Content) Content->SetActive(true);
    }

    Sequence Compare() {
        co_await Seconds(kFlightSeconds);
        if (Order) Order->SetActive(true);
        co_await Seconds(kCompareSeconds);
        levelS->Judge(stringCollect_ == stringRequire);
    }

    int collected_ = 0;
    std::string stringCollect_;
};
BW_COMPONENT(NV_TapOrderControl);

/// A tap sends it to the next slot of the row, once.
class NV_TapOrderButton : public TapItem {
public:
    std::string value;
    Ref<NV_TapOrderControl> controller;

    NV_TapOrderButton() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV_TapOrderButton>& s) {
        s.Inherit<TapItem>();
        s.Required("value", &NV_TapOrderButton::value);
        s.Required("controller", &NV_TapOrderButton::controller);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && controller->canClick && canClick_; }
    void OnTap() override {
        canClick_ = false;
        controller->Get(value, Owner());
    }

    bool canClick_ = true;
};
BW_COMPONENT(NV_TapOrderButton);

/// Marks the place of a helping hand. It only keeps time, and shows nothing.
class NVTouchHand_Item : public Component {
public:
    float timeWait = 10;

    static void Describe(Schema<NVTouchHand_Item>& s) { s.Optional("timeWait", &NVTouchHand_Item::timeWait); }
    Sequence ShowHan() { co_await Seconds(timeWait); }
};
BW_COMPONENT(NVTouchHand_Item);

}  // namespace bw
