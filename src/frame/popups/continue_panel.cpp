/*
 * Offers to play on after a loss and records the answer in isContinued. SetUp clears the answer
 * and holds back the decline button for two seconds. Continue leads through a video and sets the
 * answer only if the panel is still open afterwards.
 */
#include "frame/popups/continue_panel.h"

#include "frame/flow/level_map.h"
#include "frame/service_hub.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kDeclineDelay = 2;

}  // namespace

BW_COMPONENT(ContinuePanel);

void ContinuePanel::Describe(Schema<ContinuePanel>& s) {
    s.Inherit<Panel>();
    s.Required("noObj", &ContinuePanel::noObj);
    s.Method("Continue", &ContinuePanel::Continue);
    s.Method("ShowCancel", &ContinuePanel::ShowCancel);
}

void ContinuePanel::SetUp() {
    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(sound.soundPrefab.GetLoseClip());
    isContinued = false;
    Show();
    noObj->SetActive(false);
    // Drops a ShowCancel still waiting from an earlier opening, which would bring the button up
    // too soon. It has to come before the new call is made, or that would be dropped too.
    CancelCalls();
    CallLater("ShowCancel", kDeclineDelay);
}

void ContinuePanel::ShowCancel() {
    noObj->SetActive(true);
}

void ContinuePanel::Continue() {
    if (!IsOpen()) return;
    OfferVideo(*this, [this] {
        // Checked again because the panel may have been closed while the video ran.
        if (!CloseOnce()) return;
        isContinued = true;
        CurrentMap()->isFinished = false;
        if (const Ref<ITileEvents> tiles = Linked<ITileEvents>()) tiles->Call_ContinueEvent();
    });
}

}  // namespace bw
