/*
 * Once a second, writes the time left until the first of January into four texts. Each beat reads
 * the device clock anew, so nothing adds up between beats, and the year comes from the same
 * reading as the time.
 */
#include "frame/economy/time_counter.h"

#include "engine/ui/text.h"
#include "frame/game_mode.h"

namespace bw {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

BW_COMPONENT(TimeCounter);

void TimeCounter::Describe(Schema<TimeCounter>& s) {
    s.Required("dayText", &TimeCounter::dayText);
    s.Required("hourText", &TimeCounter::hourText);
    s.Required("minuteText", &TimeCounter::minuteText);
    s.Required("secondText", &TimeCounter::secondText);
}

void TimeCounter::Update() {
    if (!ticker_.IsDue()) return;
    const DateTime now = DateTime::Now();
    // Drops the fraction of a second. A whole year is under 32 million seconds, which fits an int.
    const int left = static_cast<int>(DateTime(now.Year() + 1, 1, 1).SecondsSince(now));
    dayText->text = Padded(left / kDay, 2);
    // Each remainder strips the larger units first: 93784 seconds give 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    hourText->text = Padded(left % kDay / kHour, 2);
    minuteText->text = Padded(left % kHour / kMinute, 2);
    secondText->text = Padded(left % kMinute, 2);
}

}  // namespace bw
