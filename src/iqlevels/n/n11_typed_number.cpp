#include "engine/ui/input_field.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/keypad.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player types a number with the keyboard and confirms it.
class N11 : public LevelHost {
public:
    Ref<InputField> inputField;
    int Ans = 0;

    N11() : LevelHost({.startWait = 0.3f}) {}

    static void Describe(Schema<N11>& s) {
        s.Inherit<LevelHost>();
        s.Required("inputField", &N11::inputField);
        s.Required("Ans", &N11::Ans);
        s.Method("Check", &N11::Check);
    }

    void Check() {
        if (!CanPlay()) return;
        const std::optional<int> typed = TypedNumber(inputField->text);
        if (!typed) {
            Log("Lose here!");
        } else if (*typed != Ans) {
            Log("Lose here 1!{}", *typed);
        }
        Judge(typed == Ans);
    }
};
BW_COMPONENT(N11);

/// Hands the number in.
class N11_OKButton : public HostedTapItem<N11, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogWarning("N1_fish: level script null");
        levelS->Check();
    }
};
BW_COMPONENT(N11_OKButton);

/// A disguise that can be pulled aside.
class N11_FakeHair : public DragItem {};
BW_COMPONENT(N11_FakeHair);

}  // namespace bw
