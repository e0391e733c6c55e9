/*
 * Keeps a level's layout as a hidden template and plays each attempt on a copy of it. Attach makes
 * and shows the copy, Clean puts it away and resets the coin count, and DestroyCoin counts melted
 * coins until the level is lost.
 */
#include "frame/flow/level_map.h"

#include "frame/flow/level_manager.h"
#include "frame/sound/sound_manager.h"

namespace bw {
namespace {

constexpr int kCoinsThatLose = 4;
constexpr float kCoinSoundVolume = 0.05f;
constexpr float kCoinSoundGap = 0.7f;

}  // namespace

BW_COMPONENT(LevelMap);

void LevelMap::Describe(Schema<LevelMap>& s) {
    s.Method("Check", &LevelMap::Check);
    s.Method("Finish", &LevelMap::Finish);
    s.Method("Lose", &LevelMap::Lose);
    // DestroyCoin schedules this method by its name, so the two strings must agree.
    s.Method("ResetPlaySFX", &LevelMap::ResetPlaySFX);
}

void LevelMap::SetUp(int number) {
    Log("SETUP {}", Owner().name);
    level = number;
    Active();
}

void LevelMap::FindLayout() {
    if (tempMap) return;
    tempMap = Owner().Child(0);
    tempMap->SetActive(false);
    dynamicObj = tempMap->Find("Dynamic");
}

void LevelMap::CopyLayout() {
    FindLayout();
    content = Copy(*tempMap, &Owner());
    // Clean does not reset the number, so a new copy never shares its name with an old one still
    // awaiting destruction.
    content->name = fmt::format("map{}", copies_++);
}

void LevelMap::Attach() {
    CopyLayout();
    dynamicContent = content->ChildCount() > 0 ? content->Child(0) : nullptr;
    if (dynamicContent) dynamicContent->SetActive(true);
    content->SetActive(true);
    isAttached = true;
}

void LevelMap::Clean() {
    // Destruction waits for the end of the tick, and the old copy must not wake up with the new one.
    if (content) content->SetActive(false);
    Destroy(content.Get());
    content = dynamicContent = nullptr;
    isAttached = false;
    totalDestroyedCoin = 0;
    isCoinDestroyed = false;
}

void LevelMap::DestroyCoin() {
    // Coins that melt within 0.7 seconds of the last sound are silent, but they still count below.
    if (canPlaySFX_) {
        SoundManager& sound = *SoundManager::Instance;
        sound.PlaySFX(sound.soundPrefab.GetCoinDestroyClip(), kCoinSoundVolume);
        canPlaySFX_ = false;
        CallLater("ResetPlaySFX", kCoinSoundGap);
    }
    // At the fourth coin 4 < 4 is false and the loss follows. Later coins stop at the flag,
    // uncounted, until Clean clears it.
    if (isCoinDestroyed || ++totalDestroyedCoin < kCoinsThatLose) return;
    if (torvik) torvik->SadFace();
    Lose();
    isCoinDestroyed = true;
}

Ref<LevelMap> CurrentMap() {
    return LevelManager::Instance ? LevelManager::Instance->selectedLevelMap : nullptr;
}

}  // namespace bw
