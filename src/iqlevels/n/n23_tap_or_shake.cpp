#include <algorithm>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"

namespace bw {

class N23_Item;

/// The player opens several things with a great many taps, or all of them with one shake.
class N23 : public LevelHost {
public:
    List<Ref<N23_Item>> listItem;

    N23() : LevelHost({.startWait = 0, .winWait = 2}) {}
    static void Describe(Schema<N23>& s);

    void Update() override;
    void Check();

private:
    void OnOpen() override { Shake::instance->Check(); }
};

/// Shows its object after enough taps.
class N23_Item : public HostedTapItem<N23> {
public:
    int touchNeed = 1;
    Ref<Object> WinObject;

    static void Describe(Schema<N23_Item>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("touchNeed", &N23_Item::touchNeed).Min(1);
        s.Required("WinObject", &N23_Item::WinObject);
        s.Method("Shaked", &N23_Item::Shaked);
    }

    void Shaked() { WinObject->SetActive(true); }

private:
    void OnTap() override {
        if (++touchCount_ < touchNeed) return;
        Shaked();
        levelS->Check();
    }

    int touchCount_ = 0;
};
BW_COMPONENT(N23_Item);

BW_COMPONENT(N23);

void N23::Describe(Schema<N23>& s) {
    s.Inherit<LevelHost>();
    s.Required("listItem", &N23::listItem);
    s.Optional("right", &N23::rightChoice);
    s.Method("Check", &N23::Check);
}

void N23::Update() {
    // The detector stays on: the win closes the gate.
    if (!CanPlay() || !Shake::instance->isShaking) return;
    for (const Ref<N23_Item>& item : listItem) item->Shaked();
    Win();
}

void N23::Check() {
    if (std::ranges::all_of(listItem, [](const auto& item) { return item->WinObject->IsActive(); })) Win();
}

}  // namespace bw
