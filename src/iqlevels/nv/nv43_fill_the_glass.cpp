// Fill a glass and put something red in it, in either order.

#include "engine/ui/image.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

class NV43_Red;

/// Bring it to the water, and it fills.
class NV43_Glass : public DragItem {
public:
    Ref<N12> levelS;
    Ref<Object> DesP;
    Ref<Image> im;        ///< What it holds.
    Ref<Drawable> water;  ///< The source, which fades as the glass fills.
    Ref<NV43_Red> item;
    bool fullFill = false;

    static void Describe(Schema<NV43_Glass>& s);

private:
    bool AcceptsPress() const override { return CanPlay() && canMove_; }
    void OnDrop() override {
        constexpr float kReach = 1;
        if (!IsNear(*DesP, kReach)) return;
        canMove_ = false;
        GlideTo(*DesP, kGlideSeconds);
        StartSequence(Fill());
    }
    Sequence Fill();

    bool canMove_ = true;
};

/// Drop it in the glass. Once it has been put in, it counts, wherever it is taken after. Its first child
/// shows only while it lies at its rest point.
class NV43_Red : public DragItem {
public:
    Ref<N12> levelS;
    Ref<NV43_Glass> glass;
    Ref<Object> p1, p2;  ///< Its rest point, and its place in the glass.
    bool inGlass = false;

    static void Describe(Schema<NV43_Red>& s) {
        s.Required("levelS", &NV43_Red::levelS);
        s.Required("glass", &NV43_Red::glass);
        s.Required("p1", &NV43_Red::p1);
        s.Required("p2", &NV43_Red::p2);
    }

    void OnLoad() override {
        if (Owner().ChildCount() == 0) throw Fault("there is no child to show at the rest point");
    }

private:
    void OnDrop() override {
        constexpr float kReach = 0.5f;
        if (!IsNear(*p2, kReach)) {
            const bool atRest = IsNear(*p1, kReach);
            Owner().Child(0)->SetActive(atRest);
            if (atRest) GlideTo(*p1, kGlideSeconds);
            return;
        }
        Owner().SetParent(p2);
        GlideTo(*p2, kGlideSeconds);
        inGlass = true;
        Owner().Child(0)->SetActive(false);
        if (glass->fullFill) levelS->Win();
    }
};

void NV43_Glass::Describe(Schema<NV43_Glass>& s) {
    s.Required("levelS", &NV43_Glass::levelS);
    s.Required("DesP", &NV43_Glass::DesP);
    s.Required("im", &NV43_Glass::im);
    s.Required("water", &NV43_Glass::water);
    s.Required("item", &NV43_Glass::item);
}

Sequence NV43_Glass::Fill() {
    for (float elapsed = 0; im->fillAmount < 1; elapsed += Time::Delta()) {
        im->fillAmount = elapsed < 1 ? Lerp(im->fillAmount, 1.f, elapsed) : 1;
        water->color.a = 1 - im->fillAmount;
        co_await NextFrame();
    }
    fullFill = true;
    if (item->inGlass) levelS->Win();
}

BW_COMPONENT(NV43_Glass);
BW_COMPONENT(NV43_Red);

/// Can be dragged whatever the play gate says, and shows no ripple of its own.
class NV43_MoveObj : public Component {
public:
    void OnPointerPress(const Pointer& pointer) override { grip_ = pointer.world - Position(); }
    void OnPointerDrag(const Pointer& pointer) override { SetPosition(pointer.world - grip_); }

private:
    Vec2 grip_;
};
BW_COMPONENT(NV43_MoveObj);

// Marks for the other parts of the scene.
class NV43_Bucket : public Component {};
BW_COMPONENT(NV43_Bucket);
class NV43_Water : public Component {};
BW_COMPONENT(NV43_Water);
class NV43_Container : public Component {};
BW_COMPONENT(NV43_Container);

}  // namespace bw
