#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_drawable.h"
#include "frame/localize/localization.h"
#include "iqkit/input/keypad.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Type a door's code of three digits; the third decides.
class Level56 : public StoryLevel {
public:
    Ref<TextDrawable> text;
    std::string ans;
    Ref<Animator> door;  ///< Plays "open".
    Ref<TextDrawable> winText;
    Ref<SpriteRenderer> winPlace;  ///< A lamp that takes `winColor`.
    Color winColor = kWhite;

    Level56() : StoryLevel({.startWait = 1.4f, .winWait = 1, .loss = Settles::Play}) {}

    static void Describe(Schema<Level56>& s) {
        s.Inherit<StoryLevel>();
        s.Required("text", &Level56::text);
        s.Required("ans", &Level56::ans);
        s.Required("anim", &Level56::door);
        s.Required("winText", &Level56::winText);
        s.Required("winPlace", &Level56::winPlace);
        s.Required("winColor", &Level56::winColor);
        s.Method("addNumber", &Level56::addNumber);
    }

    void Update() override { Check(); }

    /// The keys type during the opening and after the result too.
    void addNumber(int number) { TypeKey(*text, std::to_string(number)); }

    /// Judged at three characters only: a longer code waits until the level is set up again.
    void Check() override {
        if (canPlay && !didWin && (text->text == ans || text->text.size() == kDigits))
            Judge(text->text == ans);
    }

private:
    static constexpr size_t kDigits = 3;

    void SetUp() override { text->text.clear(); }

    void OnWin() override {
        door->Play("open");
        ShowText(*winText, "OPEN");  // The same word in every language.
        winPlace->color = winColor;
    }
};
BW_COMPONENT(Level56);

/// A key of the pad.
class Button56 : public StoryTapItem<Level56, Taps::Always> {
public:
    int number = 0;

    static void Describe(Schema<Button56>& s) {
        s.Inherit<StoryTapItem>();
        s.Required("number", &Button56::number);
    }

private:
    void OnTap() override { levelScript->addNumber(number); }
};
BW_COMPONENT(Button56);

/// The door's handle, whose animator plays "open".
class submitButton56 : public StoryTapItem<Level56, Taps::Always> {
    void OnTap() override {
        Log("OK");
        levelScript->Check();
        if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play("open");
    }
};
BW_COMPONENT(submitButton56);

}  // namespace bw
