#include "iqkit/feedback/marks.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

/// Buttons that must be pressed in the order of their numbers, from 0.
class OrderChecker : public MiniPuzzle {
public:
    List<Ref<Object>> marks;  ///< One for each button, shown once it has been pressed.

    static void Describe(Schema<OrderChecker>& s) {
        s.Inherit<MiniPuzzle>();
        s.Required("marks", &OrderChecker::marks);
        s.Method("SetButton", &OrderChecker::SetButton);
    }

    void SetButton(int id) {
        marks[id]->SetActive(true);
        if (id > pressed_) {
            for (const auto& mark : marks) mark->SetActive(false);
            pressed_ = 0;
            WrongMask::Instance->SetUp();
            PlayPuzzleSound(SFX::wrong);
            Fail();
            return;
        }
        if (id == pressed_) ++pressed_;
        if (id + 1 < marks.Count()) return;
        PlayPuzzleSound(SFX::correct);
        Solve();
        FinishMark::Instance->SetUp();
    }

private:
    int pressed_ = 0;  ///< How many are down; they are always the first ones.
};
BW_COMPONENT(OrderChecker);

}  // namespace bw
