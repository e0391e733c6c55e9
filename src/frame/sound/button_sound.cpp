/*
 * On creation it subscribes to the click of the Button on its object; each click looks up the
 * sound manager anew and stays silent without one.
 */
#include "frame/sound/button_sound.h"

#include "engine/ui/button.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kVolume = 0.5f;

}  // namespace

BW_COMPONENT(ButtonSound);

void ButtonSound::Describe(Schema<ButtonSound>& s) {
    s.Optional("sfx", &ButtonSound::sfx);
}

void ButtonSound::OnCreate() {
    GetComponent<Button>()->onClick.Add(this, [this] {
        if (SoundManager::Instance) SoundManager::Instance->PlaySFX(sfx, kVolume);
    });
}

}  // namespace bw
