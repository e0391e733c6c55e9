/*
 * Keeps the look of one cell in step with its saved record. Placing and removing a tile both pass
 * through SetPresent, which switches the widgets, saves the flag and resets the frame. A tap marks
 * the slot and hands it on to Inventory. A glide moves only the face, by an offset that Update
 * shrinks to zero.
 */
#include "tiles/slot.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"
#include "tiles/sound_effect.h"

namespace bw {
namespace {

/// A gliding face covers the way that is left this many times a second, so it slows down as it arrives.
constexpr float kGlideRate = 11;
constexpr float kSlowestGlide = 240;  ///< Interface units a second.

}  // namespace

BW_COMPONENT(Slot);

void Slot::Describe(Schema<Slot>& s) {
    s.Required("myImage", &Slot::myImage);
    s.Required("animalIcon", &Slot::animalIcon);
    s.Required("button", &Slot::button);
    s.Required("face", &Slot::face);
    s.Required("defaultSprite", &Slot::defaultSprite);
    s.Required("pickSlot", &Slot::pickSlot);
    s.Required("suggestSlot", &Slot::suggestSlot);
    s.Method("Call_TouchEvent", &Slot::Call_TouchEvent);
}

// The record and the kind have to be set before the last two calls, which save through `slotData`
// and write `key`.
void Slot::Initial(Sprite sprite, int kind, int row, int column, const SlotData& data) {
    slotData = data;
    key = kind;
    indexX = row;
    indexY = column;
    ReliveSlot();
    Set_AnimalIcon(sprite);
}

void Slot::Get_Data(const SlotData& data, int row, int column, Sprite sprite) {
    // Read first, because Initial stores the tile as present under the same names.
    const bool wasGone = data.Get_IsHide();
    Initial(sprite, data.Get_Key(), row, column, data);
    if (wasGone) HideSlot();
}

void Slot::SetPresent(bool present) {
    isHide = !present;
    myImage->SetEnabled(present);
    animalIcon->SetEnabled(present);
    button->SetEnabled(present);
    slotData.Update_IsHide(isHide);
    UnPick();
}

void Slot::Set_AnimalIcon(Sprite animal) {
    animalIcon->sprite = animal;
    slotData.Update_Key(key);
}

Sprite Slot::Get_AnimalIcon() const {
    return animalIcon->sprite;
}

void Slot::SetActive(bool active) {
    UnPick();
    Owner().SetActive(active);
}

void Slot::SuggestSlot() {
    LogError("SUGGESS: {} {}", indexX, indexY);
    SetFrame(suggestSlot, "hinted");
}

bool Slot::IsSuggested() const {
    // The frame is the only mark of a hint, so picking or unpicking the slot ends it.
    return myImage->sprite == suggestSlot;
}

void Slot::SetFrame(Sprite frame, const char* state) {
    myImage->sprite = frame;
    face->Play(state);
}

void Slot::GlideFrom(Vec2 point) {
    // A slot at x 100 and a point at x 60 give an offset of -40.
    SetGlide(point - Owner().LocalPosition());
}

void Slot::Update() {
    if (glide_ == Vec2()) return;
    // With 100 units left the speed is 1100. Below about 22 units the floor takes over; a speed
    // that shrank with the distance would leave the face creeping.
    const float speed = std::max(Length(glide_) * kGlideRate, kSlowestGlide);
    SetGlide(MoveTowards(glide_, Vec2(), speed * Time::Delta()));
}

void Slot::SetGlide(Vec2 offset) {
    glide_ = offset;
    face->Owner().SetLocalPosition(offset);
}

void Slot::Call_TouchEvent() {
    // Tested before the frame changes, so a tap ignored during a match leaves no mark.
    if (Inventory::instance->isEating) return;
    Pick_Slot();
    Inventory::instance->TouchEvent(*this);
    SoundEffect::instance->Call_TouchEvent();
}

}  // namespace bw
