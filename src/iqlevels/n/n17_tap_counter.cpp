#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/teaser.h"

namespace bw {

/// Shows how often it has been tapped, and judges nothing.
class N17_Tap : public TapItem {
public:
    int tapCount = 0;
    Ref<TextDrawable> textM;

    N17_Tap() : TapItem(Ripple::None) {}

    static void Describe(Schema<N17_Tap>& s) {
        s.Inherit<TapItem>();
        s.Required("textM", &N17_Tap::textM);
    }

private:
    void OnTap() override { textM->text = std::to_string(++tapCount); }
};
BW_COMPONENT(N17_Tap);

}  // namespace bw
