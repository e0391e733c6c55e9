#include "iqkit/teaser.h"

namespace bw {

/// Hang the exit sign over either door, then unlock that one.
class N54 : public LevelHost {
public:
    N54() : LevelHost({.startWait = 0}) {}
};
BW_COMPONENT(N54);

class N54_Door : public Component {
public:
    bool isExit = false;     ///< Once it has carried the sign, for good.
    Ref<Object> E;           ///< Where the sign hangs.
    Ref<Object> loc;         ///< Where the key goes.
    Event<> onExit, onTrap;  ///< The level's own flourishes, when the key opens it with and without the sign.

    static void Describe(Schema<N54_Door>& s) {
        s.Optional("isExit", &N54_Door::isExit);
        s.Required("E", &N54_Door::E);
        s.Required("loc", &N54_Door::loc);
        s.Optional("onExit", &N54_Door::onExit);
        s.Optional("onTrap", &N54_Door::onTrap);
        s.Method("ExitOn", &N54_Door::ExitOn);
    }

    void ExitOn() { isExit = true; }
};
BW_COMPONENT(N54_Door);

namespace {

/// Something that goes to its own spot on one of the two doors, or else back.
class DoorFitting : public DragItem {
public:
    Ref<N54_Door> d1, d2;

    static void Describe(Schema<DoorFitting>& s) {
        s.Required("d1", &DoorFitting::d1);
        s.Required("d2", &DoorFitting::d2);
        s.Optional("defaultPos", &DoorFitting::home);
    }

protected:
    virtual const Object& SpotOn(const N54_Door& door) const = 0;
    virtual void Fit(N54_Door& door) = 0;

private:
    static constexpr float kReach = 0.5f;

    void OnDrop() override {
        N54_Door& door = IsNear(SpotOn(*d1), kReach) ? *d1 : *d2;
        IsNear(SpotOn(door), kReach) ? Fit(door) : GoHome();
    }
};

}  // namespace

/// The sign.
class N54_Exit : public DoorFitting {
    const Object& SpotOn(const N54_Door& door) const override { return *door.E; }

    void Fit(N54_Door& door) override {
        SetPosition(door.E->Position());
        door.ExitOn();
    }
};
BW_COMPONENT(N54_Exit);

class N54_Key : public DoorFitting {
public:
    Ref<N54> levelS;

    static void Describe(Schema<N54_Key>& s) {
        s.Inherit<DoorFitting>();
        s.Required("levelS", &N54_Key::levelS);
    }

private:
    static constexpr float kGlideSeconds = 0.4f;

    const Object& SpotOn(const N54_Door& door) const override { return *door.loc; }

    void Fit(N54_Door& door) override {
        if (door.isExit) GlideTo(*door.loc, kGlideSeconds, false);
        levelS->Judge(door.isExit);
        door.isExit ? door.onExit() : door.onTrap();
    }
};
BW_COMPONENT(N54_Key);

}  // namespace bw
