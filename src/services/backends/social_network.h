#pragma once

#include <functional>
#include <string>

#include "engine/core/list.h"

namespace bw {

struct SocialResult {
    bool cancelled = false;
    std::string error;
};

/// Where the player tells friends about the game.
class ISocialNetwork {
public:
    using Callback = std::function<void(const SocialResult&)>;

    virtual ~ISocialNetwork() = default;

    /// Starts the service if need be, and tells it that the game has been opened.
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const List<std::string>& permissions, Callback callback) = 0;
    /// `link` is empty when the game has none.
    virtual void Share(const std::string& link, const std::string& title, const std::string& description,
                       Callback callback) = 0;
};

}  // namespace bw
