// Items that answer to the phone being shaken or turned.

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"

namespace bw {

/// Raises its event at the first shake, whether or not play has begun.
class MotionDetector : public Component {
public:
    Event<> callback;

    static void Describe(Schema<MotionDetector>& s) { s.Optional("callback", &MotionDetector::callback); }
    void Start() override { filter_.Settle(); }
    void Update() override {
        if (!filter_.Sample()) return;
        SetEnabled(false);
        callback();
    }

private:
    ShakeFilter filter_;
};
BW_COMPONENT(MotionDetector);

/// Raises its event at the first shake during play.
class CheckShakeCallEvetn : public Component {
public:
    Event<> myEvent;

    static void Describe(Schema<CheckShakeCallEvetn>& s) {
        s.Optional("myEvent", &CheckShakeCallEvetn::myEvent);
        s.Method("CallEvent", &CheckShakeCallEvetn::CallEvent);
    }
    void Start() override { Shake::instance->Check(); }
    // Once for each time the detector is switched on: the shake that it acts on switches it off.
    void Update() override {
        Shake& shake = *Shake::instance;
        if (!CanPlay() || !shake.IsChecking() || !shake.isShaking) return;
        shake.StopCheck();
        CallEvent();
    }
    void CallEvent() { myEvent(); }
};
BW_COMPONENT(CheckShakeCallEvetn);

/// Holding the phone the right way wins.
class NV_CheckDirectionOfDevice : public Component {
public:
    DeviceOrientation orientWin = DeviceOrientation::Unknown;
    Ref<N12> levelS;

    static void Describe(Schema<NV_CheckDirectionOfDevice>& s) {
        s.Required("orientWin", &NV_CheckDirectionOfDevice::orientWin);
        s.Optional("levelS", &NV_CheckDirectionOfDevice::levelS);
    }
    void Update() override {
        if (CanPlay() && Input::Orientation() == orientWin && levelS) levelS->Win();
    }
};
BW_COMPONENT(NV_CheckDirectionOfDevice);

/// Raises its event the first time that the phone is held the right way.
class CheckorientOnUpdate : public Component {
public:
    DeviceOrientation orientWant = DeviceOrientation::Unknown;
    Event<> myEvent;

    static void Describe(Schema<CheckorientOnUpdate>& s) {
        s.Required("orientWant", &CheckorientOnUpdate::orientWant);
        s.Optional("myEvent", &CheckorientOnUpdate::myEvent);
    }
    void FixedUpdate() override {
        if (!CanPlay() || Input::Orientation() != orientWant) return;
        SetEnabled(false);
        myEvent();
    }
};
BW_COMPONENT(CheckorientOnUpdate);

/// A tap on it counts only while the phone is held the right way.
class TapCheckPhoneOrient : public TapItem {
public:
    DeviceOrientation orientationNeed = DeviceOrientation::Unknown;
    bool showFalseIfNotRight = false;
    Event<> myEvent;

    TapCheckPhoneOrient() : TapItem(Ripple::None) {}
    static void Describe(Schema<TapCheckPhoneOrient>& s) {
        s.Inherit<TapItem>();
        s.Required("orientationNeed", &TapCheckPhoneOrient::orientationNeed);
        s.Optional("showFalseIfNotRight", &TapCheckPhoneOrient::showFalseIfNotRight);
        s.Optional("myEvent", &TapCheckPhoneOrient::myEvent);
    }

private:
    bool AcceptsPress() const override { return CanPlay() && !IsMessageShown(); }
    void OnTap() override {
        if (Input::Orientation() == orientationNeed) {
            myEvent();
        } else if (showFalseIfNotRight) {
            WrongEffect::On();
        }
    }
};
BW_COMPONENT(TapCheckPhoneOrient);

}  // namespace bw
