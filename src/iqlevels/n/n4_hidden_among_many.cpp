#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player drags look-alikes aside to find the one that hides behind one of them.
class N4 : public LevelHost {
public:
    List<Ref<Object>> listNormalApple;
    Ref<Object> winApple;

    N4() : LevelHost({.winWait = 0.1f, .loseWait = 0.1f}) {}

    static void Describe(Schema<N4>& s) {
        s.Inherit<LevelHost>();
        s.Required("listNormalApple", &N4::listNormalApple);
        s.Required("winApple", &N4::winApple);
    }

    void OnLoad() override {
        if (listNormalApple.empty()) throw Fault("N4 needs something to hide behind");
    }

    void StartLevel() override {
        const Vec2 place = Random().Pick(listNormalApple)->Position();
        winApple->SetPosition(place);
        if (rightChoice) rightChoice->SetPosition(place);
        LevelHost::StartLevel();
    }
};
BW_COMPONENT(N4);

/// A look-alike; it stays where it is let go.
class N4_NormalApple : public DragItem {};
BW_COMPONENT(N4_NormalApple);

/// The hidden one.
class N4_WinApple : public HostedTapItem<N4, HostNeed::Optional> {
    void OnTap() override {
        if (!levelS) return LogWarning("N4_WinApple: level script null");
        levelS->Win();
    }
};
BW_COMPONENT(N4_WinApple);

}  // namespace bw
