/*
 * Feeds a FramePacer made-up clock times and counts the ticks it gives, first at steady frame
 * lengths and then after a stall.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, GivesSixtyTicksASecondAtAnyFrameRateAndWritesOffAStall) {
    for (const auto frame : {4ms, 16ms, 25ms, 50ms}) {
        FramePacer::Clock::time_point now;
        FramePacer pacer(now);
        int ticks = 0;
        for (const auto end = now + 10s; now <= end; now += frame) ticks += pacer.TakeDueTicks(now);
        EXPECT_NEAR(ticks, 600, 1) << frame.count() << " ms a frame";

        now += 1min;
        // A minute at sixty a second would owe 3600 ticks. The single tick one period later shows
        // that the rest was dropped.
        EXPECT_EQ(pacer.TakeDueTicks(now), FramePacer::kMostTicksPerFrame);
        EXPECT_EQ(pacer.TakeDueTicks(now + FramePacer::kPeriod), 1);
    }
}

}  // namespace
}  // namespace bw
