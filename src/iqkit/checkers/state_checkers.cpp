// Conditions on what is shown and what holds what. The level calls `Check` and binds the outcome.

#include <algorithm>

#include "iqkit/checkers/conditions.h"
#include "iqkit/host/game_manager.h"

namespace bw {

/// A check with an event for each outcome.
class VerdictChecker : public Component {
public:
    bool isCallEvent = false;
    Event<> WinEvent, LoseEvent;

    static void Describe(Schema<VerdictChecker>& s) {
        s.Optional("isCallEvent", &VerdictChecker::isCallEvent);
        s.Optional("WinEvent", &VerdictChecker::WinEvent);
        s.Optional("LoseEvent", &VerdictChecker::LoseEvent);
        s.Method("Check", &VerdictChecker::Check);
    }

    void Check() {
        if (isCallEvent) IsMet() ? WinEvent() : LoseEvent();
    }

private:
    virtual bool IsMet() const = 0;
};

BW_ENUM(CountedState, Acitve, Deactive);

/// One of a manager's conditions: exactly so many of a list are active, or are not.
class CheckActiveStateWithRequiredNumber : public Component {
public:
    using State = CountedState;

    State stateCheck = State::Acitve;
    List<Ref<Object>> listCheck;
    int numberRequired = 0;

    static void Describe(Schema<CheckActiveStateWithRequiredNumber>& s) {
        s.Optional("stateCheck", &CheckActiveStateWithRequiredNumber::stateCheck);
        s.Required("listCheck", &CheckActiveStateWithRequiredNumber::listCheck);
        s.Required("numberRequired", &CheckActiveStateWithRequiredNumber::numberRequired).Min(0);
    }

    bool Check() const {
        const int active = CountActive(listCheck);
        return (stateCheck == State::Acitve ? active : listCheck.Count() - active) == numberRequired;
    }
};
BW_COMPONENT(CheckActiveStateWithRequiredNumber);

/// Met when all of its counts are.
class CheckActiveStateWithRequiredNumberManager : public VerdictChecker {
public:
    List<Ref<CheckActiveStateWithRequiredNumber>> listToCheckFinal;

    static void Describe(Schema<CheckActiveStateWithRequiredNumberManager>& s) {
        s.Inherit<VerdictChecker>();
        s.Required("listToCheckFinal", &CheckActiveStateWithRequiredNumberManager::listToCheckFinal);
    }

private:
    bool IsMet() const override {
        return std::ranges::all_of(listToCheckFinal, [](const auto& count) { return count->Check(); });
    }
};
BW_COMPONENT(CheckActiveStateWithRequiredNumberManager);

BW_ENUM(ListState, Active, Deactive);

/// Met when a whole list is in one state, or with `check2List` when the first is all on and the second all
/// off.
class CheckListObjectState : public VerdictChecker {
public:
    using StateObject = ListState;

    StateObject checkState = StateObject::Active;
    bool check2List = false;
    List<Ref<Object>> listCheck1, listCheck2;
    bool CheckFailWillLose = false;  ///< Kept for templates; a failure fires `LoseEvent` regardless.

    static void Describe(Schema<CheckListObjectState>& s) {
        s.Inherit<VerdictChecker>();
        s.Optional("checkState", &CheckListObjectState::checkState);
        s.Optional("check2List", &CheckListObjectState::check2List);
        s.Required("listCheck1", &CheckListObjectState::listCheck1);
        s.Optional("listCheck2", &CheckListObjectState::listCheck2);
        s.Optional("CheckFailWillLose", &CheckListObjectState::CheckFailWillLose);
    }

private:
    bool IsMet() const override {
        const int active = CountActive(listCheck1);
        if (check2List) return active == listCheck1.Count() && CountActive(listCheck2) == 0;
        return active == (checkState == StateObject::Active ? listCheck1.Count() : 0);
    }
};
BW_COMPONENT(CheckListObjectState);

/// Asks whether things have been shared out fairly.
class NL_CheckChildCountOfListTransformToWin : public Component {
public:
    List<Ref<Object>> listCheck;
    int childRequireForAll = 0;
    Event<> myEvent;

    static void Describe(Schema<NL_CheckChildCountOfListTransformToWin>& s) {
        using Self = NL_CheckChildCountOfListTransformToWin;
        s.Required("listCheck", &Self::listCheck);
        s.Optional("childRequireForAll", &Self::childRequireForAll).Min(0);
        s.Optional("myEvent", &Self::myEvent);
        s.Method("Check", &Self::Check);
        s.Method("CheckChildOfList", &Self::CheckChildOfList);
    }

    /// Each of the list holds the required number. Every count is logged, for tuning a level.
    void Check() {
        if (!CanPlay()) return;
        bool allHold = true;
        for (const Ref<Object>& holder : listCheck) {
            Log("{}_{}", holder->ChildCount(), childRequireForAll);
            allHold = allHold && holder->ChildCount() == childRequireForAll;
        }
        if (allHold) myEvent();
    }

    /// Within each of the list, all children hold equally many.
    void CheckChildOfList() {
        const auto isEven = [](const auto& group) {
            return group->ChildCount() == 0 || AllHold(group->Children(), group->Child(0)->ChildCount());
        };
        if (CanPlay() && std::ranges::all_of(listCheck, isEven)) myEvent();
    }

private:
    static bool AllHold(const List<Ref<Object>>& holders, int count) {
        return std::ranges::all_of(holders,
                                   [=](const auto& holder) { return holder->ChildCount() == count; });
    }
};
BW_COMPONENT(NL_CheckChildCountOfListTransformToWin);

}  // namespace bw
