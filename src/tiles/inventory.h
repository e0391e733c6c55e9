#pragma once

#include "engine/content/prefab.h"
#include "tiles/rules/path.h"
#include "tiles/rules/shift.h"
#include "tiles/slot.h"

namespace bw {

class Line;
class UiRect;

/// The board: deals it, takes the player's picks, removes pairs, and sees to it that a pair is always left.
/// Its results go out as events of the GameMaster. The slots and their layout are in inventory.cpp, play is
/// in inventory_play.cpp.
class Inventory : public Component {
public:
    static inline Ref<Inventory> instance;

    List<Sprite> animals, foods;  ///< The two picture sets, by kind.
    Prefab tilePrefab;
    Ref<UiRect> grid;            ///< Holds the slots, around its origin.
    Ref<Line> line;              ///< Shares the grid's space, and so do the bursts.
    List<Ref<Animator>> bursts;  ///< One for each tile of a pair, with the state "burst".
    /// From the centres of the border tiles to the outer ring, in world units while the board is not scaled.
    float deltaX = 0.8f, deltaY = 0.9f;

    int width = 6, height = 5;
    List<Ref<Slot>> stockSlots;    ///< The pool. A board uses as many as it needs, row by row.
    Ref<Slot> pick1, pick2;        ///< What the player has picked.
    Ref<Slot> suggest1, suggest2;  ///< The pair that the hint marks.
    bool isEating = false;         ///< A matched pair is being removed; taps are ignored.
    /// The pair on its way out is the board's last.
    bool IsTakingLastPair() const { return isEating && Present().Count() == 2; }
    Tiles::Shift GameModeCurrent = nullptr;

    static void Describe(Schema<Inventory>& s);
    void OnLoad() override;
    void OnCreate() override;
    void Start() override { StockSlot(); }

    /// Deals a board of that size: an even number of cells, up to `Tiles::kMaxCells`.
    void SetUp(int columns, int rows);
    /// Deals anew.
    void GenerateAnimalTile();
    /// Rebuilds the board from its saved cells.
    void ContinueAnimal();
    /// Puts the board away, with all that was under way on it.
    void HideAll();

    Slot& GetSlot(int index) const { return *stockSlots[index]; }
    Slot& SlotAt(Tiles::Cell cell) const { return GetSlot(cell.row * width + cell.column); }
    /// The board as the rules see it.
    Tiles::Grid Board() const;
    /// The middle of a cell of the board or of its outer ring, in the grid's space.
    Vec2 PointOf(Tiles::Cell cell) const;

    void SetAnimalIcon() { ShowPictures(animals); }
    void SetFoodIcon() { ShowPictures(foods); }
    /// Hides the tiles for a pause, and shows them again.
    void PauseEvent();
    void TurnOnSlotAppear();

    /// The player has picked a tile, which already shows it.
    void TouchEvent(Slot& pickSlot);
    /// Marks a pair that connects. Like `SwapSlots`, it waits for a removal that is under way.
    void SuggestEvent();
    /// Reshuffles at the player's wish.
    void SwapSlots();
    /// Reshuffles until some pair connects, and reports the loss if ten tries bring none.
    void CheckDeadlock();

private:
    void StockSlot();
    /// Takes the last board away and puts empty slots in their places.
    void GenerateSlots();
    void BeginPlay();
    /// Has every face that the level can deal made ahead, at the size that this board shows it, so that a
    /// retry, whose deal is new, and a reshuffle only upload theirs.
    void MakeFacesAhead();
    List<Ref<Slot>> Present() const;
    const List<Sprite>& Pictures() const;
    void ShowPictures(const List<Sprite>& pictures);
    /// Gives a slot another tile, which comes gliding from `origin`.
    void Put(Tiles::Cell cell, int kind, Vec2 origin);

    void CheckCanEat();
    void Refuse();
    void DrawLines(const Tiles::Path& path);
    Sequence Eat();
    void Shift(Tiles::Pair gaps);
    void Reshuffle();
    /// Takes the frames off the picks and forgets them.
    void UnPick();
    void ResetValues() { pick1 = pick2 = nullptr; }
    void ClearHint();
    void AbandonPlay();

    /// A tile that never shows, and so stays at rest, for the faces to be painted on in a look ahead.
    Ref<Slot> standIn_;
    SequenceHandle eating_;
    bool isSwapDue_ = false;
    bool isHintDue_ = false;
};

}  // namespace bw
