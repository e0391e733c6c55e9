#include "iqkit/teaser.h"

namespace bw {

/// Pass the checkpoints in order, in one drag.
class N79 : public LevelHost {
public:
    List<int> listAns;  ///< The numbers passed so far.
    int listCountRequire = 0;

    N79() : LevelHost({.startWait = 0, .loseWait = 0.3f}) {}

    static void Describe(Schema<N79>& s) {
        s.Inherit<LevelHost>();
        s.Required("listCountRequire", &N79::listCountRequire).Min(0);
        s.Method("Get", &N79::Get);
        s.Method("Check", &N79::Check);
    }

    void Get(int number) {
        if (CanPlay()) listAns.push_back(number);
    }

    void Check() {
        if (CanPlay()) Judge(listAns.Count() == listCountRequire && CountsUp());
    }

private:
    bool CountsUp() const {
        for (int i = 1; i < listAns.Count(); ++i) {
            if (listAns[i] != listAns[i - 1] + 1) return false;
        }
        return true;
    }
};
BW_COMPONENT(N79);

/// Reports its number each time the traveller enters its box.
class N79_CheckPoint : public Component {
public:
    Ref<N79> levelS;
    Ref<Object> Earth;  ///< The traveller.
    int order = 0;
    Event<> onEnter;  ///< The level's own flourish.

    static void Describe(Schema<N79_CheckPoint>& s) {
        s.Required("levelS", &N79_CheckPoint::levelS);
        s.Required("Earth", &N79_CheckPoint::Earth);
        s.Required("order", &N79_CheckPoint::order);
        s.Optional("onEnter", &N79_CheckPoint::onEnter);
    }

    void Start() override { area_ = TouchRect(Owner(), RectForm::Unscaled); }

    void Update() override {
        if (!CanPlay()) return;
        const bool wasIn = std::exchange(isEarthIn_, area_.Contains(Earth->Position()));
        if (wasIn || !isEarthIn_) return;
        levelS->Get(order);
        onEnter();
    }

private:
    Rect area_;
    bool isEarthIn_ = false;
};
BW_COMPONENT(N79_CheckPoint);

/// The traveller. Letting go has the route judged.
class N79_Earth : public DragItem {
public:
    Ref<N79> levelS;

    static void Describe(Schema<N79_Earth>& s) { s.Required("levelS", &N79_Earth::levelS); }

private:
    void OnDrop() override { StartSequence(Land()); }

    Sequence Land() {
        co_await EndOfFrame();  // A checkpoint reached with the last move has yet to see it.
        levelS->Check();
    }
};
BW_COMPONENT(N79_Earth);

}  // namespace bw
