/*
 * Draws a group of campaign levels as a row of marks over a bar. Each of the three showing methods
 * first goes through Refresh, which stops running sequences and sets every mark's resting look,
 * then adds its own touch: a pulse, a tick-off or a shortened bar. The sequences change the same
 * images and scales that Refresh resets, so Refresh has to come first. Places within the group
 * count from 0 and levels from 1.
 */
#include "frame/screens/progress_strip.h"

#include "engine/render/pictures_ahead.h"
#include "engine/ui/image.h"
#include "frame/flow/level_manager.h"

namespace bw {
namespace {

// The order is that of iconSprites, which is indexed by these values, so a new icon needs its
// sprite at the same position.
enum Icon { kGold, kGoblin, kChest, kPrincess, kIconCount };

constexpr Color kDoneTint{1, 0.922f, 0.016f, 1};
constexpr Color kAheadTint{0.5f, 0.5f, 0.5f, 1};
constexpr float kCurrentScale = 1.25f;
constexpr float kPulseScale = 0.95f;
constexpr float kPulseDepth = 0.1f;
constexpr float kPulseStep = kPi / 30;
constexpr float kTickOvershoot = 1.2f;
// The share of the way that the tick covers in a frame.
constexpr float kTickGrowth = 0.3f;
constexpr float kTickSettling = 0.2f;
constexpr float kTickArrived = 0.01f;

// Gold wins over chest, and chest over the rest. A goblin shows only when there is no princess,
// and a level with none of these goals gets the princess too.
Icon IconOf(const GoalFlags& goals) {
    if (goals.isGold) return kGold;
    if (goals.isChest) return kChest;
    return goals.isGoblin && !goals.isPrincess ? kGoblin : kPrincess;
}

// With five levels in a group, place 0 gives 0, place 2 gives 0.5 and place 4 gives 1. Callers may
// pass place - 1 for the first mark: -1 is clamped to an empty bar.
float FillAt(int place) {
    return Clamp01(static_cast<float>(place) / (kLevelsPerGroup - 1));
}

// Fills at one whole image per second, so a step of 0.25 between two marks takes a quarter of a
// second. An image that is already at the amount or past it ends the sequence at once.
Sequence FillTo(Ref<Image> image, float amount) {
    while (image->fillAmount < amount) {
        image->fillAmount = MoveTowards(image->fillAmount, amount, Time::Delta());
        co_await NextFrame();
    }
}

// Each frame covers a share of the way that is left, so the scale nears its goal without quite
// reaching it. The tolerance is what ends the loop.
Sequence EaseScale(Ref<Object> object, float scale, float share) {
    while (std::abs(object->LocalScale().x - scale) > kTickArrived) {
        object->SetLocalScale(Lerp(object->LocalScale().x, scale, share));
        co_await NextFrame();
    }
}

}  // namespace

BW_COMPONENT(LevelMark);
BW_COMPONENT(ProgressStrip);

void LevelMark::Describe(Schema<LevelMark>& s) {
    s.Required("highlight", &LevelMark::highlight);
    s.Required("background", &LevelMark::background);
    s.Required("icon", &LevelMark::icon);
    s.Required("tick", &LevelMark::tick);
}

void ProgressStrip::Describe(Schema<ProgressStrip>& s) {
    s.Required("marks", &ProgressStrip::marks).Count(kLevelsPerGroup);
    s.Required("progressBar", &ProgressStrip::progressBar);
    s.Required("iconSprites", &ProgressStrip::iconSprites).Count(kIconCount);
    s.Required("lockSprite", &ProgressStrip::lockSprite);
    s.Required("unlockSprite", &ProgressStrip::unlockSprite);
}

int ProgressStrip::Refresh(int level, int below) {
    // A pulse or tick-off from the last showing would go on writing to the marks that are reset
    // below.
    StopSequences();
    // Level 7 has place 1, so its group starts at level - place = 6 and the marks stand for levels
    // 6 to 10.
    const int place = (level - 1) % kLevelsPerGroup;
    for (int i = 0; i < kLevelsPerGroup; ++i) {
        if (level - place + i >= below) continue;
        LevelMark& mark = *marks[i];
        mark.Owner().SetLocalScale(i == place ? kCurrentScale : 1);
        mark.background->sprite = i <= place ? unlockSprite : lockSprite;
        mark.background->color = i < place ? kDoneTint : kWhite;
        mark.background->fillAmount = 1;
        // Only the loaded level's goal is known; the other icons are decoration.
        int icon = i == kLevelsPerGroup - 1 ? kPrincess : CosmeticRandom().Range(0, kPrincess);
        if (i == place) icon = IconOf(CurrentMap()->Goals());
        mark.icon->sprite = iconSprites[icon];
        mark.icon->color = i <= place ? kWhite : kAheadTint;
        mark.tick->SetActive(i < place);
        // A tick-off that was stopped midway may have left the tick at any size from 0 to the
        // overshoot.
        mark.tick->SetLocalScale(1);
        mark.highlight->SetActive(i == place);
    }
    return place;
}

// The HUD leaves the mark of the campaign's last level as it was: on that level no mark pulses.
void ProgressStrip::ShowPlaying(int level) {
    const int last = LevelManager::Instance->GetTotalLevel(GameMode::Block);
    const int place = Refresh(level, last);
    progressBar->fillAmount = FillAt(place);
    if (level < last) StartSequence(DoPulse(marks[place]->highlight));
}

void ProgressStrip::ShowWon(int level) {
    // Refresh runs as the argument, before the new sequence starts, so its StopSequences does not
    // end the tick-off.
    StartSequence(DoTickOff(Refresh(level)));
}

void ProgressStrip::ShowLost(int level) {
    const int place = Refresh(level);
    // The bar stops at the mark before the lost level, and stays empty when that level is the
    // first of its group.
    progressBar->fillAmount = FillAt(place - 1);
    marks[place]->highlight->SetActive(false);
}

// Painted on each mark as it stands, and one of them stands at the size of the current level's.
void ProgressStrip::MakeMarksAhead() {
    for (const Ref<LevelMark>& mark : marks) {
        for (const Sprite& icon : iconSprites) MakePicturesAhead(mark->icon, icon);
        for (const Sprite& background : {lockSprite, unlockSprite})
            MakePicturesAhead(mark->background, background);
    }
}

// Swings the scale between 0.85 and 1.05, one turn in 60 frames. It has no end of its own and runs
// until the sequences are stopped; wrapping the angle keeps it small, so the step never gets lost
// in a float's rounding.
Sequence ProgressStrip::DoPulse(Ref<Object> highlight) {
    for (float angle = 0;; angle = std::fmod(angle + kPulseStep, 2 * kPi)) {
        highlight->SetLocalScale(kPulseScale + std::sin(angle) * kPulseDepth);
        co_await NextFrame();
    }
}

// Expects the marks as Refresh leaves them, with the won level still drawn as the current one.
Sequence ProgressStrip::DoTickOff(int place) {
    const Ref<LevelMark> mark = marks[place];
    progressBar->fillAmount = FillAt(place - 1);
    co_await FillTo(progressBar, FillAt(place));

    // The size goes to 0 before the tick is switched on, so it does not flash up at full size
    // while the background fills.
    mark->tick->SetLocalScale(0);
    mark->tick->SetActive(true);
    mark->background->color = kDoneTint;
    mark->background->fillAmount = 0;
    co_await FillTo(mark->background, 1);
    co_await EaseScale(mark->tick, kTickOvershoot, kTickGrowth);
    co_await EaseScale(mark->tick, 1, kTickSettling);
}

}  // namespace bw
