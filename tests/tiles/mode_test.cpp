/*
 * Plays the tile mode through the whole game with script lines, then compares the board, the
 * timer, the saved prefs and the panels with what should be left. Many tests start level 3 and lay
 * a small drawn board over its deal, so that tile numbers, partners and the slide are known
 * beforehand. Script lines move the simulated time on, while direct calls on the board and writes
 * to the timer act between them. The waits are therefore part of each check: another length looks
 * at another moment of a removal, a video or a panel.
 */
#include "driver/target.h"
#include "engine/animation/animator.h"
#include "engine/device/prefs.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_rect.h"
#include "frame/flow/game_controller.h"
#include "support/game_fixture.h"
#include "tiles/drawn_grid.h"
#include "tiles/game_master_playgame.h"
#include "tiles/inventory.h"
#include "tiles/line.h"

namespace bw {
namespace {

/// The real mode in the real game. Level 3 is 4 by 5 and slides down; "TileN" counts row by row.
class TileMode : public GameFixture {
protected:
    static Inventory& Board() { return *Inventory::instance; }
    static GameMaster& Hub() { return *GameMaster::instance; }
    // Hands out a reference, so a test can set the time that is left as well as read it.
    static float& Timer() { return GameMaster_Playgame::Instance->timer; }
    static const List<AttemptResult>& Results() { return GameController::Instance->results; }
    static std::string Rows() { return Tiles::RowsOf(Board().Board()); }
    static int TilesLeft() { return Board().Board().Occupied().Count(); }

    /// Replaces the board, by way of its saved cells.
    void Lay(const std::string& rows) {
        const Tiles::Grid grid = Tiles::GridOf(rows);
        Board().width = grid.width;
        Board().height = grid.height;
        for (int index = 0; index < grid.kinds.Count(); ++index) {
            // Kinds count from 0, so the clamp is there for empty cells; the hide flag is what
            // marks those as empty.
            Hub().slotManager.slotDatas[index].Update_Key(std::max(grid.kinds[index], 0));
            Hub().slotManager.slotDatas[index].Update_IsHide(grid.kinds[index] == Tiles::Grid::kEmpty);
        }
        Board().ContinueAnimal();
    }

    // Level 3 must be running before its board is replaced, hence the order and the half second.
    // The laid board keeps level 3's slide.
    void Open(const std::string& rows) {
        Play("pref int TotalUnlockedLevel_Block 200\nlevel Pikachu:3\nwait 0.5");
        Lay(rows);
    }

    /// Changes the kinds behind the deadlock check's back.
    static void Force(const std::string& rows) {
        const Tiles::Grid grid = Tiles::GridOf(rows);
        // Cells are looked up by row and column, so the drawing must have the shape of the board
        // in play.
        for (const Tiles::Cell cell : grid.Occupied()) Board().SlotAt(cell).key = grid[cell];
    }

