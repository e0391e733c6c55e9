/*
 * Adds hints, a tutorial and an optional automatic finish to a block level. SetUp collects the new
 * attempt's check points and starts the sequences; these point the hand at one check point after
 * another and wait until it is passed.
 */
#include "pinpull/maps/water_level_map.h"

#include "pinpull/maps/hand_tut.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kFirstTutorialDelay = 0.2f;
constexpr float kTutorialPause = 0.4f;
constexpr float kManualCheckPeriod = 0.5f;

// Also ends when the point ceases to exist. The hand stays visible, so the caller has to hide it
// or move it on.
Sequence PointUntilPassed(Ref<IHintCheckPoint> point) {
    HandTut::Instance->SetUp(point->GetPos());
    while (point && !point->IsPassed()) co_await NextFrame();
}

}  // namespace

BW_COMPONENT(WaterLevelMap);

void WaterLevelMap::Describe(Schema<WaterLevelMap>& s) {
    s.Inherit<BlockLevelMap>();
    s.Optional("isDoor", &WaterLevelMap::isDoor);
    s.Optional("isCheckWinManual", &WaterLevelMap::isCheckWinManual);
    s.Optional("tutObjs", &WaterLevelMap::tutObjs);
    s.Method("ShowHint", &WaterLevelMap::ShowHint);
}

void WaterLevelMap::ScanGoal(const Object& thing) {
    if (thing.HasTag(Tags::kNiffle)) CountEnemy();
    // Set before the base's scan, so that a chest or princess tag on the same thing can still
    // withdraw it.
    if (thing.name.find("GoldSpawner") != std::string::npos) goals.isGold = true;
    BlockLevelMap::ScanGoal(thing);
    isDoor |= thing.HasTag(Tags::kLavawall);
}

void WaterLevelMap::SetUp(int number) {
    // Has to come first: it ends the sequences of the last attempt, and would end those started
    // below as well.
    BlockLevelMap::SetUp(number);
    checkPoints_ = dynamicContent->GetComponentsInChildren<IHintCheckPoint>();
    zoomInCharacter = content->GetComponentInChildren<IHero>().As<LevelActor>();
    if (isCheckWinManual) StartSequence(DoCheckWinManual());
    StartSequence(DoTut());
    ShowTip();
}

bool WaterLevelMap::IsWinSpoiled() const {
    return (torvik && torvik->isDead) || (zoomInCharacter && zoomInCharacter->isDead) || isCoinDestroyed;
}

void WaterLevelMap::Celebrate() {
    const Ref<IHero> hero = torvik.As<IHero>();
    if (hero && !torvik->isDead) hero->Joy();
}

Ref<IHintCheckPoint> WaterLevelMap::NextCheckPoint() const {
    for (const Ref<IHintCheckPoint>& point : checkPoints_) {
        if (!point) continue;
        // A dot in the name ends the search, so neither that point nor those behind it are hinted
        // at, even if they are not passed.
        if (point.As<Component>()->Owner().name.find('.') != std::string::npos) break;
        if (!point->IsPassed()) return point;
    }
    return {};
}

void WaterLevelMap::ShowHint() {
    if (const Ref<IHintCheckPoint> next = NextCheckPoint()) {
        StartSequence(DoShowHint(next));
    } else {
        HandTut::Instance->Hide();
    }
}

Sequence WaterLevelMap::DoShowHint(Ref<IHintCheckPoint> pin) {
    co_await PointUntilPassed(pin);
    // Starts a new sequence for the next point, or hides the hand when none is left.
    ShowHint();
}

Sequence WaterLevelMap::DoTut() {
    co_await Seconds(kFirstTutorialDelay);
    for (const Ref<Object>& original : tutObjs) {
        // `tutObjs` names things of the layout, but the player moves their copies, so each is
        // looked up by name. An entry without a copy or a check point is skipped.
        const Ref<Object> copy = original ? dynamicContent->Find(original->name) : nullptr;
        const Ref<IHintCheckPoint> point = copy ? copy->GetComponent<IHintCheckPoint>() : nullptr;
        if (!point) continue;
        co_await PointUntilPassed(point);
        HandTut::Instance->Hide();
        co_await Seconds(kTutorialPause);
    }
}

// Looks twice a second whether a check point is left. Once none is, the hero is sent on his way,
// unless the level got its result during a wait.
Sequence WaterLevelMap::DoCheckWinManual() {
    while (NextCheckPoint()) {
        co_await Seconds(kManualCheckPeriod);
        if (isFinished) co_return;
    }
    while (!torvik) co_await NextFrame();  // He registers when he starts, which is after the set-up.
    torvik.As<IHero>()->FollowPoint();
}

}  // namespace bw
