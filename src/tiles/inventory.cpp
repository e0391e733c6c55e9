/*
 * Turns a pool of slots, made once at start, into boards: a board takes the first width * height
 * of them, row by row, so a cell's index is row * width + column. A fresh deal and a saved board
 * both go through GenerateSlots, which ends the play under way and lays out the slots, and end in
 * BeginPlay, which chooses the shift and checks that a pair is left. The slots hold the board's
 * state, and the grids for the rules are built from them on demand.
 */
#include "tiles/inventory.h"

#include "engine/animation/animator.h"
#include "engine/render/pictures_ahead.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "frame/flow/game_controller.h"
#include "tiles/game_master.h"
#include "tiles/line.h"
#include "tiles/rules/deal.h"

namespace bw {
namespace {

// In interface units.
constexpr float kPitch = 135;
constexpr float kSpacing = 10;

/// How far line `index` of `count` lies past their middle. The two lines of the ring keep a distance of their
/// own.
float OffsetOf(int index, int count, float ringDistance) {
    // An index of -1 or `count` is clamped to the border line and gets the ring's distance on top.
    // Of 6 columns, column 5 lies at 2.5 * 135 = 337.5, and column 6 lies `ringDistance` world
    // units beyond that.
    const int inside = Clamp(index, 0, count - 1);
    return (float(inside) - float(count - 1) / 2) * kPitch +
           float(index - inside) * ringDistance * Canvas::kUnitsPerWorld;
}

}  // namespace

BW_COMPONENT(Inventory);

void Inventory::Describe(Schema<Inventory>& s) {
    s.Required("animals", &Inventory::animals);
    s.Required("foods", &Inventory::foods);
    s.Required("tilePrefab", &Inventory::tilePrefab);
    s.Required("grid", &Inventory::grid);
    s.Required("line", &Inventory::line);
    s.Required("bursts", &Inventory::bursts).Count(2);
    s.Optional("deltaX", &Inventory::deltaX);
    s.Optional("deltaY", &Inventory::deltaY);
}

void Inventory::OnLoad() {
    // A tile's kind is an index into either set, and the sets can change places in the middle of
    // play.
    if (animals.empty() || foods.Count() < animals.Count())
        throw Fault("there must be animals, and a food for each");
}

void Inventory::OnCreate() {
    if (!instance) instance = this;
}

void Inventory::StockSlot() {
    const Ref<Object> first = InstantiateHidden(tilePrefab.path, &grid->Owner());
    for (int index = 0; index < Tiles::kMaxCells; ++index) {
        const Ref<Object> tile = index == 0 ? first : Copy(*first, &grid->Owner());
        tile->name = fmt::format("Tile{}", index);
        stockSlots.push_back(tile->GetComponent<Slot>());
    }
    // Kept out of stockSlots, so that no loop over the board or the pool reaches it.
    const Ref<Object> standIn = Copy(*first, &grid->Owner());
    standIn->name = "FaceStandIn";
    standIn->SetActive(false);
    standIn_ = standIn->GetComponent<Slot>();
}

void Inventory::SetUp(int columns, int rows) {
    width = columns;
    height = rows;
    GenerateAnimalTile();
}

void Inventory::GenerateSlots() {
    // Hides the whole pool, not just the new board's share: a board of 6 by 5 uses slots 0 to 29,
    // and a larger one before it would leave its others in view.
    HideAll();
    // Each pitch includes a gap, but the last tile has none after it: 6 columns take 6 * 135 - 10
    // = 800 units.
    grid->size = Vec2(width, height) * kPitch - kSpacing;
    for (int index = 0; index < width * height; ++index) {
        GetSlot(index).Owner().SetLocalPosition(PointOf({index / width, index % width}));
        GetSlot(index).SetActive(true);
    }
}

void Inventory::GenerateAnimalTile() {
    GenerateSlots();
    const int kinds = Tiles::KindsOfLevel(GameController::Instance->currentLevel, animals.Count());
    const Tiles::Grid dealt = Tiles::Deal(width, height, kinds, Random());
    for (const Tiles::Cell cell : dealt.Occupied()) {
        const SlotData& record = GameMaster::instance->slotManager.slotDatas[dealt.IndexOf(cell)];
        SlotAt(cell).Initial(Pictures()[dealt[cell]], dealt[cell], cell.row, cell.column, record);
    }
    BeginPlay();
}

// Takes no size, so width and height must already be those of the saved board.
void Inventory::ContinueAnimal() {
    GenerateSlots();
    for (int index = 0; index < width * height; ++index) {
        const SlotData& record = GameMaster::instance->slotManager.slotDatas[index];
        GetSlot(index).Get_Data(record, index / width, index % width, Pictures()[record.Get_Key()]);
    }
    BeginPlay();
}

void Inventory::BeginPlay() {
    // The tiles fan out from a stack in the middle.
    for (const Ref<Slot>& slot : Present()) slot->GlideFrom({});
    // The shift follows the tile mode's own saved level, while the number of kinds follows the
    // GameController's. It may be null, and then removed tiles leave their gaps open.
    GameModeCurrent = Tiles::ShiftOfLevel(GameMaster::instance->levelCurrent.levelCurrent);
    CheckDeadlock();
    MakeFacesAhead();
}

// Painted in the frame after this tick, once the board has been fitted to its frame: the screen, which comes
// in once the cover has lifted, and every face that a fresh deal or a reshuffle may show.
void Inventory::MakeFacesAhead() {
    MakePicturesAhead(&Owner());
    const int kinds = Tiles::KindsOfLevel(GameController::Instance->currentLevel, animals.Count());
    for (int kind = 0; kind < kinds; ++kind) MakePicturesAhead(standIn_->animalIcon, Pictures()[kind]);
}

void Inventory::HideAll() {
    AbandonPlay();
    for (const Ref<Slot>& slot : stockSlots) slot->SetActive(false);
}

// A copy: the rules may change it freely, and whoever wants the result on the board must write it
// back to the slots.
Tiles::Grid Inventory::Board() const {
    Tiles::Grid board(width, height);
    for (const Ref<Slot>& slot : Present()) board[slot->Cell()] = slot->key;
    return board;
}

Vec2 Inventory::PointOf(Tiles::Cell cell) const {
    // Rows count downwards while y grows upwards: row 0 of 5 lies at y = 2 * 135 = 270.
    return {OffsetOf(cell.column, width, deltaX), -OffsetOf(cell.row, height, deltaY)};
}

List<Ref<Slot>> Inventory::Present() const {
    List<Ref<Slot>> present;
    for (int index = 0; index < width * height; ++index) {
        if (!GetSlot(index).isHide) present.push_back(stockSlots[index]);
    }
    return present;
}

const List<Sprite>& Inventory::Pictures() const {
    return GameMaster::instance->levelCurrent.isAnimal ? animals : foods;
}

void Inventory::ShowPictures(const List<Sprite>& pictures) {
    for (const Ref<Slot>& slot : Present()) {
        slot->Set_AnimalIcon(pictures[slot->key]);
        if (slot != pick1 && slot != pick2 && !slot->IsSuggested()) slot->face->Restart("flip");
    }
}

// Slots keep their cells; only the kind passes from one to another. The target may have lost its
// tile, so it is revived before it shows the new one.
void Inventory::Put(Tiles::Cell cell, int kind, Vec2 origin) {
    Slot& slot = SlotAt(cell);
    slot.key = kind;
    slot.ReliveSlot();
    slot.Set_AnimalIcon(Pictures()[kind]);
    slot.TurnOn_ApeearAnim();
    slot.GlideFrom(origin);
}

void Inventory::PauseEvent() {
    for (const Ref<Slot>& slot : Present()) slot->TurnOn_HideAnim();
}

void Inventory::TurnOnSlotAppear() {
    for (const Ref<Slot>& slot : Present()) slot->TurnOn_ApeearAnim();
}

}  // namespace bw
