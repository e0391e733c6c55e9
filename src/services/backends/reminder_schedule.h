#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/device/background_work.h"
#include "engine/device/date_time.h"
#include "engine/scene/system.h"

namespace bw {

struct Reminder {
    int id = 0;
    DateTime due;  ///< Local time.
    std::string title;
    std::string text;
};

/// The reminders that are yet to fall due, kept in "reminders.json" in the data folder. One that falls due
/// while the game is in the background is shown; while it is played or closed, it lapses.
class ReminderSchedule final : public System, public BackgroundWork {
public:
    ReminderSchedule();

    /// The name under which reminders appear.
    void RegisterChannel(std::string name) { channel_ = std::move(name); }
    /// Replaces a reminder of the same id.
    void Add(Reminder reminder);
    void CancelAll();
    const List<Reminder>& Pending() const { return pending_; }

    void EndTick() override { TakeDue(); }
    void WhilePaused() override;

private:
    /// Removes those that are due, and gives the last of them.
    std::optional<Reminder> TakeDue();

    std::string channel_;
    List<Reminder> pending_;
    bool isUnsaved_ = false;
};

}  // namespace bw