    /// The numbers of the tiles that are not in their plain frame.
    static List<int> Marked() {
        List<int> marked;
        // Runs past the current board to the largest one possible, so a mark left on a slot no
        // longer in use is found too.
        for (int index = 0; index < Tiles::kMaxCells; ++index) {
            const Slot& slot = Board().GetSlot(index);
            if (slot.IsSuggested() || slot.face->CurrentState() == "picked") marked.push_back(index);
        }
        return marked;
    }
};

TEST_F(TileMode, AMatchShowsItsPathThenScoresShiftsAndSaves) {
    Open("CCD/AEA/DB./BE.");
    const LineRenderer& path = *Board().line->GetComponent<LineRenderer>();
    // The same tile twice, two kinds, and a pair that is walled in.
    for (const char* taps : {"tap Tile0\ntap Tile0", "tap Tile0\ntap Tile2", "tap Tile3\ntap Tile5"}) {
        // Tile3 and Tile5 are the A's of the second row. The shortest way round between them takes
        // four segments, one more than a path may have.
        Play(taps);
        EXPECT_FALSE(Board().pick1 || Board().isEating || path.IsLive()) << taps;
    }

    Lay("BCD/EDC/AEA");
    // An E stands between the two A's of the bottom row, so the path dips below the board: tile,
    // corner, corner, tile.
    Play("tap Tile6\ntap Tile8");
    ASSERT_TRUE(path.IsLive());
    EXPECT_EQ(path.points.Count(), 4);
    EXPECT_FLOAT_EQ(path.points[0].y - path.points[1].y, 0.9f * 192);
    // This tap falls into the removal. After 0.2 seconds the line is gone, but the matched pair
    // still counts among the nine tiles.
    Play("tap Tile0\nwait 0.2");
    EXPECT_FALSE(path.IsLive());
    EXPECT_EQ(TilesLeft(), 9);

    Play("wait 0.3\nexpect pref SCORE_CURRENT 20");
    // The A's leave gaps at the foot of columns 0 and 2. Column 0 turns from B, E, gap into gap,
    // B, E, and column 2 from D, C, gap into gap, D, C.
    EXPECT_EQ(Rows(), ".C./BDD/EEC");
    EXPECT_FALSE(Board().pick1) << "a tap during the removal counted";
    // Reloads the saved cells; the same rows again mean that the board was saved after the slide,
    // not before it.
    Board().ContinueAnimal();
    EXPECT_EQ(Rows(), ".C./BDD/EEC");
}

TEST_F(TileMode, NothingOutlivesItsBoard) {
    Open("AA");
    // The retry comes in the middle of the removal. Were that to finish on the new deal, tiles
    // would be missing or the score would not be 0.
    Play("tap Tile0\ntap Tile1\ntap GameUI/Retry\nwait 1");
    EXPECT_EQ(TilesLeft(), 20);
    Play("expect pref SCORE_CURRENT 0");

    // A hint and a pick are both open when the board is dealt again, and neither may carry over.
    Board().SuggestEvent();
    Play("tap Tile7\ntap GameUI/Retry");
    EXPECT_FALSE(Board().pick1 || Board().suggest1);
    EXPECT_THAT(Marked(), testing::IsEmpty());

    Open("AA");
    Play(
        "tap Tile0\ntap Tile1\ntap GameUI/ToHome\nwait 3\nexpect shown Home\nexpect hidden "
        "Pikachu_PlayPanel/Content");
    EXPECT_THAT(Results(), testing::IsEmpty());

    // The first level's free hint is on its way when the player moves on.
    Play("level Pikachu:1");
    ASSERT_THAT(Marked(), testing::IsEmpty());
    Play("level Pikachu:2\nwait 1");
    EXPECT_THAT(Marked(), testing::IsEmpty());
    // Staying for the second shows that the hint does come, without which the empty check on level
    // 2 would prove nothing.
    Play("level Pikachu:1\nwait 1");
    EXPECT_THAT(Marked(), testing::SizeIs(2));
}

TEST_F(TileMode, AReshuffleAndAHintWaitForTheRemoval) {
    Open("AABC/DEFG/BCDE/FGHH");
    Play("tap Tile0\ntap Tile1");
    // Both requests arrive during the removal, so they have to be kept and carried out after it;
    // the rows do not change yet.
    Board().SwapSlots();
    Board().SuggestEvent();
    EXPECT_EQ(Rows(), "AABC/DEFG/BCDE/FGHH");
    Play("wait 0.6");
    EXPECT_TRUE(std::ranges::is_permutation(Rows(), std::string("..BC/DEFG/BCDE/FGHH"))) << Rows();
    // The gaps are in the top row and level 3 slides down, so the slide moves nothing and a
    // difference can come only from the reshuffle.
    EXPECT_NE(Rows(), "..BC/DEFG/BCDE/FGHH");
    // A reshuffle takes a hint off, so two marks also show that the hint came second.
    EXPECT_THAT(Marked(), testing::SizeIs(2));
}

TEST_F(TileMode, TheLastPairWinsThoughTheTimeRunsOutOrThePlayerPauses) {
    Open("AA");
    Play("tap Tile0\ntap Tile1");
    // The time runs out while the last pair is still being removed.
    Timer() = 0.05f;
    Play("wait 0.3\nexpect hidden ContinuePanel\nuntil ResultPanel");
    // Any other pair does not hold the time-out up.
    Open("AA/BB");
    Play("tap Tile0\ntap Tile1");
    Timer() = 0.05f;
    Play("wait 0.2\nexpect shown ContinuePanel");
    EXPECT_TRUE(Board().isEating);

    // The pause stays open over the result until the player closes it.
    Open("AA");
    Play("tap Tile0\ntap Tile1\ntap Pause\nexpect shown PausePanel\nwait 3\nexpect shown PausePanel");
    Play("tap PausePanel/Resume\nuntil ResultPanel");
    // The two boards of a single pair were won; the one between them was left without a result.
    // The check also guards the indexing below.
    ASSERT_EQ(Results().Count(), 2);

    // The pause's retry deals a new board and lets the timer run.
    Open("AA/BB");
    Play("tap Tile0\ntap Pause\nuntil PausePanel\ntap PausePanel/Retry\nuntil hidden PausePanel\nwait 1");
    EXPECT_FALSE(Hub().isPaused);
    EXPECT_EQ(TilesLeft(), 20);
    EXPECT_LT(Timer(), GameMaster_Playgame::Instance->timeLife);
    EXPECT_TRUE(Results()[0].won && Results()[1].won);
}

TEST_F(TileMode, OneContinueRefillsTheTimerAndKeepsADeadBoardForAPaidReshuffle) {
    Open("AA/BB");
    // Two tiles of a kind on each diagonal do not connect, so the board is dead from here on.
    Force("AB/BA");
    // A time that lands on 0 exactly has run out.
    Timer() = 0;
    Play("until ContinuePanel/Continue\ntap ContinuePanel/Continue\nuntil hidden ContinuePanel");
    EXPECT_NEAR(Timer(), GameMaster_Playgame::Instance->timeLife, 0.5f);
    // The continue refills the time but must not reshuffle.
    EXPECT_EQ(Rows(), "AB/BA");
    EXPECT_THAT(Results(), testing::IsEmpty());
    // A reshuffle may give another dead board, so it is repeated until a pair connects, with a
    // limit that keeps a fault from looping for ever.
    for (int i = 0; i < 40 && !Tiles::FindPair(Board().Board()); ++i) Board().SwapSlots();
    Play("match 1");
    EXPECT_THAT(Results(), testing::IsEmpty());

    Timer() = 0;
    // The continue has been used, so this time-out goes straight to the lost result.
    Play("wait 0.1\nexpect hidden ContinuePanel\nuntil ResultPanelFail");
    EXPECT_EQ(Results().Count(), 1);
}

TEST_F(TileMode, ABoardThatNoReshuffleMendsIsLostEvenAfterAContinue) {
    // Two single tiles have no partner in any arrangement, so the offer to continue appears
    // without the time running out.
    Open("AB");
    Play("until ContinuePanel/Continue\ntap ContinuePanel/Continue\nuntil hidden ContinuePanel");
    EXPECT_FALSE(Tiles::FindPair(Board().Board()));
    Timer() = 0.1f;
    Play("until ResultPanelFail\nexpect hidden ContinuePanel");
    EXPECT_EQ(Results().Count(), 1);
}

TEST_F(TileMode, TheTimerRunsFastButStandsStillForPausesAndVideos) {
    Play("level Pikachu:3");
    // Returns how far the timer fell while the script ran.
    const auto spent = [&](const char* script) {
        const float before = Timer();
        Play(script);
        return before - Timer();
    };
    // The timer falls by 6 in 5 seconds, 1.2 times as fast as the clock.
    EXPECT_NEAR(spent("wait 5"), 6, 0.05f);
    EXPECT_EQ(Prefs::GetFloat("TIME_LIFE"), Timer());

    Play("tap Pause");
    EXPECT_EQ(spent("wait 3"), 0);
    Play("tap PausePanel/Resume\nuntil hidden PausePanel");
    EXPECT_GT(spent("tap SuggestEvent\nuntil VideoCard"), 0);
    // One physics step may still count before the video stops the timer.
    EXPECT_LE(spent("wait 4"), Time::kPhysicsStep * 1.01f);
}

TEST_F(TileMode, APaidReshuffleMayLeaveNoPairAndAHintThenMarksNothing) {
    // One arrangement of these four in three is dead, and the player's reshuffle leaves it so.
    Open("AA/BB");
    int dead = 0;
    for (int i = 0; i < 40; ++i) {
        Board().SwapSlots();
        EXPECT_TRUE(std::ranges::is_permutation(Rows(), std::string("AA/BB"))) << Rows();
        if (!Tiles::FindPair(Board().Board())) ++dead;
    }
    // AABB has six arrangements in two by two cells, and the two with the kinds on the diagonals
    // are dead.
    EXPECT_GT(dead, 0);
    Play("wait 0.5\nexpect hidden ContinuePanel");
    EXPECT_THAT(Results(), testing::IsEmpty());

    // The pair that the last check found no longer connects.
    Force("AB/BA");
    Board().SuggestEvent();
    EXPECT_THAT(Marked(), testing::IsEmpty());

    // Another match leaves a hint alone; a reshuffle takes it off but leaves a pick picked.
    Lay("AACC/BBDD");
    Board().SuggestEvent();
    Play("tap Tile2\ntap Tile3\nwait 0.6");
    // The C's leave from the top row, so nothing slides and the hinted A's keep their numbers.
    EXPECT_EQ(Marked(), (List<int>{0, 1}));
    Play("tap Tile4");
    Board().SwapSlots();
    EXPECT_EQ(Marked(), (List<int>{4}));
    // The pick belongs to the slot, whatever kind the reshuffle put there.
    EXPECT_EQ(Board().pick1, &Board().GetSlot(4));
}

TEST_F(TileMode, HintAndReshuffleComeFromAWatchedVideoOnly) {
    // With the ads set to close, both buttons are tried and must change nothing; the last word
    // then switches to rewarded videos for the loop below.
    Play("level Pikachu:60\nwait 1\nads close");
    std::string rows = Rows();
    Play("tap SuggestEvent\nwait 7\ntap Buttons/Swap\nwait 7\nads reward");
    EXPECT_EQ(Rows(), rows);
    EXPECT_THAT(Marked(), testing::IsEmpty());
    EXPECT_FALSE(playtest.LogContains("PIKACHU"));

    for (const auto& [hint, swap] : {std::pair{"tap SuggestEvent", "tap Buttons/Swap"},
                                     {"tap Pause\nuntil PausePanel\ntap PausePanel/Hint",
                                      "tap Pause\nuntil PausePanel\ntap PausePanel/Swap"}}) {
        // Cleared for each round, or the first round's reward lines would satisfy the second.
        playtest.log.clear();
        Play(hint);
        Play("wait 7\nexpect log REWARD_HINTPIKACHU\nexpect hidden PausePanel");
        EXPECT_THAT(Marked(), testing::SizeIs(2));
        Play(swap);
        Play("wait 7\nexpect log REWARD_SWAPPIKACHU\nexpect hidden PausePanel");
        // The swap follows the hint on purpose: it has marks to take off.
        EXPECT_THAT(Marked(), testing::IsEmpty());
        EXPECT_NE(Rows(), rows);
        rows = Rows();
    }
}

TEST_F(TileMode, ASmallBoardAfterTheLargestShowsOnlyItsOwnTiles) {
    Play("level Pikachu:60\nexpect shown Tile49\nlevel Pikachu:1");
    EXPECT_EQ(FindComponents<Slot>().Count(), 16);
    EXPECT_EQ(FindShown("Room/Board")->GetComponent<UiRect>()->size, Vec2(640, 640));
}

/// An interface object's rectangle in the world.
Rect WorldRectOf(const Object& object) {
    // Two opposite corners are enough as long as the object is neither turned nor mirrored.
    const Rect rect = RectOf(object);
    const Affine& toWorld = object.ToWorld();
    return {toWorld.Point(rect.min), toWorld.Point(rect.max)};
}

TEST_F(TileMode, TheWoodHoldsEveryPathAndStandsClearOfTheTip) {
    constexpr float kRim = 28;                     // Of the wood's picture, in interface units.
    for (const char* level : {"1", "34", "60"}) {  // The smallest, the widest and the tallest.
        Play(fmt::format("level Pikachu:{}\nwait 0.5", level));
        for (const platform::PixelSize shape : {platform::PixelSize{540, 960}, {540, 1200}, {1280, 720}}) {
            SCOPED_TRACE(testing::Message()
                         << "level " << level << " at " << shape.width << "x" << shape.height);
            playtest.devices.display.size = shape;
            Play("wait 0.1");
            const Object& wood = *FindShown("Board/Wood");
            const Rect outside = WorldRectOf(wood);
            // The horizontal scale turns the rim from interface units into world units.
            const float rim = wood.ToWorld().x.x * kRim;
            const Rect inside{outside.min + rim, outside.max - rim};
            const Affine& grid = FindShown("Board/Grid")->ToWorld();
            // These two opposite corners of the ring round the board bound all the others. On a 4
            // by 4 board they are (-1, -1) and (4, 4).
            for (const Tiles::Cell corner : {Tiles::Cell{-1, -1}, {Board().height, Board().width}}) {
                const Vec2 ring = grid.Point(Board().PointOf(corner));
                EXPECT_TRUE(inside.Contains(ring)) << ring.x << ", " << ring.y;
            }
            constexpr float kRounding = 1e-4f;
            Rect room = WorldRectOf(*FindShown("Pikachu_PlayPanel/Room"));
            room = {room.min - kRounding, room.max + kRounding};
            EXPECT_TRUE(room.Contains(outside.min) && room.Contains(outside.max));
            // The tip is not there in every case, so its check is conditional.
            if (const Ref<Object> tip = FindTagged("UnderBoard")) {
                EXPECT_GE(outside.min.y, WorldRectOf(*tip).max.y);
            }
        }
        // The next level starts on the usual screen again.
        playtest.devices.display.size = {540, 960};
    }
}

TEST_F(TileMode, ThePictureSetChangesInPlaceAndIsRemembered) {
    Open("AA/B./B.");
    Play(
        "expect pref IS_ANIMAL 1\nexpect pref AMOUNT_SWAP 10\nexpect pref AMOUNT_SUGGEST 2\nexpect text "
        "SuggestEvent/Count 2\ntap ChangeAnimalIcon");
    EXPECT_EQ(Rows(), "AA/B./B.");
    // Slot 2 holds a B, which is kind 1, so its picture is the second of the food set.
    EXPECT_EQ(Board().GetSlot(2).Get_AnimalIcon(), Board().foods[1]);
    Play("restart\nlevel Pikachu:9\nexpect pref LEVEL_CURRENT 9");
    EXPECT_TRUE(Board().foods.Contains(Board().GetSlot(0).Get_AnimalIcon()));
}

TEST_F(TileMode, TheHintButtonNudgesTwentySecondsAfterTheModeStartsAndAfterEachFirstPick) {
    // The wait begins with the mode, and a level start does not begin it again.
    Play("boot");
    const double modeStarted = Time::Now();
    Play("level Pikachu:60");
    const double levelStarted = Time::Now();
    // Leaves more than 10.5 seconds to wait below; the wait must not come out negative.
    ASSERT_LT(levelStarted - modeStarted, 10);
    Play(fmt::format("wait {}", 20.5 - (levelStarted - modeStarted)));
    const Animator& buttons = *GameMaster_Playgame::Instance->buttonsAnim;
    EXPECT_EQ(buttons.CurrentState(), "nudge");

    // The pick restarts the 20 seconds. After 10 and 9 of them the button is still idle, and 1.5
    // more bring the nudge; a restart by the level would have put it off by another 10.
    Play("tap Tile0\nwait 10\nlevel Pikachu:60\nwait 9");
    EXPECT_EQ(buttons.CurrentState(), "idle");
    Play("wait 1.5");
    EXPECT_EQ(buttons.CurrentState(), "nudge");

    // With no hint left a first pick leaves the nudge as it is.
    for (int i = 0; i < 2; ++i) Hub().Call_UpdateAmountSuggest();
    Play("expect text SuggestEvent/Count 0\ntap Tile0\nwait 1");
    EXPECT_EQ(buttons.CurrentState(), "nudge");
}

TEST_F(TileMode, TheMatchWordFailsWhereThereIsNothingToPlay) {
    EXPECT_THROW(Play("boot\nmatch all"), CheckFailure);
    EXPECT_THROW(Play("level Pikachu:3\ntap Pause\nmatch 1"), CheckFailure);
    // Level 1 has 16 tiles, so a ninth pair does not exist.
    EXPECT_THROW(Play("level Pikachu:1\nmatch 9"), CheckFailure);
}

}  // namespace
}  // namespace bw
