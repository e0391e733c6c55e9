/*
 * Play resets the tick count, fills in the texts and raises the card; LateUpdate counts one tick
 * per call until the full length, an earlier closing time or the Back key ends it. Every ending
 * goes through End, which undoes the sound pause and input cover that Play set, then reports the
 * outcome. The owner's active state doubles as the playing flag, so a second Close does nothing.
 */
#include "services/backends/video_card.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input_cover.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/localize/localization.h"

namespace bw {

BW_COMPONENT(VideoCard);

void VideoCard::Describe(Schema<VideoCard>& s) {
    s.Required("countdown", &VideoCard::countdown);
    s.Required("progress", &VideoCard::progress);
    s.Required("tip", &VideoCard::tip);
    s.Required("rewardNote", &VideoCard::rewardNote);
    s.Required("tips", &VideoCard::tips).MinCount(1);
    s.Method("Close", &VideoCard::Close);
}

void VideoCard::Play(float seconds, bool rewards, std::function<void(bool)> onEnd) {
    onEnd_ = std::move(onEnd);
    // Play resets the closing time too, so CloseAfter takes effect only when called after it.
    length_ = closeAt_ = seconds;
    ticks_ = 0;
    rewardNote->SetActive(rewards);
    ShowText(*tip, Localize(tips[playCount_++ % tips.Count()].id));
    Refresh();
    Owner().SetActive(true);
    AudioListener::SetPaused(true);
    InputCover::Set(true);
}

void VideoCard::LateUpdate() {
    ++ticks_;
    Refresh();
    // Tested before the closing time: both start out equal, and a full run must count as watched.
    if (ticks_ >= length_ * Time::kTicksPerSecond) {
        End(true);
    } else if (ticks_ >= closeAt_ * Time::kTicksPerSecond || InputCover::KeyPressed(platform::Key::Back)) {
        Close();
    }
}

void VideoCard::Refresh() {
    const float elapsed = static_cast<float>(ticks_) / Time::kTicksPerSecond;
    countdown->text = fmt::format("{}", std::max(1, static_cast<int>(std::ceil(length_ - elapsed))));
    progress->fillAmount = 1 - elapsed / length_;
}

void VideoCard::End(bool watched) {
    if (!IsPlaying()) return;
    Owner().SetActive(false);
    AudioListener::SetPaused(false);
    InputCover::Set(false);
    // Emptied before the call, so that a callback which plays the next card does not lose its new
    // `onEnd`.
    std::exchange(onEnd_, {})(watched);
}

}  // namespace bw
