/*
 * Keeps pending reminders in memory and in a JSON file, and notifies the player of due ones while
 * the game is paused. Add and CancelAll only mark the list as unsaved; the write happens in
 * TakeDue, which WhilePaused calls.
 */
#include "services/backends/reminder_schedule.h"

#include "engine/core/parse.h"
#include "engine/device/device_system.h"
#include "services/support/data_files.h"
#include "services/support/json.h"

namespace bw {
namespace {

constexpr const char* kFileName = "reminders.json";
constexpr size_t kMaxFileBytes = 16 * 1024;

void Save(const List<Reminder>& reminders) {
    Json entries = Json::object();
    for (const Reminder& reminder : reminders) {
        entries[std::to_string(reminder.id)] = {
            {"due", reminder.due.ToString()}, {"title", reminder.title}, {"text", reminder.text}};
    }
    WriteDataFile(kFileName, JsonText(entries));
}

}  // namespace

ReminderSchedule::ReminderSchedule() {
    const Json entries = ParseJsonObject(ReadDataFile(kFileName, kMaxFileBytes).value_or(""));
    for (const auto& [key, entry] : entries.items()) {
        const std::optional<int> id = ParseInt(key);
        const std::optional<DateTime> due = DateTime::Parse(MemberText(entry, "due"));
        // An entry with an unreadable id or due time is dropped, and the others still load.
        if (id && due) pending_.push_back({*id, *due, MemberText(entry, "title"), MemberText(entry, "text")});
    }
}

void ReminderSchedule::Add(Reminder reminder) {
    // An id stands for one reminder, so adding it again replaces the old one.
    std::erase_if(pending_, [&](const Reminder& other) { return other.id == reminder.id; });
    pending_.push_back(std::move(reminder));
    isUnsaved_ = true;
}

void ReminderSchedule::CancelAll() {
    pending_.clear();
    isUnsaved_ = true;
}

void ReminderSchedule::WhilePaused() {
    // After a long sleep several are due at once, and one is enough.
    if (const std::optional<Reminder> due = TakeDue())
        CurrentDevices().host.Notify(channel_, due->title, due->text);
}

std::optional<Reminder> ReminderSchedule::TakeDue() {
    std::optional<Reminder> last;
    // Removes every due reminder and keeps the last in list order, which need not be the latest by
    // time.
    std::erase_if(pending_, [&](const Reminder& reminder) {
        if (reminder.due > DateTime::Now()) return false;
        last = reminder;
        return true;
    });
    // The exchange comes first so that the flag is cleared even when a reminder was taken. Saving
    // after a removal stops that reminder from returning at the next start.
    if (std::exchange(isUnsaved_, false) || last) Save(pending_);
    return last;
}

}  // namespace bw
