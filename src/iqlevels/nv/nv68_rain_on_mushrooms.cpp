#include "iqkit/teaser.h"
#include "iqlevels/nv/ease_to.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player makes it rain, and the mushrooms shoot up. The level binds the result.
class NV68 : public LoggedHost {
public:
    List<Ref<Object>> mushRoom;
    List<Ref<Object>> target;  ///< Where each of them ends up.

    NV68() : LoggedHost({.winWait = 0.4f, .loseEndsGame = false}) {}

    static void Describe(Schema<NV68>& s) {
        s.Inherit<LevelHost>();
        s.Required("mushRoom", &NV68::mushRoom);
        s.Required("target", &NV68::target);
        s.Method("Move", &NV68::Move);
    }

    void OnLoad() override {
        if (mushRoom.Count() != target.Count()) throw Fault("every mushroom needs one target");
    }

    void Move() {
        constexpr float kDelay = 0.7f;
        constexpr float kSeconds = 5;
        for (int i = 0; i < mushRoom.Count(); ++i)
            StartSequence(EaseTo(mushRoom[i], target[i]->Position(), kSeconds, kDelay));
    }
};
BW_COMPONENT(NV68);

/// A tap makes it rain.
class NV68_Cloud : public TapItem {
public:
    Ref<NV68> levelController;
    Ref<Object> rain;

    NV68_Cloud() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV68_Cloud>& s) {
        s.Inherit<TapItem>();
        s.Required("levelController", &NV68_Cloud::levelController);
        s.Required("rain", &NV68_Cloud::rain);
    }

private:
    void OnTap() override {
        rain->SetActive(true);
        levelController->Move();
    }
};
BW_COMPONENT(NV68_Cloud);

}  // namespace bw
