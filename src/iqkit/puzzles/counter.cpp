/*
 * Keeps a number and its text in step, and judges it only on request. Add changes the number and
 * redraws it, while Submit merely raises an event, so the required answer lives in the event's
 * handler and not here.
 */
#include "engine/render/world_text.h"
#include "iqkit/feedback/marks.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

/// A number that the level's keys raise, lower and hand in.
class Counter : public MiniPuzzle {
public:
    int current = 0;
    Ref<WorldText> text;
    Event<> callback;  ///< What handing in does; usually `CheckAnswer` with the level's answer.

    static void Describe(Schema<Counter>& s) {
        s.Inherit<MiniPuzzle>();
        s.Optional("current", &Counter::current);
        s.Required("text", &Counter::text);
        s.Optional("callback", &Counter::callback);
        s.Method("Add", &Counter::Add);
        s.Method("Submit", &Counter::Submit);
        s.Method("CheckAnswer", &Counter::CheckAnswer);
    }

    void Start() override { Show(); }

    // A negative amount lowers the number, and there are no limits: Add(-1) at 0 shows -1.
    void Add(int amount) {
        PlayPuzzleSound(SFX::clickSFX, kClickVolume);
        current += amount;
        Show();
    }

    void Submit() {
        PlayPuzzleSound(SFX::clickSFX, kClickVolume);
        callback();
    }

    // Needs an exact match. A wrong answer leaves the number itself untouched here.
    void CheckAnswer(int require) {
        if (require == current) {
            PlayPuzzleSound(SFX::correct);
            FinishMark::Instance->SetUp();
            Solve();
        } else {
            WrongMask::Instance->SetUp();
            Fail();
        }
    }

private:
    static constexpr float kClickVolume = 0.7f;

    void Show() { text->text = std::to_string(current); }
};
BW_COMPONENT(Counter);

}  // namespace bw
