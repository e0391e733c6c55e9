/*
 * Answers the time as whole milliseconds since 1970, read from the system or counted from a set
 * start plus the seconds passed.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace bw::platform {

int64_t SystemClock::UtcMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int64_t SystemClock::LocalMilliseconds() const {
    const int64_t utc = UtcMilliseconds();
    const std::time_t seconds = utc / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is in seconds east of UTC: two hours ahead, 7200 adds 7,200,000 ms.
    return utc + int64_t{local.tm_gmtoff} * 1000;
}

int64_t SimulatedClock::UtcMilliseconds() const {
    return start_ + std::llround(passed_ * 1000);
}

void SimulatedClock::Set(int64_t milliseconds) {
    start_ = milliseconds;
    passed_ = 0;
}

}  // namespace bw::platform
