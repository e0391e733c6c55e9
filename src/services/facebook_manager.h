#pragma once

#include "engine/gameplay.h"
#include "services/backends/social_network.h"

namespace bw {

/// Invites the player's friends. For a player who is not logged in, either invitation only starts the login.
class FacebookManager : public Component {
public:
    static inline Ref<FacebookManager> Instance;

    Ref<ISocialNetwork> service;

    static void Describe(Schema<FacebookManager>& s);
    void OnCreate() override;

    void ShareLink();
    void FacebookGameRequest();
    void Login();
    void Login(ISocialNetwork::Callback callback);

private:
    /// `label` begins the log line about the outcome.
    void Invite(const std::string& link, const std::string& text, const char* label);
};

}  // namespace bw
