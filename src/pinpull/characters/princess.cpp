#include "pinpull/characters/princess.h"

#include "engine/animation/rig.h"
#include "engine/physics/rigidbody.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/game_controller.h"
#include "frame/flow/level_map.h"
#include "frame/sound/sound_manager.h"

namespace bw {

BW_COMPONENT(Princess);

void Princess::Describe(Schema<Princess>& s) {
    s.Inherit<Character>();
    s.Optional("hurtSFX", &Princess::hurtSFX);
    s.Optional("joySFX", &Princess::joySFX);
}

// Dressed as it is loaded too, so that a level loaded out of sight is made ahead in the clothes that it will
// show; the mode is looked at again as it is shown.
void Princess::OnLoad() {
    DressForMode();
}

void Princess::OnCreate() {
    DressForMode();
    PlayLooped("idle");
}

void Princess::Ferrow() {
    if (!isDead) StartSequence(DoFerrow());
}

Sequence Princess::DoFerrow() {
    co_await Seconds(kUnlockSeconds);
    if (isDead) {
        DismayHero();
        co_return;
    }
    PlayOnce("thaoxich");
    anim->AddAnimation(0, "win", false);
    anim->AddAnimation(0, "win_loop", true);
    SoundManager::Instance->PlaySFX(joySFX);
}

void Princess::Die(std::string_view clip) {
    if (isDead || GameController::Instance->isLevelDone) return;
    isDead = true;
    SoundManager::Instance->PlaySFX(hurtSFX);
    PlayOnce(clip);
    PlayEffect(kEffectHeroDeath);
    // She stays where she fell, so that the camera finds her.
    rb->SetSimulated(false);
    CurrentMap()->zoomInCharacter = this;
    CurrentMap()->Lose();
    DismayHero();
}

}  // namespace bw
