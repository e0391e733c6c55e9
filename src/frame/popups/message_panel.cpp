/*
 * Shows queued messages one at a time in the order they came. SetUp adds to the queue and shows a
 * message only if it is alone there; Deactive removes the one that has gone and brings up the
 * next.
 */
#include "frame/popups/message_panel.h"

#include "engine/ui/text.h"
#include "frame/flow/game_controller.h"
#include "frame/localize/localization.h"

namespace bw {

BW_COMPONENT(MessagePanel);

void MessagePanel::Describe(Schema<MessagePanel>& s) {
    s.Inherit<Panel>();
    s.Required("messageText", &MessagePanel::messageText);
    s.Required("titleText", &MessagePanel::titleText);
}

void MessagePanel::SetUp(const std::string& message, const std::string& title, bool lockBack) {
    listMessageQueue_.push_back({message, title, lockBack});
    if (listMessageQueue_.Count() == 1) {
        ShowFirst();
    } else {
        Log("MESSAGE WAIT!");
    }
}

void MessagePanel::ShowFirst() {
    const MessageData& data = listMessageQueue_.front();
    // Compares the text and not the pointer, so a caller's own "MESSAGE" is localized too.
    ShowText(*titleText, data.title == kStandardTitle ? Localize(Loc::ID::Common::MessageText) : data.title);
    ShowText(*messageText, data.message);
    // Has to be set before Show, which hands it to the back key's controller and then clears it.
    overrideBack = data.overrideBack;
    Show();
    GameController::Instance->AllowPlay(false);
}

void MessagePanel::Deactive() {
    Panel::Deactive();
    GameController::Instance->AllowPlay(true);
    // The entry stays queued through the closing animation, so a message that arrives meanwhile
    // waits its turn instead of replacing the text on the screen.
    if (!listMessageQueue_.empty()) listMessageQueue_.RemoveAt(0);
    if (listMessageQueue_.empty()) return;
    Log("MESSAGE WAIT DONE");
    ShowFirst();
}

}  // namespace bw
