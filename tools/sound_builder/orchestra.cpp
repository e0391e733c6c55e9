/*
 * Plays a score through FluidSynth straight into memory. Perform sets up a synthesizer with the
 * sound bank, gives each staff a channel of its own and gathers the notes of all staves as key
 * events in order of time. It then renders up to each event before sending it, so that a key
 * changes at its exact frame, and finally renders what is left.
 */
#include "orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bw::sound {
namespace {

constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;
constexpr int kDrumBank = 128;
constexpr size_t kChannelCount = 16;

// The default comparison goes through the members in the order they are declared, so that order is
// part of the sorting. Were a press sorted before a release of the same key and frame, the release
// would cut the new note.
struct KeyEvent {
    size_t frame;
    int velocity;  ///< 0 lets the key go, and sorts before a press of the same moment.
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

// Maps 0 to 1 onto a MIDI controller's 0 to 127: a centred pan arrives as 0.5 and becomes 64,
// MIDI's middle.
int Controller(float share) {
    return static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * 127));
}

}  // namespace

Wave Perform(const std::vector<Staff>& staves, const std::string& bankFile, float room, size_t frames) {
    if (staves.size() > kChannelCount) throw std::runtime_error("a score has at most 16 staves");
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    // Declared after the settings so that it is deleted before them, since the synthesizer uses
    // them while it lives.
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owned(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    fluid_synth_t* synth = owned.get();
    const int bank = fluid_synth_sfload(synth, bankFile.c_str(), 0);
    if (bank == FLUID_FAILED) throw std::runtime_error("cannot load the sound bank " + bankFile);

    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(staves); ++channel) {
        const Staff& staff = staves[channel];
        const bool drums = staff.program == Staff::kDrums;
        fluid_synth_program_select(synth, channel, bank, drums ? kDrumBank : 0, drums ? 0 : staff.program);
        // The amplitude goes with the square of this controller.
        fluid_synth_cc(synth, channel, kVolumeControl, Controller(std::sqrt(staff.volume)));
        fluid_synth_cc(synth, channel, kPanControl, Controller((staff.pan + 1) / 2));
        fluid_synth_cc(synth, channel, kReverbControl, Controller(room));
        for (const Note& note : staff.notes) {
            events.push_back({FramesIn(note.start), note.velocity, channel, note.key});
            events.push_back({FramesIn(note.start + note.length), 0, channel, note.key});
        }
    }
    std::ranges::sort(events);

    Wave wave(2, Samples(frames));
    size_t done = 0;
    const auto renderUpTo = [&](size_t frame) {
        // Events are sorted, so `frame` is not behind `done` and the difference cannot wrap. The
        // minimum keeps notes past the end from writing outside the wave.
        const size_t count = std::min(frame, frames) - done;
        fluid_synth_write_float(synth, count, wave[0].data(), done, 1, wave[1].data(), done, 1);
        done += count;
    };
    for (const KeyEvent& event : events) {
        renderUpTo(event.frame);
        // A velocity of 0 makes this a release, as in MIDI, so presses and releases share the
        // call.
        fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
    }
    renderUpTo(frames);
    return wave;
}

}  // namespace bw::sound
