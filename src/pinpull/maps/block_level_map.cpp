/*
 * Derives a level's goal from its layout, counts dead enemies and reports the result. Init scans
 * the things once, and the goals and `goblinCount` it finds hold for all later attempts, while
 * SetUp resets the kills. Check leads to Finish, where `isFinished` lets a single result through
 * to DoFinish.
 */
#include "pinpull/maps/block_level_map.h"

#include "frame/flow/game_controller.h"
#include "pinpull/tags.h"

namespace bw {
namespace {

constexpr float kWinDelay = 1;
constexpr float kCheerDelay = 1;

}  // namespace

BW_COMPONENT(BlockLevelMap);

void BlockLevelMap::Describe(Schema<BlockLevelMap>& s) {
    s.Inherit<PinPullMap>();
    s.Optional("goblinCount", &BlockLevelMap::goblinCount).Min(0);
}

void BlockLevelMap::Init() {
    // The base has the same guard, but without this one a second call would scan again and double
    // `goblinCount`.
    if (isInit) return;
    PinPullMap::Init();
    for (const Ref<Object>& thing : dynamicObj->Children()) {
        if (thing->IsActive()) ScanGoal(*thing);
    }
}

void BlockLevelMap::ScanGoal(const Object& thing) {
    if (thing.HasTag(Tags::kGoblin) || thing.HasTag(Tags::kSpider)) CountEnemy();
    if (thing.name.find("GoalSpawner") != std::string::npos) goals.isGold = true;
    goals.isChest |= thing.HasTag(Tags::kChest);
    goals.isPrincess |= thing.HasTag(Tags::kPrincess);
    if (thing.HasTag(Tags::kChest) || thing.HasTag(Tags::kPrincess)) goals.isGold = false;
}

void BlockLevelMap::CountEnemy() {
    goals.isGoblin = true;
    ++goblinCount;
}

void BlockLevelMap::SetUp(int number) {
    totalGoblinKilled = 0;
    PinPullMap::SetUp(number);
    zoomInCharacter = content->GetComponentInChildren<LevelActor>();
}

bool BlockLevelMap::IsEnemyLevel() const {
    return goals.isGoblin && !goals.isGold && !goals.isPrincess && !goals.isChest;
}

void BlockLevelMap::Check() {
    // Deaths after the result, or on a level with another goal, are not counted. With a
    // `goblinCount` of 3, the third call finishes the level.
    if (!isFinished && IsEnemyLevel() && ++totalGoblinKilled >= goblinCount) Finish();
}

bool BlockLevelMap::IsWinSpoiled() const {
    if (torvik && torvik->isDead) return true;
    // The followed actor may be an enemy, whose death must not spoil the win, hence the tags.
    return zoomInCharacter && zoomInCharacter->isDead &&
           (zoomInCharacter->HasTag(Tags::kTorvik) || zoomInCharacter->HasTag(Tags::kPrincess));
}

void BlockLevelMap::Finish() {
    if (!std::exchange(isFinished, true)) StartSequence(DoFinish());
}

Sequence BlockLevelMap::DoFinish() {
    GameController& game = *GameController::Instance;
    // An instant win skips both the wait and the question whether a death has spoiled it. The flag
    // is used up here, so it serves one level.
    if (game.isInstantWin) {
        game.FinishLevel();
        game.isInstantWin = false;
        Celebrate();
        co_return;
    }
    co_await Seconds(kWinDelay);
    if (IsWinSpoiled()) {
        game.GameOver();
    } else {
        game.FinishLevel();
    }
    if (!IsEnemyLevel()) co_return;
    co_await Seconds(kCheerDelay);
    Celebrate();
}

}  // namespace bw
