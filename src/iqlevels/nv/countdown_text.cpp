/*
 * Counts time down each frame of play, leaving subclasses to pause it, word it and act on its end.
 */
#include "iqlevels/nv/countdown_text.h"

#include "iqkit/host/game_manager.h"

namespace bw {

std::string StopwatchText(int seconds) {
    return (seconds < 10 ? "00:0" : "00:") + std::to_string(seconds);
}

void CountdownText::Describe(Schema<CountdownText>& s) {
    s.Required("time", &CountdownText::time).Min(0);
    s.Required("textM", &CountdownText::textM);
}

void CountdownText::Update() {
    if (!CanPlay() || time <= 0 || !IsRunning()) return;
    time = std::max(time - Time::Delta(), 0.f);
    const int seconds = static_cast<int>(time);
    textM->text = TextFor(seconds);
    // Every frame from 0.99 seconds left down to 0 truncates to zero, so the flag lets only the
    // first through.
    if (seconds == 0 && !std::exchange(hasRunOut_, true)) OnRunOut();
}

}  // namespace bw
