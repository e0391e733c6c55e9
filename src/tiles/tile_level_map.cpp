/*
 * Runs one attempt at a tile level on a board that it shares with the rest of the mode. SetUp
 * clears the flags of the last attempt, passes on the level and its time, opens GameMaster for
 * play and has Inventory lay out the board. A win comes in by Check or Finish and a loss by Lose,
 * and whichever reaches Decide first settles the result. Disabling the level puts the shared board
 * away again.
 */
#include "frame/flow/level_map.h"

#include "frame/flow/game_controller.h"
#include "frame/popups/continue_panel.h"
#include "tiles/game_master_playgame.h"
#include "tiles/inventory.h"

namespace bw {

/// A tile-matching level: a board size and a time limit. The board itself belongs to the main scene.
class PikachuLevelMap : public LevelMap, public ITileBoard {
public:
    int width = 4, height = 4;
    float lifeTime = 30;       ///< On the mode's timer, which runs 1.2 times as fast as the clock.
    bool isContinued = false;  ///< This attempt has had its one continue.

    static void Describe(Schema<PikachuLevelMap>& s) {
        s.Inherit<LevelMap>();
        s.Optional("width", &PikachuLevelMap::width).Min(1);
        s.Optional("height", &PikachuLevelMap::height).Min(1);
        s.Optional("lifeTime", &PikachuLevelMap::lifeTime).Min(1);
        s.Method("DoShowHint", &PikachuLevelMap::DoShowHint);
        s.Method("OnEat", &PikachuLevelMap::OnEat);
    }

    void OnLoad() override {
        // Widened before the product, so that huge sizes cannot overflow and slip under the limit.
        const int64_t cells = int64_t{width} * height;
        // Tiles are dealt in pairs and saved in kMaxCells records. So 5 by 10 passes, 7 by 7 fails
        // as odd and 6 by 10 as too large.
        if (cells % 2 != 0 || cells > Tiles::kMaxCells)
            throw Fault(fmt::format("a board needs an even number of cells, up to {}", Tiles::kMaxCells));
    }

    void OnDisable() override { HideLevel(); }

    int Columns() const override { return width; }
    int Rows() const override { return height; }

    void SetUp(int number) override {
        isAttached = isContinued = isFinished = false;
        for (const Ref<ILevelPool>& pool : FindComponents<ILevelPool>(Hidden::Include)) pool->ClearAll();
        Active();

        GameMaster_Playgame::Instance->SelectLevel(number);
        GameMaster_Playgame::Instance->SetLifeTime(lifeTime);
        GameMaster& hub = *GameMaster::instance;
        hub.isGameOver = hub.isPaused = false;
        hub.isActive = true;
        Inventory::instance->SetUp(width, height);

        // Only on level 1 does a hint follow the set-up by itself.
        if (GameController::Instance->currentLevel != 1) return;
        Log("ON EAT1111");
        CallLater("DoShowHint", kFirstHintDelay);
    }

    void Check() override { Finish(); }

    void Finish() override {
        if (Decide()) GameController::Instance->FinishLevel();
    }

    void Lose() override {
        if (!Decide()) return;
        // The flag stays set until the next SetUp, so a loss after a continue skips the panel.
        if (isContinued) return GameController::Instance->GameOver();
        StartSequence(DoLose());
    }

private:
    static constexpr float kFirstHintDelay = 0.5f;
    static constexpr float kEatHintDelay = 0.2f;

    /// False when the attempt already has its result.
    bool Decide() { return !std::exchange(isFinished, true); }

    Sequence DoLose() {
        ContinuePanel::Instance->SetUp();
        // The answer is read once the panel has closed, as the player gives it while the panel is
        // up. After a continue nothing more is done here.
        co_await WhileShown(ContinuePanel::Instance);
        isContinued = ContinuePanel::Instance->isContinued;
        if (!isContinued) GameController::Instance->GameOver();
    }

    void DoShowHint() { Inventory::instance->SuggestEvent(); }

    void OnEat() {
        Log("ON EAT");
        CallLater("DoShowHint", kEatHintDelay);
    }

    void HideLevel() {
        // Comes before the early return, so a delayed hint is dropped even when the mode has gone
        // and there is no board to put away.
        CancelCalls("DoShowHint");
        // When the whole scene ends, the mode may have gone first.
        const Ref<ITilePanel> panel = Linked<ITilePanel>();
        if (!panel || !GameMaster::instance || !Inventory::instance) return;
        panel->SetActive(false);
        GameMaster::instance->isActive = false;
        Inventory::instance->HideAll();
    }
};

BW_COMPONENT(PikachuLevelMap);

}  // namespace bw
