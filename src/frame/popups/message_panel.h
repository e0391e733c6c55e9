#pragma once

#include "frame/popups/panel.h"

namespace bw {

class Text;

/// The message box. Messages queue up and show one after another, and play is closed while one is up.
class MessagePanel : public Panel {
public:
    static inline Ref<MessagePanel> Instance;
    /// Stands for the standard title in the player's language.
    static constexpr const char* kStandardTitle = "MESSAGE";

    Ref<Text> messageText;
    Ref<Text> titleText;

    static void Describe(Schema<MessagePanel>& s);
    void PostInit() override { Instance = this; }
    void Deactive() override;

    /// Both texts are shown as given, so they are already localized.
    void SetUp(const std::string& message, const std::string& title = kStandardTitle, bool lockBack = false);

private:
    struct MessageData {
        std::string message;
        std::string title;
        bool overrideBack;
    };

    void ShowFirst();

    List<MessageData> listMessageQueue_;  ///< The first entry is on the screen.
};

}  // namespace bw
