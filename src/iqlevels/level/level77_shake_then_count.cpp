/*
 * Shows a clue at the first shake and judges a typed number. The clue switches the shake detector
 * on at its start and off once it has shown; the submit button leads to `Check`, which compares
 * the text with `ans`.
 */
#include "engine/animation/animator.h"
#include "engine/ui/input_field.h"
#include "iqkit/input/keypad.h"
#include "iqkit/input/shake.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Type a number that only a shake brings to light.
class Level77 : public StoryLevel {
public:
    Ref<InputField> text;
    int ans = 0;

    Level77()
        : StoryLevel(
              {.zoomIn = 1, .playsAtOnce = true, .winWait = 1.6f, .loseWait = 1, .loss = Settles::Play}) {}

    static void Describe(Schema<Level77>& s) {
        s.Inherit<StoryLevel>();
        s.Required("text", &Level77::text);
        s.Required("ans", &Level77::ans);
    }

    void Check() override {
        if (!canPlay) return;
        Shake::instance->StopCheck();
        const std::optional<int> typed = TypedNumber(text->text);
        Log("{} {}", typed ? "True" : "False", typed.value_or(0));
        // An empty `typed` equals no int, so text that yields no number loses even where `ans` is
        // 0, although the log prints 0 for it.
        Judge(typed == ans);
    }
};
BW_COMPONENT(Level77);

/// The clue, whose animator plays "in" at the first shake.
class item77 : public Component {
public:
    void Start() override { Shake::instance->Check(); }

    void Update() override {
        // `didShow_` keeps the clip from starting again on later frames.
        if (!CanPlay() || didShow_ || !Shake::instance->isShaking) return;
        GetComponent<Animator>()->Play("in");
        didShow_ = true;
        Shake::instance->StopCheck();
    }

private:
    bool didShow_ = false;
};
BW_COMPONENT(item77);

class submitButton77 : public SubmitItem<Level77> {};
BW_COMPONENT(submitButton77);

}  // namespace bw
