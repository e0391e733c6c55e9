/*
 * Asks the desktop to show a notification over the D-Bus session bus, and looks for an installed
 * launcher in the XDG data folders. Each notification opens a connection of its own, builds one
 * call, pushes it out and closes again, so nothing is kept between calls. No answer is awaited:
 * success means that the message was queued, not that anything appeared.
 */
#include "platform/desktop.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace bw::platform {
namespace {

constexpr const char* kNotificationService = "org.freedesktop.Notifications";

std::string Environment(const char* name, const std::string& fallback = {}) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// D-Bus wants even an empty array opened with its element type, since the type is part of the
// call's signature.
void AppendEmptyArray(DBusMessageIter& arguments, const char* signature) {
    DBusMessageIter array;
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &array);
    dbus_message_iter_close_container(&arguments, &array);
}

}  // namespace

bool ShowDesktopNotification(const std::string& sender, const std::string& title, const std::string& text) {
    // Left to itself, the library would start a bus where there is none, and abort on a malformed text.
    if (Environment("DBUS_SESSION_BUS_ADDRESS").empty()) return false;
    if (!dbus_validate_utf8((sender + " " + title + " " + text).c_str(), nullptr)) return false;
    // A private connection must be closed before its last reference goes; the shared one that
    // `dbus_bus_get` gives may not be closed.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, nullptr);
    if (!bus) return false;
    // By default, losing a bus connection obtained this way ends the whole process.
    dbus_connection_set_exit_on_disconnect(bus, false);

    DBusMessage* call = dbus_message_new_method_call(kNotificationService, "/org/freedesktop/Notifications",
                                                     kNotificationService, "Notify");
    const char *senderText = sender.c_str(), *icon = "", *summary = title.c_str(), *body = text.c_str();
    const dbus_uint32_t replacesNone = 0;
    const dbus_int32_t defaultTimeout = -1;
    dbus_message_append_args(call, DBUS_TYPE_STRING, &senderText, DBUS_TYPE_UINT32, &replacesNone,
                             DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary, DBUS_TYPE_STRING, &body,
                             DBUS_TYPE_INVALID);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(call, &arguments);
    AppendEmptyArray(arguments, "s");     // Actions.
    AppendEmptyArray(arguments, "{sv}");  // Hints.
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultTimeout);
    dbus_message_set_no_reply(call, true);

    const bool sent = dbus_connection_send(bus, call, nullptr);
    // Sending only queues the message, so closing without this could lose it.
    dbus_connection_flush(bus);
    dbus_message_unref(call);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return sent;
}

bool HasDesktopEntry(const std::string& identifier) {
    std::istringstream folders(Environment("XDG_DATA_HOME", Environment("HOME") + "/.local/share") + ":" +
                               Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        // With an error code given, a folder that cannot be looked into counts as lacking the
        // entry instead of throwing.
        std::error_code ignored;
        if (std::filesystem::exists(
                std::filesystem::path(folder) / "applications" / (identifier + ".desktop"), ignored))
            return true;
    }
    return false;
}

}  // namespace bw::platform
