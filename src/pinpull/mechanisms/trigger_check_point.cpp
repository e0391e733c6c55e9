#include "engine/physics/collider.h"
#include "frame/flow/level_map.h"

namespace bw {
namespace {

/// Raises its event when something enters its trigger. The object's layer decides what can.
class TriggerCheckPoint : public Component {
public:
    Event<> callback;
    bool canRetrigger = false;

    static void Describe(Schema<TriggerCheckPoint>& s) {
        s.Optional("callback", &TriggerCheckPoint::callback);
        s.Optional("canRetrigger", &TriggerCheckPoint::canRetrigger);
        s.Method("CheckWin", &TriggerCheckPoint::CheckWin);
    }

    void OnTriggerEnter(Collider& other) override {
        if ((isTrigger_ && !canRetrigger) || !other.IsEnabled()) return;
        isTrigger_ = true;
        callback();
    }

    /// Counts as one enemy less.
    void CheckWin() { CurrentMap()->Check(); }

private:
    bool isTrigger_ = false;
};

}  // namespace

BW_COMPONENT(TriggerCheckPoint);

}  // namespace bw
