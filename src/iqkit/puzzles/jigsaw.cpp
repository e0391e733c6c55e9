// The player drags pieces into their places.

#include <algorithm>

#include "frame/flow/game_controller.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

// Named ahead because board and pieces refer to each other: the board lists its pieces, and a
// piece's inline release handler calls Check, which needs the whole board class first.
class JigsawPiece;

/// Wins when all its pieces are in place.
class JigsawBoard : public MiniPuzzle {
public:
    List<Ref<JigsawPiece>> pieces;

    static void Describe(Schema<JigsawBoard>& s);
    void Start() override;
    void Check();
};

/// Hangs by its middle under the finger, and snaps home when it is let go nearby.
class JigsawPiece : public Component {
public:
    Vec2 destination;  ///< Local.
    AudioClip pickUpSFX, snapSFX;
    // Left out of Describe, since the board's Start fills it in; a release needs it, so a piece
    // must be listed in some board's `pieces`.
    Ref<JigsawBoard> board;

    static void Describe(Schema<JigsawPiece>& s) {
        s.Required("destination", &JigsawPiece::destination);
        s.Optional("pickUpSFX", &JigsawPiece::pickUpSFX);
        s.Optional("snapSFX", &JigsawPiece::snapSFX);
    }

    bool IsFinished() const { return isFinished_; }

    void MouseDown() {
        if (!IsPanelGateOpen()) return;
        SoundManager::Instance->PlaySFX(pickUpSFX);
        isDown_ = true;
        // A placed piece stops counting as soon as it is picked up again, so the board cannot win
        // while it is in the hand.
        isFinished_ = false;
    }

    void OnPointerPress(const Pointer& pointer) override {
        constexpr float kLiftedScale = 1.1f;
        MouseDown();
        Owner().SetLocalScale(kLiftedScale);
        OnPointerDrag(pointer);
    }

    void OnPointerDrag(const Pointer& pointer) override {
        if (isDown_) SetPosition(pointer.world);
    }

    void OnPointerRelease(const Pointer&) override {
        constexpr float kSnapDistance = 0.4f;
        SoundManager::Instance->PlaySFX(snapSFX);
        // Both points are local, though the drag moves the piece by world position. A drop 0.3
        // away snaps home; one 0.5 away stays where it is.
        if (Distance(Owner().LocalPosition(), destination) < kSnapDistance) {
            Owner().SetLocalPosition(destination);
            isFinished_ = true;
        }
        Owner().SetLocalScale(1);
        isDown_ = false;
        // Comes last, because Check reads the `isFinished_` that was just set.
        board->Check();
    }

private:
    bool isFinished_ = false;
    bool isDown_ = false;
};

BW_COMPONENT(JigsawBoard);
BW_COMPONENT(JigsawPiece);

void JigsawBoard::Describe(Schema<JigsawBoard>& s) {
    s.Inherit<MiniPuzzle>();
    s.Required("pieces", &JigsawBoard::pieces);
}

void JigsawBoard::Start() {
    for (const auto& piece : pieces) piece->board = this;
}

void JigsawBoard::Check() {
    if (!std::ranges::all_of(pieces, [](const auto& piece) { return piece->IsFinished(); })) return;
    PlayPuzzleSound(SFX::correct);
    Solve();
}

}  // namespace bw
