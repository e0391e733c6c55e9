#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "tiles/board_help.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"
#include "tiles/pause_panel.h"

namespace bw {

/// The tile mode's screen. It frames the board and scales it, outer ring and all, to the room that is left.
class Pikachu_PlayPanel : public Component, public ITilePanel {
public:
    Ref<Object> content;   ///< Shown while a tile level is on.
    Ref<UiRect> panelImg;  ///< The board's frame, with the board beneath it. Its parent is the room.

    static void Describe(Schema<Pikachu_PlayPanel>& s) {
        s.Required("content", &Pikachu_PlayPanel::content);
        s.Required("panelImg", &Pikachu_PlayPanel::panelImg);
        s.Method("Swap", &Pikachu_PlayPanel::Swap);
        s.Method("Pause", &Pikachu_PlayPanel::Pause);
    }

    void SetUp(int width, int height) override {
        panelImg->size = Vec2(width, height) * kFramePerCell;
        SetActive(true);
        Fit();
    }

    void SetActive(bool active) override { content->SetActive(active); }

    // The window can change its shape at any time.
    void LateUpdate() override {
        if (content->IsShown()) Fit();
    }

private:
    static constexpr float kFramePerCell = 160;
    /// Beyond the ring's middle line, for the thickness of a path.
    static constexpr float kRingMargin = 22;
    static constexpr float kLargestScale = 1.4f;

    void Fit() {
        const Inventory& board = *Inventory::instance;
        const Vec2 ring = 2.f * (board.PointOf({-1, board.width}) + kRingMargin);
        const Vec2 room = RectOf(*panelImg->Owner().Parent()).Size();
        const float scale = std::min({room.x / std::max(ring.x, panelImg->size.x),
                                      room.y / std::max(ring.y, panelImg->size.y), kLargestScale});
        if (panelImg->Owner().LocalScale().x != scale) panelImg->Owner().SetLocalScale(scale);
    }

    void Swap() { OfferBoardHelp(*this, BoardHelp::Reshuffle); }

    void Pause() {
        if (!GameMaster::instance->isGameOver) PausePanel::Instance->SetUp();
    }
};

BW_COMPONENT(Pikachu_PlayPanel);

}  // namespace bw
