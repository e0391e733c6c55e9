// A pair of scales, its pans, and the things to put in them.

#include "iqkit/feedback/marks.h"
#include "iqkit/props/prop_puzzle.h"

namespace bw {

class DragWeightObject;

/// A pan, which holds one weight and hangs level whatever the beam does.
class WeightHolder : public Component {
public:
    Ref<DragWeightObject> current;

    static void Describe(Schema<WeightHolder>& s);
    void Start() override;
    void LateUpdate() override { Owner().SetAngle(0); }
    /// A weight that was in it goes home.
    void Set(DragWeightObject& weight);
    float Load() const;
};

/// A weight: at home, in the hand or in one pan.
class DragWeightObject : public Component {
public:
    List<Ref<WeightHolder>> holders;
    float w = 0;

    static void Describe(Schema<DragWeightObject>& s) {
        s.Required("holders", &DragWeightObject::holders);
        s.Required("w", &DragWeightObject::w);
        s.Method("MoveToDefault", &DragWeightObject::MoveToDefault);
    }
    void OnCreate() override {
        defaultPos_ = Position();
        defaultParent_ = Owner().Parent();
    }

    void OnPointerPress(const Pointer&) override { isDown_ = true; }
    void OnPointerDrag(const Pointer& pointer) override {
        if (isDown_) SetPosition(pointer.world);
    }
    void OnPointerRelease(const Pointer& pointer) override {
        constexpr float kReach = 1.1f;
        OnPointerDrag(pointer);
        isDown_ = false;
        for (const Ref<WeightHolder>& holder : holders) {
            if (Distance(holder->Position(), Position()) < kReach) return holder->Set(*this);
        }
        MoveToDefault();
    }

    void SetHolder(WeightHolder& holder) {
        constexpr Vec2 kSeat{0, -0.5f};
        if (parentHolder_ && parentHolder_.Get() != &holder) parentHolder_->current = nullptr;
        parentHolder_ = holder;
        Owner().SetParent(&holder.Owner());
        SetPosition(holder.Position() + kSeat);
    }
    void MoveToDefault() {
        if (parentHolder_) parentHolder_->current = nullptr;
        parentHolder_ = nullptr;
        Owner().SetParent(defaultParent_);
        SetPosition(defaultPos_);
        isDown_ = false;
    }

private:
    Ref<WeightHolder> parentHolder_;
    Ref<Object> defaultParent_;
    Vec2 defaultPos_;
    bool isDown_ = false;
};
BW_COMPONENT(DragWeightObject);

void WeightHolder::Describe(Schema<WeightHolder>& s) {
    s.Optional("current", &WeightHolder::current);
}

void WeightHolder::Start() {
    if (current) current->SetHolder(*this);
}

void WeightHolder::Set(DragWeightObject& weight) {
    if (current && current.Get() != &weight) current->MoveToDefault();
    current = weight;
    weight.SetHolder(*this);
}

float WeightHolder::Load() const {
    return current ? current->w : 0;
}
BW_COMPONENT(WeightHolder);

/// The beam, with the left and then the right pan beneath it. A second in balance, all told, wins; two
/// empty pans balance too.
class WeightBalance : public PropPuzzle {
public:
    void OnLoad() override {
        if (Owner().GetComponentsInChildren<WeightHolder>(Hidden::Include).Count() < 2)
            throw Fault("a balance needs two WeightHolders beneath it");
    }
    void Start() override { holders_ = Owner().GetComponentsInChildren<WeightHolder>(); }

    void Update() override {
        constexpr float kDegreesPerWeight = 10;
        constexpr float kSharePerFrame = 0.05f;
        const float excess = holders_[0]->Load() - holders_[1]->Load();
        tilt_ = Lerp(tilt_, excess * kDegreesPerWeight, kSharePerFrame);
        Owner().SetLocalAngle(tilt_);
        if (excess != 0) return;
        if (timer_ > 0) {
            timer_ -= Time::Delta();
            return;
        }
        SetEnabled(false);
        FinishMark::Instance->SetUp();
        Solve();
    }

private:
    List<Ref<WeightHolder>> holders_;
    float tilt_ = 0;
    float timer_ = 1;
};
BW_COMPONENT(WeightBalance);

}  // namespace bw
