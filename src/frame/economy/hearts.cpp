/*
 * Derives the hearts from a saved count and a saved start time, so time away from the game counts
 * without anything running. `Refill` turns elapsed time into hearts, and `Spend` starts the clock
 * when it breaks a full set. `Grant` leaves the clock alone, so a heart from a video does not cost
 * the wait already served.
 */
#include "frame/economy/hearts.h"

#include <algorithm>

#include "frame/economy/heart_panel.h"
#include "frame/save/pref_info.h"

namespace bw::Hearts {
namespace {

constexpr int kPeriodSeconds = kRefillMinutes * 60;

}  // namespace

void Refill() {
    const DateTime now = DateTime::Now();
    const DateTime start = PrefInfo::GetLastDieTime();
    // A clock set back restarts the period from now; a missing clock reads as now and is saved as such.
    if (start > now || !PrefInfo::HasLastDieTime()) {
        // A full set keeps the clock it has saved, because `Spend` writes a new one before it
        // matters again.
        if (!AreFull() || !PrefInfo::HasLastDieTime()) PrefInfo::SetLastDieTime(now);
        return;
    }
    // With a start at 10:00 and now 11:10, two periods have passed: two hearts are given and the
    // clock moves to 11:00, which keeps the ten minutes already waited. The sum is capped as a
    // double, so a very long absence cannot overflow the int.
    const double periods = std::floor(now.SecondsSince(start) / kPeriodSeconds);
    PrefInfo::SetHeart(
        static_cast<int>(std::min<double>(PrefInfo::GetHeart() + periods, PrefInfo::kMaxHearts)));
    PrefInfo::SetLastDieTime(start.AddSeconds(periods * kPeriodSeconds));
}

void Spend() {
    // Must be asked before the count drops. Below a full set the running period goes on untouched.
    if (AreFull()) PrefInfo::SetLastDieTime(DateTime::Now());
    // The lower bound of 1 keeps an empty count at 0 after the subtraction.
    PrefInfo::SetHeart(Clamp(PrefInfo::GetHeart(), 1, PrefInfo::kMaxHearts) - 1);
}

void Grant() {
    PrefInfo::SetHeart(AreFull() ? PrefInfo::kMaxHearts : PrefInfo::GetHeart() + 1);
}

bool AreFull() {
    return PrefInfo::GetHeart() >= PrefInfo::kMaxHearts;
}

int SecondsToNext() {
    const double left = kPeriodSeconds - DateTime::Now().SecondsSince(PrefInfo::GetLastDieTime());
    // A start in the future reads as a whole period, an overdue one as 0.
    return static_cast<int>(Clamp<double>(left, 0, kPeriodSeconds));
}

bool RequireOne() {
    Refill();
    if (PrefInfo::GetHeart() > 0) return true;
    HeartPanel::Instance->SetUp();
    return false;
}

}  // namespace bw::Hearts
