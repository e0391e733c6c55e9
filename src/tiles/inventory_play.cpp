// Play on the board: picks, removals, shifts, hints and reshuffles.

#include "engine/animation/animator.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"
#include "tiles/line.h"
#include "tiles/rules/deal.h"
#include "tiles/sound_effect.h"

namespace bw {
namespace {

constexpr float kEatSeconds = 0.5f;
constexpr int kDeadlockPasses = 10;

}  // namespace

// Taps must be held back by the caller while isEating is set: pick1 stays set until the removal
// ends, so a tap let through would replace pick2 under it.
void Inventory::TouchEvent(Slot& pickSlot) {
    if (pick1) {
        pick2 = &pickSlot;
        return CheckCanEat();
    }
    if (GameMaster::instance->levelCurrent.amountSuggest >= 1) GameMaster::instance->Call_TurnOffHint();
    pick1 = &pickSlot;
}

void Inventory::CheckCanEat() {
    // A second tap on the same tile arrives as both picks and is refused, which also takes the
    // pick back.
    if (pick1 == pick2 || pick1->key != pick2->key) return Refuse();
    const Tiles::Path path = Tiles::FindPath(Board(), {pick1->Cell(), pick2->Cell()});
    if (path.empty()) return Refuse();
    DrawLines(path);
    eating_ = StartSequence(Eat());
}

void Inventory::Refuse() {
    // Copied first, because UnPick clears both picks.
    const Ref<Slot> refused[] = {pick1, pick2};
    UnPick();
    for (const Ref<Slot>& slot : refused) slot->face->Restart("refused");
    SoundEffect::instance->Call_ErrorEvent();
}

void Inventory::UnPick() {
    if (pick1) pick1->UnPick();
    if (pick2) pick2->UnPick();
    ResetValues();
}

void Inventory::DrawLines(const Tiles::Path& path) {
    List<Vec2> positions;
    for (const Tiles::Cell cell : path) positions.push_back(PointOf(cell));
    line->DrawLine(positions);
}

Sequence Inventory::Eat() {
    isEating = true;
    SoundEffect::instance->Call_EatEvent();
    for (int i = 0; const Ref<Slot>& slot : {pick1, pick2}) {
        slot->face->Play("eaten");
        Animator& burst = *bursts[i++];
        burst.Owner().SetLocalPosition(PointOf(slot->Cell()));
        burst.Restart("burst");
    }
    co_await Seconds(kEatSeconds);

    // Goes out while isEating is set and both tiles still count as present, so IsTakingLastPair
    // still holds for whoever listens.
    GameMaster::instance->Call_UpdateScoreEvent();
    // Must be cleared before the SuggestEvent below, which would otherwise only put the hint off
    // again.
    isEating = false;
    const Tiles::Pair gaps{pick1->Cell(), pick2->Cell()};
    pick1->HideSlot();
    pick2->HideSlot();
    ResetValues();
    Shift(gaps);

    if (Present().empty()) {
        GameMaster::instance->Call_WinEvent();
        co_return;
    }
    // The hint comes last, so that it marks a pair of the final layout, after the player's
    // reshuffle and any that the deadlock check adds.
    if (std::exchange(isSwapDue_, false)) Reshuffle();
    CheckDeadlock();
    if (std::exchange(isHintDue_, false)) SuggestEvent();
}

void Inventory::Shift(Tiles::Pair gaps) {
    if (!GameModeCurrent) return;
    Tiles::Grid board = Board();
    // The moves are carried out one by one on the slots themselves, so their order matters. To
    // close a gap in column 0, 1 to 0 must come before 2 to 1, or the tile in column 1 would be
    // overwritten before it had moved.
    for (const auto [from, to] : GameModeCurrent(board, gaps)) {
        Slot& source = SlotAt(from);
        Put(to, source.key, source.FacePoint());
        source.HideSlot();
    }
}

void Inventory::CheckDeadlock() {
    // An empty board has no pair either, and would otherwise be reported as lost.
    if (Present().empty()) return;
    for (int pass = 0; pass < kDeadlockPasses; ++pass) {
        if (Tiles::FindPair(Board())) return;
        Reshuffle();
    }
    GameMaster::instance->Call_LoseEvent();
}

void Inventory::SwapSlots() {
    // Shuffled now, the pair on its way out would leave with two other kinds and break two pairs.
    if (isEating) {
        isSwapDue_ = true;
        return;
    }
    // The player's reshuffle may leave no pair; another one can mend it.
    Reshuffle();
}

void Inventory::Reshuffle() {
    // The hint goes, but is remembered; a pick stays picked, with its new kind.
    if (suggest1) suggest1->UnPick();
    if (suggest2) suggest2->UnPick();
    Tiles::Grid board = Board();
    for (const auto [from, to] : Tiles::Reshuffle(board, Random())) {
        Slot& slot = SlotAt(to);
        // Read from the reshuffled grid, not from the slot at `from`, which may already hold its
        // new kind: when two tiles change places, both would end up with the same one.
        slot.key = board[to];
        slot.Set_AnimalIcon(Pictures()[slot.key]);
        slot.TurnOn_ApeearAnim();
        slot.GlideFrom(PointOf(from));
    }
}

void Inventory::SuggestEvent() {
    if (isEating) {
        isHintDue_ = true;
        return;
    }
    // With no pair to take there is nothing to mark: a pair found earlier no longer connects.
    const std::optional<Tiles::Pair> pair = Tiles::FindPair(Board());
    if (!pair) return;
    suggest1 = &SlotAt(pair->first);
    suggest2 = &SlotAt(pair->second);
    suggest1->SuggestSlot();
    suggest2->SuggestSlot();
}

void Inventory::ClearHint() {
    if (suggest1) suggest1->UnPick();
    if (suggest2) suggest2->UnPick();
    suggest1 = suggest2 = nullptr;
}

void Inventory::AbandonPlay() {
    // Stopped before the picks are cleared, because the removal would otherwise wake after its
    // wait and use picks that are gone.
    eating_.Stop();
    isEating = isSwapDue_ = isHintDue_ = false;
    UnPick();
    ClearHint();
    line->SetShown(false);
}

}  // namespace bw
