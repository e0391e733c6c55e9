/*
 * Loads the tile mode's saved values at start, then waits for four events of the GameMaster on the
 * same object. The toggles for sound and for the picture set first change and store the value in
 * the shared LevelCurrent, and then refresh the icons and the loudness from it, so that the screen
 * shows what is saved.
 */
#include "engine/ui/image.h"
#include "tiles/board_help.h"
#include "tiles/game_master.h"
#include "tiles/inventory.h"
#include "tiles/sound_effect.h"

namespace bw {

/// Answers the tile screen's buttons: the hint, the picture set, the mode's own mute and its level choice.
/// It shares its object with the GameMaster.
class GameMaster_UI : public Component {
public:
    Ref<Image> changeIconAnimal;  ///< Shows which picture set is in use.
    Sprite animalIcon, foodIcon;
    // A screen may do without these.
    Ref<Image> soundImage;
    Sprite soundOn, soundOff;
    Ref<Object> selectLevelPanel;

    static void Describe(Schema<GameMaster_UI>& s) {
        s.Required("changeIconAnimal", &GameMaster_UI::changeIconAnimal);
        s.Required("animalIcon", &GameMaster_UI::animalIcon);
        s.Required("foodIcon", &GameMaster_UI::foodIcon);
        s.Optional("soundImage", &GameMaster_UI::soundImage);
        s.Optional("soundOn", &GameMaster_UI::soundOn);
        s.Optional("soundOff", &GameMaster_UI::soundOff);
        s.Optional("selectLevelPanel", &GameMaster_UI::selectLevelPanel);
    }

    void Start() override {
        gameMaster_ = GetComponent<GameMaster>();
        // ApplyChoices below reads isAnimal and volume, so the saved values must be loaded first,
        // or the fields' defaults would be shown.
        Saved().Set_InitialReferences();
        gameMaster_->SuggestEvent.Add(this, [this] { SuggestEvent(); });
        gameMaster_->ChangeSoundEvent.Add(this, [this] { ChangeSoundEvent(); });
        gameMaster_->ChangeIconAnimal.Add(this, [this] { ChangeAnimalIcon(); });
        gameMaster_->SelectLevelEvent.Add(this, [this] { SelectLevelEvent(); });
        ApplyChoices();
    }

private:
    void SuggestEvent() { OfferBoardHelp(*this, BoardHelp::Hint); }

    void ChangeSoundEvent() {
        Saved().Update_Volume();
        ApplyChoices();
    }

    void ChangeAnimalIcon() {
        Saved().Update_IsAnimal();
        ApplyChoices();
        // Tiles already on the board keep their picture until told to change; later deals read
        // isAnimal themselves, through Inventory::Pictures.
        if (Saved().isAnimal) {
            Inventory::instance->SetAnimalIcon();
        } else {
            Inventory::instance->SetFoodIcon();
        }
    }

    void SelectLevelEvent() {
        if (selectLevelPanel) selectLevelPanel->SetActive(true);
        Inventory::instance->PauseEvent();
        gameMaster_->isPaused = true;
    }

    // Sets both choices whichever of them changed, each from its saved value, so Start can use it
    // as well.
    void ApplyChoices() {
        changeIconAnimal->sprite = Saved().isAnimal ? animalIcon : foodIcon;
        if (soundImage) soundImage->sprite = Saved().volume != 0 ? soundOn : soundOff;
        SoundEffect::instance->Call_ChangeVolume(Saved().volume);
    }

    LevelCurrent& Saved() { return gameMaster_->levelCurrent; }

    Ref<GameMaster> gameMaster_;
};

BW_COMPONENT(GameMaster_UI);

}  // namespace bw
