/*
 * Carries a panel through opening and closing. Active registers it for the back key and shows its
 * object; Hide starts the closing animation, at whose end Deactive hides the object. In between,
 * isClosing_ marks a panel that is still visible but no longer takes input.
 */
#include "frame/popups/panel.h"

#include "engine/animation/animator.h"
#include "frame/popups/back_button_controller.h"
#include "frame/sound/sound_manager.h"

namespace bw {

void Panel::Describe(Schema<Panel>& s) {
    s.Method("Show", &Panel::Show);
    s.Method("Hide", &Panel::Hide);
    s.Method("Close", &Panel::Close);
    s.Method("Active", &Panel::Active);
    s.Method("Deactive", &Panel::Deactive);
}

void Panel::Init() {
    ani = GetComponent<Animator>();
    PostInit();
}

void Panel::Show() {
    SoundManager::Instance->PlaySFX(SFX::popUpOpen, kSoundVolume);
    Active();
}

void Panel::Hide() {
    SoundManager::Instance->PlaySFX(SFX::popUpClose, kSoundVolume);
    // After a press of the back key the controller has already taken the panel off its stack, and
    // this call then changes nothing.
    BackButtonController::Instance->UnRegister(*this);
    PlayCloseAnimation();
}

void Panel::PlayCloseAnimation() {
    if (!IsOpen()) return;
    isClosing_ = true;
    ani->SetTrigger("Close");
}

bool Panel::CloseOnce() {
    if (!IsOpen()) return false;
    Close();
    return true;
}

void Panel::Active() {
    BackButtonController::Instance->Register(*this, overrideBack);
    Appear();
    // The flag holds for one showing only, so it is cleared once Register has received it.
    overrideBack = false;
}

void Panel::Appear() {
    // Switching the object off and on again restarts it from its opening. The flag also outlasts a
    // finished close, and is cleared here so that IsOpen holds again.
    if (std::exchange(isClosing_, false)) Owner().SetActive(false);
    Owner().SetActive(true);
}

void Panel::Deactive() {
    Owner().SetActive(false);
}

Sequence WhileShown(Ref<Panel> panel) {
    while (panel->IsShown()) co_await NextFrame();
}

}  // namespace bw
