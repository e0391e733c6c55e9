#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bw {

/// Plays one clip that can be paused and faded, and any number of one-shots over it. Sound runs on real time
/// and ends when the object is hidden; a hidden source plays nothing.
class AudioSource : public Component {
public:
    AudioClip clip;  ///< What the next `Play` starts.
    bool loop = false;
    bool playOnEnable = false;

    static void Describe(Schema<AudioSource>& s);

    /// Starts `clip` afresh, that many seconds in.
    void PlayFrom(float seconds);
    void Play() { PlayFrom(0); }
    /// `volumeScale` multiplies the source's volume.
    void PlayOneShot(const AudioClip& effect, float volumeScale = 1);
    /// These three also act on the one-shots.
    void Pause();
    void Resume();
    void Stop();

    /// True while the clip or a one-shot sounds; false when paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is stopped.
    float PlaybackTime() const;

    float Volume() const { return volume_; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnAppPause(bool paused) override;

private:
    float volume_ = 1;
    uint64_t voice_ = 0;
};

/// The player's ear: it acts on all sources at once and leaves their own state alone.
namespace AudioListener {

bool IsPaused();
void SetPaused(bool paused);
float Volume();
/// Clamped to [0, 1].
void SetVolume(float volume);

}  // namespace AudioListener
}  // namespace bw
