/*
 * Closes play while the no-connection notice is up and allows it again in Deactive, once the
 * notice has gone.
 */
#include "frame/popups/no_internet_panel.h"

#include "frame/flow/game_controller.h"

namespace bw {

BW_COMPONENT(UINoInternetPanel);

void UINoInternetPanel::Describe(Schema<UINoInternetPanel>& s) {
    s.Inherit<Panel>();
    s.Method("SetUp", &UINoInternetPanel::SetUp);
}

void UINoInternetPanel::SetUp() {
    GameController::Instance->AllowPlay(false);
    Show();
}

void UINoInternetPanel::Deactive() {
    Panel::Deactive();
    GameController::Instance->AllowPlay(true);
}

}  // namespace bw
