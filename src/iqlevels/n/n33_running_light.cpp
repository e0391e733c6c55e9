#include "engine/render/sprite_renderer.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// One lamp of the row.
class N33_Bulb : public Component {
public:
    bool isOn = false;

    static void Describe(Schema<N33_Bulb>& s) { s.Optional("isOn", &N33_Bulb::isOn); }

    void Change(const Sprite& s, bool onState) {
        GetComponent<SpriteRenderer>()->sprite = s;
        isOn = onState;
    }
};
BW_COMPONENT(N33_Bulb);

/// The player stops a running light on the winning bulb, just before which it speeds up.
class N33 : public LevelHost {
public:
    Sprite onS, offS;
    List<Ref<N33_Bulb>> listBulb;  ///< In running order.
    int idWin = 0;

    N33() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N33>& s) {
        s.Inherit<LevelHost>();
        s.Required("onS", &N33::onS);
        s.Required("offS", &N33::offS);
        s.Required("listBulb", &N33::listBulb);
        s.Required("idWin", &N33::idWin);
        s.Optional("objectWin", &N33::rightChoice);
        s.Method("TurnOffAll", &N33::TurnOffAll);
        s.Method("Stop", &N33::Stop);
    }

    void OnLoad() override {
        if (!listBulb.HasIndex(idWin)) throw Fault("idWin is none of the bulbs");
    }

    void TurnOffAll() {
        for (const Ref<N33_Bulb>& bulb : listBulb) bulb->Change(offS, false);
    }

    void Stop() {
        run_ = false;
        Judge(listBulb[idWin]->isOn);
    }

private:
    static constexpr float kLeadIn = 0.5f;  ///< Before the light is switched on, and again before it runs.
    static constexpr float kDwell = 1;
    static constexpr float kDwellBeforeWin = 0.4f;
    static constexpr float kDwellOnWin = 0.6f;

    void OnOpen() override { StartSequence(RunIE()); }

    /// A stop in the first half second does not keep the light from running afterwards.
    Sequence RunIE() {
        co_await Seconds(kLeadIn);
        run_ = true;
        co_await Seconds(kLeadIn);
        for (int i = 0; run_; i = (i + 1) % listBulb.Count()) {
            TurnOffAll();
            listBulb[i]->Change(onS, true);
            co_await Seconds(i == idWin ? kDwellOnWin : i == idWin - 1 ? kDwellBeforeWin : kDwell);
        }
    }

    bool run_ = false;
};
BW_COMPONENT(N33);

/// Stops the light.
class N33_PauseButton : public HostedTapItem<N33> {
    void OnTap() override { levelS->Stop(); }
};
BW_COMPONENT(N33_PauseButton);

}  // namespace bw
