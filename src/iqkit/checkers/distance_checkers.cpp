// Conditions on where things lie. The level calls `Check`, usually at the end of a drag.

#include <algorithm>

#include "iqkit/feedback/marks.h"

namespace bw {

/// Met when all the targets have been gathered round it.
class CheckDistance : public Component {
public:
    List<Ref<Object>> targets;
    Event<> callback;  ///< Follows the stamp of success.

    static void Describe(Schema<CheckDistance>& s) {
        s.Required("targets", &CheckDistance::targets);
        s.Optional("callback", &CheckDistance::callback);
        s.Method("Check", &CheckDistance::Check);
        s.Method("InvokeCallback", &CheckDistance::InvokeCallback);
    }

    void Check() {
        constexpr float kReach = 1;
        constexpr float kStampSeconds = 0.6f;
        const auto isNear = [&](const auto& one) { return Distance(one->Position(), Position()) <= kReach; };
        if (!std::ranges::all_of(targets, isNear)) return;
        FinishMark::Instance->SetUp();
        CallLater("InvokeCallback", kStampSeconds);
    }

    void InvokeCallback() { callback(); }
};
BW_COMPONENT(CheckDistance);

/// Met, once, when each of a chain is close enough to the next, or far enough from it.
class CheckDistanceToWin : public Component {
public:
    List<Ref<Object>> listTransformToCheck;
    float distanceThreshold = 0.5f;
    bool checkSmaller = false;  ///< At most the threshold; otherwise at least.
    bool isCallEvent = false;
    Event<> myEvent;
    bool canCheck = false;  ///< From the start until the first success.

    static void Describe(Schema<CheckDistanceToWin>& s) {
        s.Required("listTransformToCheck", &CheckDistanceToWin::listTransformToCheck);
        s.Optional("distanceThreshold", &CheckDistanceToWin::distanceThreshold).Min(0);
        s.Optional("checkSmaller", &CheckDistanceToWin::checkSmaller);
        s.Optional("isCallEvent", &CheckDistanceToWin::isCallEvent);
        s.Optional("myEvent", &CheckDistanceToWin::myEvent);
        s.Method("Check", &CheckDistanceToWin::Check);
    }

    void Start() override { canCheck = true; }

    void Check() {
        const auto& chain = listTransformToCheck;
        if (!canCheck || chain.Count() < 2) return;
        for (int i = 1; i < chain.Count(); ++i) {
            const float gap = Distance(chain[i - 1]->Position(), chain[i]->Position());
            if (checkSmaller ? gap > distanceThreshold : gap < distanceThreshold) return;
        }
        canCheck = false;
        if (!isCallEvent) return;
        Log("Call Event!");
        myEvent();
    }
};
BW_COMPONENT(CheckDistanceToWin);

}  // namespace bw
