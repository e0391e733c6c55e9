#include "iqlevels/n/drop_to_win.h"

namespace bw {

/// One drop or tap sets a second of animation going. A wrong guess leaves the level open.
class N37 : public LevelHost {
public:
    N37() : LevelHost({.startWait = 0, .winWait = 1, .loseEndsGame = false}) {}
};
BW_COMPONENT(N37);

class N37_Item_Email : public DropToWin<N37> {};
BW_COMPONENT(N37_Item_Email);

class N37_Button : public TapItem {
public:
    Ref<N37> levelS;

    static void Describe(Schema<N37_Button>& s) {
        s.Inherit<TapItem>();
        s.Optional("levelS", &N37_Button::levelS);
    }

private:
    void OnTap() override {
        if (!levelS) return LogWarning("N1_fish: level script null");
        levelS->Win();
    }
};
BW_COMPONENT(N37_Button);

/// Drag it, within its bounds, to the place where it vanishes.
class N37_Button_84 : public DragItem {
public:
    Ref<N37> levelScript;
    Ref<Object> minXY, maxXY;          ///< The lower left and upper right corners of the place.
    Ref<Object> minXYMove, maxXYMove;  ///< Those of its bounds.

    static void Describe(Schema<N37_Button_84>& s) {
        s.Required("levelScript", &N37_Button_84::levelScript);
        s.Required("minXY", &N37_Button_84::minXY);
        s.Required("maxXY", &N37_Button_84::maxXY);
        s.Required("minXYMove", &N37_Button_84::minXYMove);
        s.Required("maxXYMove", &N37_Button_84::maxXYMove);
    }

private:
    static bool IsBetween(Vec2 point, const Object& lowCorner, const Object& highCorner) {
        const Vec2 low = lowCorner.Position();
        const Vec2 high = highCorner.Position();
        return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
    }

    void Follow(Vec2 position) override {
        TapEffect::On(position);
        if (IsBetween(position, *minXYMove, *maxXYMove)) SetPosition(position);
    }

    void OnDrop() override {
        if (!IsBetween(Position(), *minXY, *maxXY)) return;
        levelScript->Win();
        Owner().SetActive(false);
    }
};
BW_COMPONENT(N37_Button_84);

}  // namespace bw
