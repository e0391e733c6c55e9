/*
 * Plays the countdown from one level of a pack to an earlier one. SetUp resets the text and starts
 * DoRewind, which shows one digit after another while the text shrinks, bumps it up once, lets it
 * grow back to its normal size and then closes the panel. The normal size is read in PostInit,
 * before a rewind has changed it.
 */
#include "frame/popups/level_rewind_panel.h"

#include "engine/ui/text.h"
#include "frame/localize/localization.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr float kRewindVolume = 0.7f;
constexpr float kFirstStepSeconds = 0.8f;
constexpr float kStepSpeedUp = 0.1f;
constexpr float kShrinkPerSecond = 28;
constexpr float kBumpSize = 28;
constexpr float kBumpStep = kPi / 18;
constexpr float kRegrowShare = 0.2f;
constexpr float kRegrown = 0.02f;
constexpr float kLingerSeconds = 1;

/// The big digit is the last digit of the level, so the tenth level of a pack reads 0.
int LastDigit(int level) {
    return level % kLevelsPerPack;
}

}  // namespace

BW_COMPONENT(LevelRewindPanel);

void LevelRewindPanel::Describe(Schema<LevelRewindPanel>& s) {
    s.Inherit<Panel>();
    s.Required("levelText", &LevelRewindPanel::levelText);
    s.Required("packText", &LevelRewindPanel::packText);
    s.Optional("rewindSFX", &LevelRewindPanel::rewindSFX);
}

void LevelRewindPanel::PostInit() {
    Instance = this;
    defaultSize_ = levelText->fontSize;
}

void LevelRewindPanel::SetUp(int from, int to) {
    levelText->text = std::to_string(LastDigit(from));
    // The last run stops just short of the normal size, and one that was cut off may have left the
    // text small.
    levelText->fontSize = defaultSize_;
    ShowText(*packText, PackLabel(from));
    Show();
    SoundManager::Instance->PlaySFX(rewindSFX, kRewindVolume);
    StartSequence(DoRewind(LastDigit(from), LastDigit(to)));
}

Sequence LevelRewindPanel::DoRewind(int from, int to) {
    // A reference to the text's own field, so each change shows at once. The text has to outlive
    // the sequence.
    float& size = levelText->fontSize;
    float stepSeconds = kFirstStepSeconds;
    // Both ends are shown. From 7 to 5 the digits stay for 0.8, 0.7 and 0.6 seconds, and the text
    // loses about 28 * 2.1 = 59 in size.
    for (int place = from; place >= to; --place) {
        levelText->text = std::to_string(place);
        for (float t = 0; t < stepSeconds; t += Time::Delta()) {
            size -= kShrinkPerSecond * Time::Delta();
            co_await NextFrame();
        }
        stepSeconds -= kStepSpeedUp;
    }
    const float shrunk = size;
    // Half a sine wave in steps of pi / 18, so about 18 frames: up by 28 at the middle and nearly
    // back at the end.
    for (float angle = 0; angle < kPi; angle += kBumpStep) {
        size = shrunk + kBumpSize * std::sin(angle);
        co_await NextFrame();
    }
    // Each frame closes a fifth of the gap, so 10 becomes 8 and then 6.4. The steps get ever
    // smaller, so the loop stops within 0.02 of the target instead of waiting to meet it.
    while (size < defaultSize_ - kRegrown) {
        size = Lerp(size, defaultSize_, kRegrowShare);
        co_await NextFrame();
    }
    co_await Seconds(kLingerSeconds);
    Close();
}

}  // namespace bw
