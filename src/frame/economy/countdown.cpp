/*
 * Turns frame time into one beat a second, and on each beat lets the refill clock give its hearts.
 * The labels are computed afresh from the saved clock, so a late beat delays the display but never
 * shifts the countdown.
 */
#include "frame/economy/countdown.h"

#include "frame/economy/hearts.h"
#include "frame/localize/localization.h"
#include "frame/save/pref_info.h"

namespace bw {
namespace {

std::string MinutesAndSeconds() {
    const int seconds = Hearts::SecondsToNext();
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

bool SecondTicker::IsDue() {
    const bool due = timer_ <= 0;
    // Adds the second to what is left instead of setting it, so an overshoot shortens the next
    // wait: due at -0.01, the timer goes on from 0.99 less this frame.
    timer_ += (due ? 1 : 0) - Time::Delta();
    return due;
}

void HeartCountdown::Restart() {
    ticker_.Reset();
    known_ = PrefInfo::GetHeart();
}

bool HeartCountdown::Tick() {
    if (!ticker_.IsDue()) return false;
    if (!Hearts::AreFull()) Hearts::Refill();
    // Compares with the count of the last beat, not with what `Refill` did here, because another
    // widget may have refilled first.
    hasGained_ = PrefInfo::GetHeart() > known_;
    known_ = PrefInfo::GetHeart();
    if (hasGained_) Log("ADD HEART");
    return true;
}

std::string HeartCountdown::Label() {
    return Hearts::AreFull() ? Localize(Loc::ID::Common::Full) : MinutesAndSeconds();
}

std::string HeartCountdown::LongLabel() {
    // The hour is a fixed "00", which holds only while a period is shorter than an hour.
    static_assert(Hearts::kRefillMinutes < 60);
    return "00:" + MinutesAndSeconds();
}

}  // namespace bw
