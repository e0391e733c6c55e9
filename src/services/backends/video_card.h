#pragma once

#include <functional>

#include "engine/gameplay.h"
#include "frame/localize/text_table.h"

namespace bw {

class Image;
class Text;

/// The built-in "video": an animated tip over the whole screen, with a countdown. It runs on real time, and
/// keeps the player's input and the game's sound to itself while it is up.
class VideoCard : public Component {
public:
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Text> tip;
    Ref<Object> rewardNote;  ///< Says that closing early gives nothing.
    List<TextKey> tips;      ///< Shown in turn.

    static void Describe(Schema<VideoCard>& s);
    void LateUpdate() override;

    /// `onEnd` learns whether the countdown ran out.
    void Play(float seconds, bool rewards, std::function<void(bool)> onEnd);
    bool IsPlaying() const { return Owner().IsActive(); }
    void Close() { End(false); }
    void CloseAfter(float seconds) { closeAt_ = seconds; }

private:
    void Refresh();
    void End(bool watched);

    std::function<void(bool)> onEnd_;
    float length_ = 0;
    float closeAt_ = 0;
    int ticks_ = 0;
    int playCount_ = 0;
};

}  // namespace bw
