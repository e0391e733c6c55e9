/*
 * Keeps a wall-clock reading as one count of milliseconds since 1970 and works out the calendar
 * fields from it on demand. Numbers given to the constructor and to Parse both pass through
 * MillisecondsOf, which returns nothing for a date or time that does not exist; the constructor
 * turns that into a Fault, Parse into an empty result. The getters go the other way, through
 * DateOf and TimeOf, which cut the count at the same midnight, so date and time agree.
 */
#include "engine/device/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>

#include "engine/core/fault.h"
#include "engine/core/parse.h"
#include "engine/device/device_system.h"

namespace bw {
namespace {

namespace chrono = std::chrono;

// Serves as both pattern and length: a '0' stands for any digit, and every other character must
// match as it is. Up to the point it has 19 characters, in full 23.
constexpr std::string_view kShape = "0000-00-00T00:00:00.000";
constexpr size_t kLengthToSeconds = kShape.find('.');

// Rounds down, not toward zero, so that times before 1970 fall on the right day: -1 belongs to
// 1969-12-31, and TimeOf makes it 23:59:59.999.
chrono::sys_days DayOf(int64_t milliseconds) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)));
}

chrono::year_month_day DateOf(int64_t milliseconds) {
    return DayOf(milliseconds);
}

auto TimeOf(int64_t milliseconds) {
    return chrono::hh_mm_ss(chrono::milliseconds(milliseconds) - DayOf(milliseconds).time_since_epoch());
}

std::optional<int64_t> MillisecondsOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const auto date = chrono::year(year) / month / day;
    // The range of the day alone would let 30 February through; ok() knows the length of each
    // month, leap years included.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok())
        return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return chrono::milliseconds(chrono::sys_days(date).time_since_epoch() + time).count();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto milliseconds = MillisecondsOf(year, month, day, hour, minute, second);
    if (!milliseconds)
        throw Fault(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    milliseconds_ = *milliseconds;
}

DateTime DateTime::FromMilliseconds(int64_t since1970) {
    DateTime time;
    time.milliseconds_ = since1970;
    return time;
}

DateTime DateTime::Now() {
    return FromMilliseconds(CurrentDevices().clock.LocalMilliseconds());
}

DateTime DateTime::UtcNow() {
    return FromMilliseconds(CurrentDevices().clock.UtcMilliseconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != kLengthToSeconds && text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (kShape[i] == '0' ? !isDigit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](size_t at, size_t digits) {
        // Text without milliseconds ends before position 20, so that part counts as 0.
        return at < text.size() ? ParseInt(text.substr(at, digits)).value_or(0) : 0;
    };
    const auto milliseconds =
        MillisecondsOf(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    if (!milliseconds) return std::nullopt;
    return FromMilliseconds(*milliseconds + number(20, 3));
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                                   Minute(), Second());
    // Padded to three digits, as Parse demands: 50 becomes ".050".
    if (const auto rest = TimeOf(milliseconds_).subseconds().count()) text += fmt::format(".{:03}", rest);
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(milliseconds_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(milliseconds_).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOf(milliseconds_).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(TimeOf(milliseconds_).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(TimeOf(milliseconds_).seconds().count());
}

DateTime DateTime::Date() const {
    return FromMilliseconds(chrono::milliseconds(DayOf(milliseconds_).time_since_epoch()).count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond, so 0.0006 seconds adds 1 and -0.0006 takes 1 away.
    return FromMilliseconds(milliseconds_ + std::llround(seconds * 1000));
}

}  // namespace bw
