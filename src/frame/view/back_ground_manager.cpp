/*
 * Swaps the sprite of one renderer, by picture number, game mode or campaign level. Showing a
 * campaign picture and making it ahead both go through CampaignPicture, so the one prepared is the
 * one shown later.
 */
#include "frame/view/back_ground_manager.h"

#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"

namespace bw {
namespace {

constexpr int kCampaignPictures = 4;

int CampaignPicture(int level) {
    // Levels count from 1 and picture 0 is home, hence the shift at both ends: the first group
    // gets picture 1, the fourth picture 4, and the fifth starts again at 1.
    return (level - 1) / kLevelsPerGroup % kCampaignPictures + 1;
}

}  // namespace

BW_COMPONENT(BackGroundManager);

void BackGroundManager::Describe(Schema<BackGroundManager>& s) {
    s.Required("backGroundImg", &BackGroundManager::backGroundImg);
    // CampaignPicture returns up to 4, so the list must hold five.
    s.Required("bgSprites", &BackGroundManager::bgSprites).Count(1 + kCampaignPictures);
    s.Required("modeSprites", &BackGroundManager::modeSprites).Count(kModeCount);
}

void BackGroundManager::Set(int id) {
    backGroundImg->sprite = bgSprites[id];
}

void BackGroundManager::Set(GameMode mode) {
    Log("set by mode: {}", EnumName(mode));
    if (const Sprite sprite = modeSprites[ModeIndex(mode)]) backGroundImg->sprite = sprite;
}

void BackGroundManager::SetForCampaignLevel(int level) {
    Set(CampaignPicture(level));
}

void BackGroundManager::MakeAheadForCampaignLevel(int level) {
    MakePicturesAhead(backGroundImg, bgSprites[CampaignPicture(level)]);
}

void BackGroundManager::MakeAheadForLevels() {
    for (int id = kHome + 1; id < bgSprites.Count(); ++id) MakePicturesAhead(backGroundImg, bgSprites[id]);
    for (const Sprite& sprite : modeSprites) MakePicturesAhead(backGroundImg, sprite);
}

}  // namespace bw
