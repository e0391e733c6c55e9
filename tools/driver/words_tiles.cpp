// The script word that plays the tile mode. Its boards are dealt at random, so no fixed taps can win them.

#include "driver/gestures.h"
#include "driver/script.h"
#include "engine/ui/image.h"
#include "engine/ui/picking.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"

namespace bw {
namespace {

// With the taps and the removal, a pair takes a little over two seconds.
constexpr float kSearchSeconds = 1;
constexpr float kReachSeconds = 0.35f;
constexpr float kRemovalTimeout = 2;

Inventory& ShownBoard() {
    if (!GameMaster::instance || !GameMaster::instance->isActive)
        throw CheckFailure("there is no tile board");
    return *Inventory::instance;
}

/// What a player sees: tiles are of one kind when they show the same picture.
Tiles::Grid ReadBoard() {
    const Inventory& board = ShownBoard();
    Tiles::Grid grid(board.width, board.height);
    List<Sprite> seen;
    for (int index = 0; index < grid.kinds.Count(); ++index) {
        const Image& picture = *board.GetSlot(index).animalIcon;
        if (!picture.IsLive()) continue;
        if (!seen.Contains(picture.sprite)) seen.push_back(picture.sprite);
        grid.kinds[index] = seen.IndexOf(picture.sprite);
    }
    return grid;
}

int TilesLeft() {
    return ReadBoard().Occupied().Count();
}

void TapTile(Playtest& playtest, Tiles::Cell cell) {
    const Object& tile = ShownBoard().SlotAt(cell).Owner();
    if (!Ui::PressReaches(tile))
        throw CheckFailure(fmt::format("{} is out of reach, with {} tiles left", tile.name, TilesLeft()));
    Gesture::Tap(playtest, PressPoint(tile));
}

void MatchPair(Playtest& playtest) {
    playtest.Wait(kSearchSeconds * playtest.pace);
    const int before = TilesLeft();
    const std::optional<Tiles::Pair> pair = Tiles::FindPair(ReadBoard());
    if (!pair) throw CheckFailure("no two tiles connect");
    TapTile(playtest, pair->first);
    playtest.Wait(kReachSeconds * playtest.pace);
    TapTile(playtest, pair->second);
    playtest.WaitUntil([&] { return TilesLeft() < before; }, "the pair to go", kRemovalTimeout);
}

// match all | match COUNT
const ScriptWord kMatch("match", [](Playtest& playtest, Arguments& arguments) {
    playtest.Running();
    const int pairs = arguments.Accept("all") ? TilesLeft() / 2 : arguments.Count();
    for (int i = 0; i < pairs; ++i) MatchPair(playtest);
});

}  // namespace
}  // namespace bw
