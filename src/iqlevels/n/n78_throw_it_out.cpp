/*
 * Wins the level once its item is dropped at or past a side edge: ThrowAway deactivates the item,
 * then calls OnThrown, which tells the host.
 */
#include "iqkit/host/level_host.h"
#include "iqlevels/n/throw_away.h"

namespace bw {

/// Throw the troublemaker off the screen.
class N78 : public LevelHost {
public:
    N78() : LevelHost({.startWait = 0}) {}
};
BW_COMPONENT(N78);

class N78_Item : public ThrowAway {
public:
    Ref<N78> levelS;

    static void Describe(Schema<N78_Item>& s) {
        s.Inherit<ThrowAway>();
        s.Required("levelS", &N78_Item::levelS);
    }

private:
    void OnThrown() override { levelS->Win(); }
};
BW_COMPONENT(N78_Item);

}  // namespace bw
