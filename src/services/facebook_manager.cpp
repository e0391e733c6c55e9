/*
 * ShareLink and FacebookGameRequest both go through Invite, which either shares at once or, for a
 * player who is not logged in, starts the login instead. Results come back through callbacks and
 * are only logged. OnCreate activates the service before an invitation can use it.
 */
#include "services/facebook_manager.h"

#include "services/support/service_settings.h"

namespace bw {
namespace {

constexpr const char* kTitle = "Brimwold";
constexpr const char* kInvitation = "Come and play with me!";

}  // namespace

BW_COMPONENT(FacebookManager);

void FacebookManager::Describe(Schema<FacebookManager>& s) {
    s.Required("service", &FacebookManager::service);
}

void FacebookManager::OnCreate() {
    Instance = this;
    Log("Starting the sharing service");
    service->ActivateApp();
}

void FacebookManager::ShareLink() {
    const std::string& host = ServiceSettings::Get().shareAddress;
    if (host.empty()) {
        Invite("", kInvitation, "ShareLink");
        return;
    }
    // The slash is added only where the address does not already end with one.
    const std::string link = host + (host.ends_with('/') ? "" : "/") + kTitle;
    Invite(link, fmt::format("{} Download now: {}", kInvitation, link), "ShareLink");
}

void FacebookManager::FacebookGameRequest() {
    Invite("", kInvitation, "request");
}

void FacebookManager::Invite(const std::string& link, const std::string& text, const char* label) {
    if (!service->IsLoggedIn()) {
        // The invitation is not kept: after logging in, the player has to ask for it again.
        Login();
        return;
    }
    // The callback keeps the bare pointer, so `label` must outlive the request; the callers pass
    // string literals.
    service->Share(link, kTitle, text, [label](const SocialResult& result) {
        if (result.cancelled || !result.error.empty()) {
            Log("{} Error: {}", label, result.error);
        } else {
            Log("{} success!", label);
        }
    });
}

void FacebookManager::Login() {
    Login([service = service](const SocialResult&) {
        // Judged by the service's own state, not by the result handed to the callback.
        if (!service->IsLoggedIn()) Log("User cancelled login");
    });
}

void FacebookManager::Login(ISocialNetwork::Callback callback) {
    service->LogIn({"public_profile", "email"}, std::move(callback));
}

}  // namespace bw
