#pragma once

#include <string>

// What SDL has no call for, done the way of the free desktops.

namespace bw::platform {

/// False where there is no session bus to send it to.
bool ShowDesktopNotification(const std::string& sender, const std::string& title, const std::string& text);

/// Whether a launcher of that identifier ("org.example.Game") is installed.
bool HasDesktopEntry(const std::string& identifier);

}  // namespace bw::platform
