/*
 * Checks a map when it loads, prepares its layout once and starts each attempt from a clean state.
 * OnLoad refuses maps that are too heavy, Init numbers the emitters, and SetUp clears the last
 * attempt before it attaches the next. `isFinished` is shared with the derived maps' Finish, so
 * the first result of an attempt, win or loss, shuts out the other.
 */
#include "pinpull/maps/pin_pull_map.h"

#include "frame/flow/game_controller.h"
#include "pinpull/gold/gold_spawner.h"
#include "pinpull/liquid/runnel_spawner.h"
#include "pinpull/maps/hand_tut.h"
#include "pinpull/pools/rock_spawner.h"

namespace bw {
namespace {

constexpr float kLoseDelay = 1;
/// More drops than this cost a slow machine more than a frame's time.
constexpr int kMaxDrops = Runnel_Spawner::kMostDrops;
/// Each piece of gold is a body of its own, like a drop.
constexpr int kMaxPieces = Runnel_Spawner::kMostDrops;

/// These two show their layout as it is and report no result.
class DigLevelMap : public LevelMap {};
class RopeLevelMap : public LevelMap {};

}  // namespace

BW_COMPONENT(DigLevelMap);
BW_COMPONENT(RopeLevelMap);

void PinPullMap::Describe(Schema<PinPullMap>& s) {
    s.Inherit<LevelMap>();
    s.Optional("tutObj", &PinPullMap::tutObj);
    s.Method("GenRock", &PinPullMap::GenRock);
    s.Method("HideLevel", &PinPullMap::HideLevel);
}

void PinPullMap::OnLoad() {
    if (Owner().ChildCount() == 0) throw Fault("the level's first child must be its layout");
    int drops = 0;
    // Hidden emitters count towards the budget as well. Two of 300 drops each just fit the limit
    // of 600; one drop more is refused.
    for (const auto& emitter : Owner().GetComponentsInChildren<Runnel_Spawner>(Hidden::Include))
        drops += emitter->DropCount;
    if (drops > kMaxDrops)
        throw Fault(fmt::format("{} drops are more than the {} allowed", drops, kMaxDrops));
    int pieces = 0;
    for (const auto& heap : Owner().GetComponentsInChildren<Heap>(Hidden::Include)) pieces += heap->amount;
    if (pieces > kMaxPieces)
        throw Fault(fmt::format("{} pieces of gold are more than the {} allowed", pieces, kMaxPieces));
}

void PinPullMap::Init() {
    if (std::exchange(isInit, true)) return;
    FindLayout();
    // Derived maps walk this object's children right after Init, so it must exist even when the
    // layout has none.
    if (!dynamicObj) dynamicObj = CreateObject("Dynamic", tempMap);
    int waters = 0, lavas = 0;
    // Water and lava have separate pools, so each liquid is numbered from 0: water, lava, water
    // become 0, 0, 1. Two emitters of one liquid with the same id would ask the pool for the same
    // drops.
    for (const auto& emitter : tempMap->GetComponentsInChildren<Runnel_Spawner>(Hidden::Include))
        emitter->id = emitter->EmitsLava() ? lavas++ : waters++;
}

void PinPullMap::SetUp(int number) {
    // Comes first, so that a loss still waiting from the last attempt cannot end the new one.
    StopSequences();
    Clean();
    torvik = zoomInCharacter = nullptr;
    for (const Ref<ILevelPool>& pool : FindComponents<ILevelPool>()) pool->ClearAll();
    if (HandTut::Instance) HandTut::Instance->Hide();
    // Must run before Attach, since the emitters need their ids before an attempt shows them.
    Init();
    isFinished = false;
    Attach();
    LevelMap::SetUp(number);
}

void PinPullMap::ShowTip() {
    if (tutObj) tutObj->SetActive(true);
}

void PinPullMap::OnDrag(IHintCheckPoint*) {
    if (tutObj) tutObj->SetActive(false);
}

void PinPullMap::Lose() {
    if (!std::exchange(isFinished, true)) StartSequence(DoLose());
}

Sequence PinPullMap::DoLose() {
    co_await Seconds(kLoseDelay);
    GameController::Instance->GameOver();
}

void PinPullMap::GenRock(Ref<Object> obj) {
    RockSpawner::Instance->GenRock(*obj);
}

void PinPullMap::HideLevel() {
    Clean();
    Deactive();
}

}  // namespace bw
