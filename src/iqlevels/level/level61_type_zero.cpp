#include "engine/core/parse.h"
#include "engine/device/device.h"
#include "engine/ui/input_field.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Type zero, in any spelling, written as the phone writes numbers. The level binds the submission to
/// `Check`.
class Level61 : public StoryLevel {
public:
    Ref<InputField> text;
    Ref<stickmanAnimation59> stickman;

    Level61() : StoryLevel({.zoomIn = 1, .loseZoom = 1, .loss = Settles::Play}) {}

    static void Describe(Schema<Level61>& s) {
        s.Inherit<StoryLevel>();
        s.Required("text", &Level61::text);
        s.Required("stickman", &Level61::stickman);
        s.Method("PreWin", &Level61::PreWin);
    }

    void PreWin() { stickman->PlayB(); }

    void Check() override {
        if (!canPlay) return;
        const std::optional<float> value = ParseWrittenFloat(text->text, Device::DecimalMark());
        Log("{} {}", value ? "True" : "False", value.value_or(0));
        Judge(value == 0.f);
    }
};
BW_COMPONENT(Level61);

}  // namespace bw
