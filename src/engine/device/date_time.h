#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

/// A reading of a wall clock, to the millisecond, without a time zone. The default is the start of 1970.
/// The player can set the clock back, so the time between two readings may be negative.
class DateTime {
public:
    DateTime() = default;
    /// Months and days count from 1. A date or time that does not exist is a Fault.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromMilliseconds(int64_t since1970);

    /// The device's local time.
    static DateTime Now();
    static DateTime UtcNow();

    /// Reads "2026-03-07T14:05:09", with or without ".250", and nothing else.
    static std::optional<DateTime> Parse(std::string_view text);
    /// What `Parse` reads; the milliseconds are left out when they are zero.
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// The midnight that began this day.
    DateTime Date() const;
    int64_t Milliseconds() const { return milliseconds_; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    double SecondsSince(DateTime earlier) const {
        return double(milliseconds_ - earlier.milliseconds_) / 1000;
    }

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds_ = 0;
};

}  // namespace bw
