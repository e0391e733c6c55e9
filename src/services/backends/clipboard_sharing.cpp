#include "engine/device/device.h"
#include "engine/gameplay.h"
#include "services/backends/social_network.h"

namespace bw {

/// Shares through the clipboard, which needs no account, and opens the link if there is one.
class ClipboardSharing : public Component, public ISocialNetwork {
public:
    Ref<Object> notice;  ///< Tells the player where the text went, and hides itself.

    static void Describe(Schema<ClipboardSharing>& s) { s.Required("notice", &ClipboardSharing::notice); }

    void ActivateApp() override {}
    bool IsLoggedIn() const override { return true; }
    void LogIn(const List<std::string>&, Callback callback) override { callback({}); }

    void Share(const std::string& link, const std::string& title, const std::string& description,
               Callback callback) override {
        if (!Device::CopyToClipboard(title + ": " + description)) {
            callback({.error = "the clipboard is not available"});
            return;
        }
        notice->SetActive(true);
        if (!link.empty()) Device::OpenAddress(link);
        callback({});
    }
};

BW_COMPONENT(ClipboardSharing);

}  // namespace bw
