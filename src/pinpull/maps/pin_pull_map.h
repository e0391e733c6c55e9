#pragma once

#include "frame/flow/level_map.h"

namespace bw {

/// What all pin-pull maps share: a fresh copy of the layout for every attempt, a tip that stays until the
/// first move, and a loss that is reported after a moment to take it in.
class PinPullMap : public LevelMap {
public:
    Ref<Object> tutObj;  ///< Lies beside the layout, not in it.

    static void Describe(Schema<PinPullMap>& s);
    void OnLoad() override;

    /// Finds the layout and gives each liquid emitter drops of its own.
    void Init() override;
    /// Ends the last attempt with all its sequences, puts its loose things away, and shows a new copy.
    void SetUp(int number) override;
    void OnDrag(IHintCheckPoint* point) override;
    void Lose() override;

    /// Leaves a rock where `obj` is. It fits an emitter's events.
    void GenRock(Ref<Object> obj);
    void HideLevel();

protected:
    void ShowTip();

private:
    Sequence DoLose();
};

}  // namespace bw
