#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/countdown_text.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player breaks something to stop a countdown. The level binds the win.
class NV100 : public LoggedHost {
public:
    static void Describe(Schema<NV100>& s) {
        s.Inherit<LevelHost>();
        s.Method("DoSomething", &NV100::DoSomething);
    }

    void DoSomething() { Lose(); }
};
BW_COMPONENT(NV100);

/// Enough taps break it.
class NV100_BreakItem : public TapItem {
public:
    int tapNeed = 1;
    int tapCount = 0;
    Sprite im;  ///< Its picture once broken.
    Ref<Object> objectNeedDeactive;

    NV100_BreakItem() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV100_BreakItem>& s) {
        s.Inherit<TapItem>();
        s.Required("tapNeed", &NV100_BreakItem::tapNeed);
        s.Required("im", &NV100_BreakItem::im);
        s.Optional("objectNeedDeactive", &NV100_BreakItem::objectNeedDeactive);
    }

private:
    void OnTap() override {
        if (++tapCount < tapNeed) return;
        if (const Ref<SpriteRenderer> spr = GetComponent<SpriteRenderer>()) spr->sprite = im;
        if (objectNeedDeactive) objectNeedDeactive->SetActive(false);
    }
};
BW_COMPONENT(NV100_BreakItem);

/// Loses the level when it runs out; it stands still while `ObjectDeactive` is hidden.
class NV100_CountTime : public CountdownText {
public:
    Ref<NV100> levelS;
    Ref<Object> ObjectDeactive;

    static void Describe(Schema<NV100_CountTime>& s) {
        s.Inherit<CountdownText>();
        s.Required("levelS", &NV100_CountTime::levelS);
        s.Required("ObjectDeactive", &NV100_CountTime::ObjectDeactive);
    }

private:
    bool IsRunning() const override { return ObjectDeactive->IsActive(); }
    void OnRunOut() override { levelS->Lose(); }
};
BW_COMPONENT(NV100_CountTime);

}  // namespace bw
