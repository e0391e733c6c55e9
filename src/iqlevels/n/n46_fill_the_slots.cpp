#include <algorithm>

#include "iqkit/teaser.h"

namespace bw {

/// Move pieces from slot to slot until they make the figure, perhaps within a number of moves.
class N46 : public LevelHost {
public:
    List<Ref<Object>> listPos;    ///< Every slot. A piece in a slot is its only child.
    List<Ref<Object>> listCheck;  ///< The slots of the figure.
    bool isLimitMoveTurn = false;
    int limitMove = 0;
    int moveCount = 0;

    N46()
        : LevelHost({.startWait = 0, .winWait = 0.1f, .loseWait = 0.1f, .wrongMark = true, .retries = true}) {
    }

    static void Describe(Schema<N46>& s) {
        s.Inherit<LevelHost>();
        s.Required("listPos", &N46::listPos);
        s.Required("listCheck", &N46::listCheck);
        s.Optional("isLimitMoveTurn", &N46::isLimitMoveTurn);
        s.Optional("limitMove", &N46::limitMove).Min(0);
        s.Method("Check", &N46::Check);
    }

    void Check() {
        ++moveCount;
        if (std::ranges::all_of(listCheck, [](const Ref<Object>& slot) { return slot->ChildCount() > 0; })) {
            Win();
        } else if (isLimitMoveTurn && moveCount >= limitMove) {
            Lose();
        }
    }

private:
    void OnOpen() override { moveCount = 0; }
};
BW_COMPONENT(N46);

class N46_Item : public DragItem {
public:
    Ref<N46> levelS;
    bool isLevel95_Number111 = false;  ///< A bad drop leaves it lying instead of putting it back.

    static void Describe(Schema<N46_Item>& s) {
        s.Required("levelS", &N46_Item::levelS);
        s.Optional("isLevel95_Number111", &N46_Item::isLevel95_Number111);
    }

private:
    static constexpr float kReach = 0.5f;

    void OnDrop() override {
        const int nearest = Nearest(levelS->listPos, kReach);
        if (nearest >= 0 && levelS->listPos[nearest]->ChildCount() == 0) {
            Owner().SetParent(levelS->listPos[nearest]);
            Owner().SetLocalPosition({});
            levelS->Check();
        } else if (!isLevel95_Number111) {
            Owner().SetLocalPosition({});
        }
    }
};
BW_COMPONENT(N46_Item);

}  // namespace bw
