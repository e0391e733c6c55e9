#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"
#include "tiles/rules/grid.h"
#include "tiles/slot_data.h"

namespace bw {

class Animator;
class Button;
class Image;

/// One cell of the board and the tile in it. Slots never change places: when a tile moves, another slot takes
/// over its kind, and that slot's face glides in from where the tile was.
class Slot : public Component {
public:
    Ref<Image> myImage;  ///< The frame.
    Ref<Image> animalIcon;
    Ref<Button> button;
    Ref<Animator> face;  ///< Carries both images. States: idle, picked, hinted, refused, eaten, flip.
    Sprite defaultSprite, pickSlot, suggestSlot;

    int key = 0;         ///< The kind: an index into either picture set.
    int indexX = 0;      ///< The row.
    int indexY = 0;      ///< The column.
    bool isHide = true;  ///< There is no tile here.
    SlotData slotData;

    static void Describe(Schema<Slot>& s);
    void Update() override;

    /// Puts a new tile here, and saves it.
    void Initial(Sprite sprite, int kind, int row, int column, const SlotData& data);
    /// Puts the saved tile here, if it was not gone.
    void Get_Data(const SlotData& data, int row, int column, Sprite sprite);
    /// Removes the tile.
    void HideSlot() { SetPresent(false); }
    /// Brings it back.
    void ReliveSlot() { SetPresent(true); }
    /// Shows the picture, and saves `key`.
    void Set_AnimalIcon(Sprite animal);
    Sprite Get_AnimalIcon() const;
    Tiles::Cell Cell() const { return {indexX, indexY}; }

    /// Shows or hides the whole slot, in its plain frame.
    void SetActive(bool active);
    void TurnOn_HideAnim() { SetActive(false); }
    void TurnOn_ApeearAnim() { Owner().SetActive(true); }

    void UnPick() { SetFrame(defaultSprite, "idle"); }
    void Pick_Slot() { SetFrame(pickSlot, "picked"); }
    void SuggestSlot();
    bool IsSuggested() const;

    /// Where the tile is seen, in the board's space. It makes for its own cell.
    Vec2 FacePoint() const { return Owner().LocalPosition() + glide_; }
    void GlideFrom(Vec2 point);

    /// The tile has been tapped.
    void Call_TouchEvent();

private:
    void SetPresent(bool present);
    void SetFrame(Sprite frame, const char* state);
    void SetGlide(Vec2 offset);

    Vec2 glide_;
};

}  // namespace bw
