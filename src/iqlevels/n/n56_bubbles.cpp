#include "iqkit/teaser.h"

namespace bw {

/// One of several bubbles; a tap on the right one shows what it hid.
class N56_Bub : public TapItem {
public:
    bool isRight = false;
    Ref<Object> hot;

    static void Describe(Schema<N56_Bub>& s) {
        s.Inherit<TapItem>();
        s.Optional("isRight", &N56_Bub::isRight);
        s.Optional("hot", &N56_Bub::hot);
    }
    void OnLoad() override {
        if (isRight && !hot) throw Fault("the right bubble needs something to show");
    }

private:
    void OnTap() override {
        if (isRight) hot->SetActive(true);
    }
};
BW_COMPONENT(N56_Bub);

}  // namespace bw
