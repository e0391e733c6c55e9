/*
 * Checks which sounds are heard, how loud and when, by asking a SoundManager to play and reading
 * back what the recording audio device noted. Switches are prefs that the tests set by hand, and
 * time passes only through RunFor, so delays and fades can be looked at midway. Music, effects and
 * vibration each obey a switch of their own, while the listener acts on all sound together.
 */
#include "frame/sound/sound_manager.h"

#include <set>

#include "engine/device/prefs.h"
#include "frame/sound/vibration.h"
#include "support/world_fixture.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Sounds : public WorldFixture {
protected:
    void SetUp() override {
        // Recording goes on before the prefab is made, so that nothing it starts is missed.
        devices.audio.recording = true;
        sound = Instantiate("prefabs/frame/sound_manager.yaml")->GetComponent<SoundManager>();
    }

    /// What has started and is neither stopped nor paused, with its volume.
    std::vector<std::string> Audible() const {
        // The list keeps the order in which the device heard the sounds, and ElementsAre relies on
        // it. Volumes are rounded to two decimals to make them comparable as text.
        std::vector<std::string> sounds;
        for (const auto& heard : devices.audio.heard) {
            if (!heard.stopped && !heard.paused)
                sounds.push_back(fmt::format("{} {:.2f}", heard.name, heard.volume));
        }
        return sounds;
    }

    Ref<SoundManager> sound;
};

TEST_F(Sounds, EveryNameHasAClipOfItsOwnAndAnUnknownClipIsRefused) {
    std::set<std::string> clips;
    for (const std::string_view name : EnumNames<SFX>())
        clips.insert(sound->soundPrefab.GetClip(*ParseEnum<SFX>(name)).name);
    // The set merges names that share a clip, and dropping the empty name removes those without
    // one. Either mistake leaves fewer clips than names.
    clips.erase("");
    EXPECT_EQ(clips.size(), EnumNames<SFX>().size());
    for (const char* name : {"coins/nothing", "nothing/ding", "ding", "../audio/coins/ding"})
        EXPECT_THAT(LoadError(fmt::format("AudioSource: {{clip: {}}}", name)),
                    HasSubstr(":1: unknown sound"));
}

TEST_F(Sounds, TheSwitchCountsWhenAnEffectIsAskedForAndADelayIsGameTime) {
    // Asked for while the switch is on, with a delay of 1, so it is still due after the switch
    // goes off. The clap and the lava are asked for afterwards and must stay silent.
    sound->PlaySFX(SFX::ice, 0.5f, 1);
    Prefs::SetInt("SoundOn", 0);
    sound->PlaySFX(SFX::clap);
    sound->PlayLavaSource();
    Time::SetScale(0);
    // Two seconds at scale 0 use up nothing of the delay. The 1.1 seconds at scale 1 then pass its
    // end.
    RunFor(2);
    EXPECT_THAT(Audible(), IsEmpty());
    Time::SetScale(1);
    RunFor(1.1f);
    EXPECT_THAT(Audible(), ElementsAre("hazards/ice 0.65"));
}

TEST_F(Sounds, CopiesInOneTickPlayOnceAndEndOnTime) {
    // The loudest request of the tick wins, wherever it stands: 0.70 is the second of three,
    // neither the last (0.4) nor the sum (1.3).
    for (const float volume : {0.2f, 0.7f, 0.4f}) sound->PlaySFX(SFX::drop, volume);
    EXPECT_THAT(Audible(), ElementsAre("impacts/drop 0.70"));
    RunFor(0.2f);
    EXPECT_TRUE(sound->sfxPlayer->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(sound->sfxPlayer->IsPlaying());
}

TEST_F(Sounds, MusicFollowsThePlayerIntoALevelAndBack) {
    sound->PlayMusic(SFX::menutheme, 1);
    sound->StopMusic();
    // StopMusic does not silence the home track here but lowers it from 1 to 0.10, and the track
    // goes on.
    EXPECT_THAT(Audible(), ElementsAre("music/home 0.10"));
    sound->PlayMusic(SFX::theme, 0.6f);
    RunFor(0.25f);
    // A quarter of a second into the change the player is at about half of the 0.10 it had, so the
    // change is a fade and not a cut.
    EXPECT_NEAR(sound->musicPlayer->Volume(), 0.05f, 0.01f);
    RunFor(1);
    sound->StopMusic();
    sound->PlayMusic(SFX::theme, 0.6f);
    EXPECT_THAT(Audible(), ElementsAre("music/level 0.60"));
    // One entry for each of the two tracks. A third would mean that asking for the level track
    // again had started it from the beginning.
    EXPECT_EQ(devices.audio.heard.size(), 2u) << "the same track goes on";

    // Home and straight into a level again, before the first fade has changed the track.
    sound->PlayMusic(SFX::menutheme, 1);
    sound->PlayMusic(SFX::theme, 0.6f);
    // Long enough for the fades to finish. The last request has to win, although the home track
    // was asked for in between.
    RunFor(2.5f);
    EXPECT_THAT(Audible(), ElementsAre("music/level 0.60"));
}

TEST_F(Sounds, MusicThatIsSwitchedOffWaitsEvenInTheMiddleOfAFade) {
    sound->PlayMusic(SFX::menutheme, 1);
    sound->PlayMusic(SFX::theme, 0.6f);
    Prefs::SetInt("MusicOn", 0);
    // The pause falls into the fade from home to level. If the fade ran on regardless, the level
    // track would start during the next two seconds.
    sound->PauseMusic();
    RunFor(2);
    EXPECT_THAT(Audible(), IsEmpty());
    sound->PlayMusic(SFX::menutheme, 1);
    EXPECT_THAT(Audible(), IsEmpty());
    Prefs::SetInt("MusicOn", 1);
    sound->ContinueMusic();
    // A request made while music is off is kept and not played. Continuing brings the home track
    // asked for last, at its full 1.00, and not the level track of the broken fade.
    EXPECT_THAT(Audible(), ElementsAre("music/home 1.00"));
}

TEST_F(Sounds, TheListenerHoldsEverythingAndHidingEndsIt) {
    sound->PlayMusic(SFX::theme, 0.6f);
    sound->PlayLavaSource();
    RunFor(1);
    AudioListener::SetPaused(true);
    RunFor(1);
    EXPECT_THAT(Audible(), IsEmpty());
    // Two seconds have run, but the listener was paused for the second one, so the track stands at
    // 1 and resumes from there.
    EXPECT_FLOAT_EQ(sound->musicPlayer->PlaybackTime(), 1);
    AudioListener::SetPaused(false);
    AudioListener::SetVolume(0.5f);
    // The listener's volume multiplies that of each sound: 0.6 times 0.5 gives 0.30 for the music.
    EXPECT_THAT(Audible(), ElementsAre("music/level 0.30", "liquids/lava_loop 0.25"));
    sound->Owner().SetActive(false);
    EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(Sounds, VibrationHasItsOwnSwitch) {
    Vibration::Vibrate(200);
    Prefs::SetInt("Vibration", 0);
    Vibration::Vibrate(100);
    // Only the first call gets through. The second comes after the switch went off, so its 100
    // never reaches the host.
    EXPECT_THAT(devices.host.vibrations, ElementsAre(200));
}

}  // namespace
}  // namespace bw
