#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "frame/flow/level_map.h"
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
    Ref<UiRect> wood;      ///< The picture of the frame, stretched over `panelImg` with some overhang.

    static void Describe(Schema<Pikachu_PlayPanel>& s) {
        s.Required("content", &Pikachu_PlayPanel::content);
        s.Required("panelImg", &Pikachu_PlayPanel::panelImg);
        s.Required("wood", &Pikachu_PlayPanel::wood);
        s.Method("Swap", &Pikachu_PlayPanel::Swap);
        s.Method("Pause", &Pikachu_PlayPanel::Pause);
    }

    void SetUp(int width, int height) override {
        panelImg->size = Vec2(width, height) * kFramePerCell;
        SetActive(true);
        Fit();
    }

    void SetActive(bool active) override { content->SetActive(active); }

    void OnLoad() override { overhang_ = wood->margins; }

    // The window can change its shape at any time.
    void LateUpdate() override {
        if (content->IsShown()) Fit();
    }

private:
    static constexpr float kFramePerCell = 160;
    /// Beyond the ring's middle line, for the thickness of a path.
    static constexpr float kRingMargin = 22;
    /// The width of the wood's rim, which no path should cross.
    static constexpr float kRim = 28;
    static constexpr float kLargestScale = 1.4f;
    /// The tag of a level's caption, such as a tip, that the board should stand above.
    static constexpr const char* kUnderBoard = "UnderBoard";

    void Fit() {
        // The wood grows to hold the outer ring on its inside, so that a path around the board stays on it.
        const Inventory& board = *Inventory::instance;
        const Vec2 ring = 2.f * (board.PointOf({-1, board.width}) + kRingMargin);
        const Vec2 need = (ring - panelImg->size) / 2.f + kRim;
        const Vec2 grow(std::max(need.x, 0.f), std::max(need.y, 0.f));
        wood->margins = {overhang_.left - grow.x, overhang_.top - grow.y, overhang_.right - grow.x,
                         overhang_.bottom - grow.y};

        // Centred on the frame, the wood reaches as far as its largest overhang on both sides.
        const Vec2 overhang(-std::min(overhang_.left, overhang_.right),
                            -std::min(overhang_.top, overhang_.bottom));
        const Vec2 outer = panelImg->size + 2.f * (overhang + grow);
        const Object& room = *panelImg->Owner().Parent();
        const float below = TakenBelow(room);
        const Vec2 space = RectOf(room).Size() - Vec2(0, below);
        const float scale = std::min({space.x / outer.x, space.y / outer.y, kLargestScale});
        if (panelImg->Owner().LocalScale().x != scale) panelImg->Owner().SetLocalScale(scale);
        if (panelImg->AnchoredPosition().y != below / 2) panelImg->SetAnchoredPosition({0, below / 2});
    }

    /// How much of the foot of the room the level's captions take, in the room's units.
    float TakenBelow(const Object& room) const {
        const Ref<LevelMap> map = CurrentMap();
        if (!map) return 0;
        const Rect rect = RectOf(room);
        const Affine toRoom = room.ToWorld().Inverse();
        float taken = 0;
        for (const Ref<UiRect>& caption : map->Owner().GetComponentsInChildren<UiRect>()) {
            if (!caption->Owner().HasTag(kUnderBoard)) continue;
            const Affine& toWorld = caption->Owner().ToWorld();
            const float top = toRoom.Point(toWorld.Point({0, caption->LocalRect().max.y})).y;
            taken = std::max(taken, top - rect.min.y);
        }
        return std::clamp(taken, 0.f, rect.Size().y / 2);
    }

    void Swap() { OfferBoardHelp(*this, BoardHelp::Reshuffle); }

    void Pause() { PausePanel::Instance->SetUp(); }

    Margins overhang_;  ///< The wood's own, beyond the frame.
};

BW_COMPONENT(Pikachu_PlayPanel);

}  // namespace bw
