/*
 * Each time the game is paused, unless an ad caused it, the whole series of reminders is thrown
 * away and planned anew from the current time. Texts, titles and emoji are drawn at random, while
 * the delays come from a fixed table. Set moves early hours towards the day before handing a
 * reminder to the ReminderSchedule system.
 */
#include "services/local_notification_manager.h"

#include "engine/device/device.h"
#include "frame/localize/localization.h"
#include "frame/menus/setting_panel.h"
#include "services/backends/reminder_schedule.h"

namespace bw {
namespace {

// All in minutes, as are the delays below.
constexpr int kHour = 60, kDay = 24 * kHour, kWeek = 7 * kDay;
const List<int> kScheduleMinutes{2 * kHour, kDay, 3 * kDay, 5 * kDay, kWeek, 2 * kWeek, 3 * kWeek, 4 * kWeek};
const List<std::string> kEmoji{"🎁", "🤩", "⏰"};
/// In every language.
const List<std::string> kTitles{"Let's play!", "Let's go!!"};
constexpr int kWakingHour = 10;

}  // namespace

BW_COMPONENT(LocalNotificationManager);

void LocalNotificationManager::Describe(Schema<LocalNotificationManager>& s) {
    s.Required("notiTexts", &LocalNotificationManager::notiTexts);
}

void LocalNotificationManager::Start() {
    if (Instance) return;
    Instance = this;
    CreateChannel();
}

void LocalNotificationManager::CreateChannel() {
    GetSystem<ReminderSchedule>().RegisterChannel("Brimwold");
}

void LocalNotificationManager::OnAppPause(bool paused) {
    if (paused && !isAd) SetNotification();
}

void LocalNotificationManager::SetNotification() {
    Log("SET NOTIFICATION ");
    // Adding replaces only equal ids, so without this a shorter new series would leave old
    // reminders behind.
    CancelAll();
    RandomStream& random = CosmeticRandom();
    const bool hasEmoji = !IsOldSystem(Device::SystemDescription());
    List<std::string> texts;
    for (const TextKey& key : notiTexts) {
        texts.push_back(Localize(key.id));
        if (!hasEmoji) continue;
        // The emoji in front and the one behind are separate draws and may differ.
        texts.back().insert(0, random.Pick(kEmoji));
        texts.back() += random.Pick(kEmoji);
    }
    // The shorter list sets the count; with no texts the loop does not run, so nothing is drawn
    // from an empty list.
    for (int i = 0; i < std::min(texts.Count(), kScheduleMinutes.Count()); ++i) {
        // Drawn afresh each time, so one text may appear twice in a series and another not at all.
        const std::string& text = random.Pick(texts);
        Set(i, kScheduleMinutes[i], random.Pick(kTitles), text);
    }
}

void LocalNotificationManager::Set(int id, int delayMinutes, const std::string& title,
                                   const std::string& message) {
    const DateTime now = DateTime::Now();
    // Adds whole hours and keeps the minutes: two hours from 22:30 is 00:30, hour 0, so ten hours
    // are added and the reminder falls due at 10:30. From hour 10 on, nothing is added.
    delayMinutes += std::max(kWakingHour - now.AddMinutes(delayMinutes).Hour(), 0) * kHour;
    const DateTime due = now.AddMinutes(delayMinutes);
    Log("SET NOTIFIACTION :{} {} \n{}\n{}", delayMinutes, title, message, due.ToString());
    GetSystem<ReminderSchedule>().Add({id, due, title, message});
}

void LocalNotificationManager::CancelAll() {
    GetSystem<ReminderSchedule>().CancelAll();
}

}  // namespace bw
